#pragma once

namespace content {

class PickupTable;

// The shields and fields in play: the thrown wall (`barrier`), the bubble shield (`forceField`),
// the field emitter (`magnet`) and the repulsion glove (`gauntlet`).
void registerShieldWeapons(PickupTable& table);

}  // namespace content
