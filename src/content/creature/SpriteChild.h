#pragma once
#include "engine/math/Vec2.h"
#include "engine/render/Sprite.h"

namespace eng {
class GameObject;
class Transform;
namespace render {
class SpriteRenderer;
}
}  // namespace eng

namespace content::creature {

// A detail drawn on a piece (an eye, a decal, a gauge): a child object at a place in its parent
// carrying a picture at a drawing order. Its renderer goes to `out` where one is given.
eng::GameObject* spriteChild(eng::Transform* parent, const char* name, eng::Vec2 at, const eng::render::SpritePtr& picture, int order,
                             eng::render::SpriteRenderer** out = nullptr);

}  // namespace content::creature
