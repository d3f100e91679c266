/*
 * Builds the trigger areas that push bodies around a creature. A field gets its own kinematic
 * body, which a follow component keeps on the target, and a collider and effector are then added
 * to that object. The effectors start with an empty collider mask.
 */
#include "content/creature/PushFields.h"

#include "characters/common/followBody.h"
#include "engine/object/GameObject.h"
#include "engine/physics/AreaEffector2D.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/PointEffector2D.h"
#include "engine/physics/RigidBody2D.h"

namespace content::creature {

eng::GameObject* followField(eng::GameObject& root, const char* name, eng::RigidBody2D* target, eng::Vec2 offset) {
    eng::GameObject* go = eng::GameObject::Create(name, &root.transform());
    // Both positions are local, so the target has to be a direct child of the same root for the
    // field to start in the right place.
    go->transform().setLocalPosition(target->transform().localPosition() + offset);
    auto* rb = go->AddComponent<eng::RigidBody2D>();
    // Kinematic, so gravity and collisions do not pull the field away from its target.
    rb->setBodyType(eng::BodyType2D::Kinematic);
    auto* follow = go->AddComponent<characters::followBody>();
    follow->target = target;
    follow->offset = offset;
    return go;
}

eng::PointEffector2D* addBodyPushField(eng::GameObject& root, eng::RigidBody2D* target, float radius, float force) {
    eng::GameObject* field = followField(root, "pushField", target);
    auto* circle = field->AddComponent<eng::CircleCollider2D>();
    circle->setRadius(radius);
    circle->setIsTrigger(true);
    auto* pe = field->AddComponent<eng::PointEffector2D>();
    // With no layer in the mask the effector acts on nothing, whatever its force.
    pe->setColliderMask(0u);
    pe->setForceMagnitude(force);
    pe->setForceMode(eng::EffectorForceMode2D::InverseLinear);
    return pe;
}

eng::AreaEffector2D* addJetBlast(eng::GameObject& field, eng::Vec2 size, float push) {
    auto* box = field.AddComponent<eng::BoxCollider2D>();
    box->setSize(size);
    box->setIsTrigger(true);
    auto* area = field.AddComponent<eng::AreaEffector2D>();
    area->setColliderMask(0u);
    // The angle is measured in the field's own frame, so the -90 degrees below turn with the field
    // instead of always meaning down in the world.
    area->setUseGlobalAngle(false);
    area->setForceAngle(-90.f);
    area->setForceMagnitude(push);
    return area;
}

}  // namespace content::creature
