/*
 * Moves its own body to the target's pose each physics step, turning the offset by the target's
 * rotation first; the step is skipped while either body is missing.
 */
#include "characters/common/followBody.h"

#include "engine/object/GameObject.h"
#include "engine/physics/RigidBody2D.h"

namespace characters {

void followBody::Awake() { own_ = GetComponent<eng::RigidBody2D>(); }

void followBody::FixedUpdate() {
    eng::RigidBody2D* t = target.get();
    eng::RigidBody2D* own = own_.get();
    if (!t || !own) return;
    own->MovePosition(t->position() + eng::Vec2::Rotate(offset, t->rotation()));
    own->MoveRotation(t->rotation());
}

}  // namespace characters
