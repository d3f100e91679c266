#pragma once
#include "engine/render/Sprite.h"

namespace eng {
class GameObject;
}

namespace content {

namespace ClampWeapon {

// The claw: three steel hooks round a hub, hung by its ring at the hinge's weapon-side anchor
// (y 0.49) with its hooks down, on a dark line drawn from the hand once it is fired.
inline constexpr float Mass = 1.f;
inline constexpr float LineWidth = 0.06f;

eng::GameObject* build();
eng::render::SpritePtr picture();

}  // namespace ClampWeapon

}  // namespace content
