/*
 * Turns the effector's angle and magnitude into a world-space force on a body, applied at the
 * target collider's offset point or to the body as a whole. The time step is not used.
 */
#include "engine/physics/AreaEffector2D.h"

#include "engine/core/Engine.h"
#include "engine/object/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/RigidBody2D.h"

namespace eng {

Vec2 AreaEffector2D::forceDirection() const {
    float angle = forceAngle_ + (useGlobalAngle_ ? 0.f : transform().rotation());
    return Vec2::Rotate({1.f, 0.f}, angle);
}

void AreaEffector2D::applyTo(RigidBody2D& body, Collider2D& target, Collider2D&, float) {
    float magnitude = forceMagnitude_;
    // Drawn anew on each call: magnitude 10 with variation 2 gives about 8 to 12.
    if (forceVariation_ != 0.f) magnitude += engine().random().range(-forceVariation_, forceVariation_);
    Vec2 f = forceDirection() * magnitude;
    if (forceTarget_ == EffectorSelection2D::Collider) body.AddForceAtPosition(f, target.transform().TransformPoint(target.offset()));
    else body.AddForce(f);
}

}  // namespace eng
