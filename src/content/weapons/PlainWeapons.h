#pragma once

namespace content {

class PickupTable;

// The plain weapon in play: the club of kind glasses, swung while held and thrown spinning on the
// first punch.
void registerPlainWeapons(PickupTable& table);

}  // namespace content
