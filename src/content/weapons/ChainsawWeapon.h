#pragma once
#include "content/weapons/WeaponSegments.h"

namespace eng {
class GameObject;
}

namespace content::ChainsawWeapon {

// The chainsaw: a handle (at the hinge's weapon-side anchor, y 4.9), an orange motor and a
// toothed bar of three segments and a rounded nose, each hanging on the one above; built at Scale.
inline constexpr float Scale = 0.55f;
inline constexpr float Mass = 8.f;
inline constexpr float DamageRes = 0.f;
inline constexpr float PushForce = 4000.f;

const WeaponSegments::Layout& layout();
eng::GameObject* build();
eng::render::SpritePtr picture();

}  // namespace content::ChainsawWeapon
