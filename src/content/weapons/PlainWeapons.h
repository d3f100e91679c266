#pragma once

namespace content {

class PickupTable;

// The plain weapon in play: the forked club of kind glasses, swung while held and thrown spinning
// on the first punch, its body wearing down segment by segment.
void registerPlainWeapons(PickupTable& table);

}  // namespace content
