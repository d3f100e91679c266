#pragma once

namespace eng {
class GameObject;
}

namespace content {

class PickupTable;

// The beam weapons in play, one row per kind.
void registerBeamWeapons(PickupTable& table);

namespace BeamWeapons {

// The held beams' shape in their own space: the grip at the hinge (y 0.49), the barrel down
// from it to the muzzle, the way the beam leaves.
inline constexpr float Mass = 1.2f;
inline constexpr float MuzzleY = -1.25f;
inline constexpr float SniperMuzzleY = -1.8f;

eng::GameObject* buildLaserCannon();
eng::GameObject* buildIceLaser();
eng::GameObject* buildSniperLaser();
eng::GameObject* buildLaserMine();

}  // namespace BeamWeapons

}  // namespace content
