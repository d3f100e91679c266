#pragma once

namespace content {

class PickupTable;

// The melee weapons in play: the sword, the drill, the light saber, the chainsaw and the hammer.
void registerMeleeWeapons(PickupTable& table);

}  // namespace content
