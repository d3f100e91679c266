#pragma once
#include "content/weapons/WeaponSegments.h"
#include "core/WeaponId.h"

namespace eng {
class GameObject;
}

namespace content::BladeWeapon {

// A bladed weapon with a breakable body: its segments laid out in the weapon's own units (the
// grip at the hinge's weapon-side anchor), its object built at `scale`.
struct Options {
    core::WeaponId kind = core::WeaponId::sword;
    const WeaponSegments::Layout* layout = nullptr;
    float scale = 1.f;
    float mass = 1.f;
    float damageRes = 0.f;
    float pushForce = 0.f;
};

// The weapon's object: body, segments, weapon body with its knock-back effector; the caller adds
// the weapon's own component. `made` receives the segments in layout order.
eng::GameObject* build(const Options& options, std::vector<weapons::weapComp*>& made);

}  // namespace content::BladeWeapon
