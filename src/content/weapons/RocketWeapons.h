#pragma once

namespace content {

class PickupTable;

// The rockets and remote weapons in play, one row per kind: the missiles, the mini-missile pods,
// the rocket fist, the air-strike remotes and the teleporter.
void registerRocketWeapons(PickupTable& table);

}  // namespace content
