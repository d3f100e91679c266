#pragma once

namespace content {

class PickupTable;

// The thrown weapons in play, one row per kind: the bombs, the grenade, the sticky and
// anti-gravity mines, the blower mine, the black-hole orb and the turbo knife.
void registerThrownWeapons(PickupTable& table);

}  // namespace content
