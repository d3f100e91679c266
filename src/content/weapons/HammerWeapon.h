#pragma once
#include "content/weapons/WeaponSegments.h"

namespace eng {
class GameObject;
}

namespace content::HammerWeapon {

// The hammer: a long handle (gripped at the hinge's weapon-side anchor, y 4) and a heavy iron
// head, built at Scale; its own knock-back, spin sparks and a metal clang.
inline constexpr float Scale = 0.45f;
// Before it is taken (a held hammer weighs 20).
inline constexpr float Mass = 4.f;
inline constexpr float PushForce = 7000.f;
inline constexpr float Size = 16.f;
inline constexpr float Colforce = 800.f;

const WeaponSegments::Layout& layout();
eng::GameObject* build();
eng::render::SpritePtr picture();

}  // namespace content::HammerWeapon
