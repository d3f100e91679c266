#pragma once

namespace content {

class PickupTable;

// The shields and fields in play: the thrown wall (`barrier`), the bubble shield (`forceField`),
// the field emitter (`magnet`), the repulsion glove (`gauntlet`) and the held shield (`shield`).
void registerShieldWeapons(PickupTable& table);

}  // namespace content
