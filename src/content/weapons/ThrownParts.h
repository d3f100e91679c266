#pragma once
#include <string>
#include <string_view>

#include "core/WeaponId.h"
#include "engine/math/Color.h"
#include "engine/math/Vec2.h"
#include "engine/object/Registries.h"
#include "engine/render/Sprite.h"

namespace eng {
class GameObject;
namespace render {
class ParticleSystem;
class SpriteRenderer;
}  // namespace render
}  // namespace eng
namespace weapons {
class ThrownWeapon;
}

// The pieces the thrown weapons' templates are made of.
namespace content::ThrownParts {

// Drawn over the near arm; overlays one above.
inline constexpr int SortingOrder = 15;

// A shared template looked up when it is made (the effects register after the weapons). The
// address is kept as it is given: a constant of the weapons' settings (so the builder, small
// enough to be held in place, costs no allocation when a weapon is built).
eng::TemplateRegistry::Builder registered(std::string_view address);

// The explosion of the shared template inside a holder of the given scale, so a weapon can size
// its blast by scaling the holder (the explosion itself grows by its own scale).
eng::TemplateRegistry::Builder scaledExplosion(float scale);

// A weapon's root: a body of `mass` with a round collider of `radius` (at `centre`), on the
// dropped weapons' layer, named after its kind, with its picture.
eng::GameObject* roundBody(core::WeaponId kind, float mass, float radius, eng::Vec2 centre, eng::render::SpritePtr picture);

// A picture on a child object.
eng::render::SpriteRenderer* picture(eng::GameObject& parent, const std::string& name, eng::Vec2 at,
                                     eng::render::SpritePtr sprite, int order, float size = 1.f);

// The common fields of a thrown weapon: its kind, body, collider, picture and explosion sound.
void fill(weapons::ThrownWeapon& weapon, eng::GameObject& go, core::WeaponId kind);

// Sparks spitting from a point (a fuse, a flame), in world space, drawn on the effects layer.
eng::render::ParticleSystem* sparks(eng::GameObject& go, const eng::Color& from, const eng::Color& to, float rate,
                                    float speed, float size);

}  // namespace content::ThrownParts
