#pragma once
#include "content/weapons/WeaponSegments.h"

namespace eng {
class GameObject;
}

namespace content::DrillWeapon {

// The drill: a steel cone of five segments pointing along the weapon's +y from its base at the
// hinge, laid out in the units it is grown to (it grows in to a scale of (0.68, 0.3)), with a
// turbo flame behind its base.
inline constexpr float Mass = 3.f;
inline constexpr float DamageRes = 0.f;
inline constexpr float PushForce = 5000.f;
inline constexpr float SpeedTurbo = 260.f;
inline constexpr float SpeedAttract = 4.f;
// Full grown in about half a second.
inline constexpr float SpeedGrowthX = 0.03f;
inline constexpr float SpeedGrowthY = 0.013f;
// The grown scale, for its picture.
inline constexpr float PictureScaleX = 0.68f;
inline constexpr float PictureScaleY = 0.3f;

const WeaponSegments::Layout& layout();
eng::GameObject* build();
eng::render::SpritePtr picture();

}  // namespace content::DrillWeapon
