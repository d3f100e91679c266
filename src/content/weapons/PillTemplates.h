#pragma once
#include "engine/math/Color.h"
#include "engine/render/Sprite.h"

namespace eng {
class GameObject;
}

// The body changers' templates: the growth pill and the shrink pill.
namespace content::PillTemplates {

inline constexpr float PillMass = 0.5f;
inline constexpr float PillRadius = 0.2f;

// A capsule in two halves, the top one in `top`, 0.6 long.
eng::render::SpritePtr pill(const eng::Color& top, const eng::Color& bottom);

// The two pills' pictures, for their pick-ups and the menus.
eng::render::SpritePtr growthPicture();
eng::render::SpritePtr shrinkPicture();

eng::GameObject* growthPill();
eng::GameObject* shrinkPill();

}  // namespace content::PillTemplates
