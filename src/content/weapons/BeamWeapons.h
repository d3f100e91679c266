#pragma once

namespace eng {
class GameObject;
}

namespace content {

class PickupTable;

// The beam weapons in play, one row per kind.
void registerBeamWeapons(PickupTable& table);

namespace BeamWeapons {

// The cannon's shape in its own space: the grip at the hinge (y 0.49), the barrel down from it
// to the muzzle, the way the beam leaves.
inline constexpr float Mass = 1.2f;
inline constexpr float MuzzleY = -1.25f;
inline constexpr int LinePositions = 6;

eng::GameObject* buildLaserCannon();

}  // namespace BeamWeapons

}  // namespace content
