#pragma once
#include "engine/object/Time.h"
#include "engine/physics/HingeJoint2D.h"
#include "engine/physics/RigidBody2D.h"

namespace characters {

// Turns a limb (the body that carries its hinge) at `speed` degrees per second while the hinge
// is more than `margin` inside the window end the turn heads for: a positive speed turns the
// limb counter-clockwise, which lowers the hinge angle toward its lower limit. Otherwise the
// limb stops turning. The limits read are the hinge's own, as last applied.
inline void moveLimbWithinWindow(float speed, eng::RigidBody2D* body, eng::HingeJoint2D* hinge, float margin) {
    if (!body || !hinge) return;
    const float angle = hinge->jointAngle();
    const eng::JointAngleLimits2D l = hinge->limits();
    if ((speed > 0.f && angle > l.min + margin) || (speed <= 0.f && angle < l.max - margin))
        body->MoveRotation(body->rotation() + speed * eng::Time::fixedDeltaTime());
    else
        body->setAngularVelocity(0.f);
}

}  // namespace characters
