#pragma once
#include "content/weapons/WeaponSegments.h"

namespace eng {
class GameObject;
}

namespace content::LightSaberWeapon {

// The light saber: a metal hilt (gripped at the hinge's weapon-side anchor, y 4) and a glowing
// blade of two pictures (the halo and the white core) under one box, with a trail; built at Scale.
inline constexpr float Scale = 0.35f;
inline constexpr float Mass = 2.f;
inline constexpr float PushForce = 6000.f;
inline constexpr float ForceHandle = 60.f;

eng::GameObject* build();
eng::render::SpritePtr picture();

}  // namespace content::LightSaberWeapon
