/*
 * Builds the common object of a bladed weapon: first the root, then its segments, then the weapon
 * body with its hit effector.
 */
#include "content/weapons/BladeWeapon.h"

#include <string>

#include "body/BodySettings.h"
#include "body/hitEffector.h"
#include "content/weapons/WeaponRoot.h"
#include "core/PhysicsLayers.h"
#include "engine/object/GameObject.h"
#include "engine/physics/RigidBody2D.h"
#include "weapons/weaponPart.h"

namespace content::BladeWeapon {

namespace {
// Drawn over the near arm, as every held weapon.
constexpr int kSortingOrder = 15;
}  // namespace

eng::GameObject* build(const Options& options, std::vector<weapons::weapComp*>& made) {
    const std::string name(core::WeaponIdNames[static_cast<size_t>(options.kind)]);
    eng::GameObject* go = weaponRoot(options.kind, options.mass, Striking::Yes, options.scale);
    // An options value without a layout gets this empty one, so the pointer is never dereferenced
    // when null.
    static const WeaponSegments::Layout kNone;
    // Replaces whatever the caller's vector held before.
    made = WeaponSegments::build(*go, options.layout ? *options.layout : kNone, kSortingOrder, body::BodySettings::DamageTag);
    WeaponSegments::addBody(*go, body::hitEffector::create("hit " + name), options.damageRes, options.pushForce);
    return go;
}

}  // namespace content::BladeWeapon
