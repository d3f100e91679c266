#pragma once
#include "content/weapons/WeaponSegments.h"

namespace eng {
class GameObject;
}

namespace content::SwordWeapon {

// The sword: a leather grip (at the hinge's weapon-side anchor, y 4), a gold guard and a steel
// blade of three segments and a point, each hanging on the one above; built at Scale.
inline constexpr float Scale = 0.55f;
inline constexpr float Mass = 8.f;
inline constexpr float DamageRes = 0.f;
inline constexpr float PushForce = 5000.f;

const WeaponSegments::Layout& layout();
eng::GameObject* build();
eng::render::SpritePtr picture();

}  // namespace content::SwordWeapon
