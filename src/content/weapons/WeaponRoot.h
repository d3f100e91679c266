#pragma once
#include <optional>

#include "core/WeaponId.h"

namespace eng {
class GameObject;
}

namespace content {

// Whether a weapon's root is tagged as a striking thing (fists and blades meet it as a blow).
enum class Striking { No, Yes };

// A weapon template's root of a kind: named "weapon <kind>", on the dropped weapons' layer,
// tagged as a striking thing when asked, scaled by `scale` when given, with its rigid body of
// `mass`.
eng::GameObject* weaponRoot(core::WeaponId kind, float mass, Striking striking, std::optional<float> scale = std::nullopt);

}  // namespace content
