#pragma once
#include "engine/math/Vec2.h"

namespace eng {
class AreaEffector2D;
class GameObject;
class PointEffector2D;
class RigidBody2D;
}  // namespace eng

namespace content::creature {

// A push field's own kinematic body under the root, kept on a body part at an offset in the
// part's frame.
eng::GameObject* followField(eng::GameObject& root, const char* name, eng::RigidBody2D* target, eng::Vec2 offset = {});
// The field that pushes other fighters away from the body: a trigger circle around the target
// with a point effector that weakens with distance. It reaches no one until the appearance opens
// its mask to the other teams after spawning.
eng::PointEffector2D* addBodyPushField(eng::GameObject& root, eng::RigidBody2D* target, float radius, float force);
// The blast under a jet foot, on the field object that carries it: a trigger box of that size
// that pushes what it holds straight down the field's own frame. It reaches no one until the
// appearance opens its mask to the other teams after spawning.
eng::AreaEffector2D* addJetBlast(eng::GameObject& field, eng::Vec2 size, float push);

}  // namespace content::creature
