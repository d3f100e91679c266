/*
 * Creates the object a weapon template is built on, with its name, layer and rigid body, and a tag
 * and scale when asked.
 */
#include "content/weapons/WeaponRoot.h"

#include <string>

#include "body/BodySettings.h"
#include "core/PhysicsLayers.h"
#include "engine/object/GameObject.h"
#include "engine/physics/RigidBody2D.h"

namespace content {

eng::GameObject* weaponRoot(core::WeaponId kind, float mass, Striking striking, std::optional<float> scale) {
    // `kind` has to be a real weapon kind, since its number indexes the names directly.
    eng::GameObject* go = eng::GameObject::Create("weapon " + std::string(core::WeaponIdNames[static_cast<size_t>(kind)]));
    if (striking == Striking::Yes) go->setTag(std::string(body::BodySettings::DamageTag));
    go->setLayer(core::PhysicsLayers::DroppedWeapon);
    if (scale) go->transform().setLocalScale({*scale, *scale});
    go->AddComponent<eng::RigidBody2D>()->setMass(mass);
    return go;
}

}  // namespace content
