#pragma once
// The pieces every gun template is made of: the gun's body, its muzzle with the aim ray, the
// ammunition gauge beside the barrel, and the shared templates looked up when a gun is made.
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
class SpriteRenderer;
}
}  // namespace eng
namespace weapons {
class GunBase;
}

namespace content::GunParts {

// Drawn over the near arm.
inline constexpr int SortingOrder = 15;
// The aiming line's longest reach and its width scale (the picture is a unit long).
inline constexpr float AimRayLength = 7.f;
inline constexpr float AimRayWidth = 7.f;
// The gauge: a holder beside the barrel scaled down, the bar as wide as this in its space.
inline constexpr float GaugeHolderScale = 0.32f;
inline constexpr float GaugeWidth = 0.22f;

// A shared template looked up when it is made (the effects register after the weapons).
eng::TemplateRegistry::Builder registeredTemplate(std::string_view address);

// A child object of `parent` at `at` with a picture.
eng::render::SpriteRenderer* child(eng::GameObject& parent, const std::string& name, eng::Vec2 at,
                                   eng::render::SpritePtr picture, int order);

// The gun's object of a kind: named after it, tagged as a striking thing, on the dropped-weapon
// layer, with its body of `mass` and a box collider of `size` around `offset`.
eng::GameObject* gunObject(core::WeaponId kind, float mass, eng::Vec2 size, eng::Vec2 offset);

// The muzzle at `at` on the gun, alone or with the aim ray (tinted `ray`) pointing out of it and
// ending on the ground or scenery it meets.
struct Muzzle {
    eng::GameObject* shotPoint = nullptr;
    eng::GameObject* targetRay = nullptr;
};
Muzzle muzzle(eng::GameObject& gun, eng::Vec2 at);
Muzzle muzzleWithRay(eng::GameObject& gun, eng::Vec2 at, const eng::Color& ray);

// The gauge: its holder at `at` on the gun, its background and its bar (`height` in the
// holder's space) at `sideX` in the holder.
struct Gauge {
    eng::render::SpriteRenderer* full = nullptr;
    eng::render::SpriteRenderer* empty = nullptr;
};
Gauge gauge(eng::GameObject& gun, eng::Vec2 at, float sideX, float height);

// Fills what every gun holds: its body, collider and picture, the muzzle, the aim ray, the gauge,
// its kind and tuning and its shot sound.
void fillGun(weapons::GunBase& gun, core::WeaponId kind, eng::render::SpriteRenderer* picture, const Muzzle& muzzle,
             const Gauge& gauge, float speedBullet, float knockback);

}  // namespace content::GunParts
