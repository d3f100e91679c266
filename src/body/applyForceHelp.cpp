/*
 * Turns the fighter's stick into a push and an optional turn on one piece; both ways of turning
 * share one signed angle from this object's up axis to the stick.
 */
#include "body/applyForceHelp.h"

#include "body/partRobot.h"
#include "core/ROBOTCONT_CLASS.h"
#include "engine/math/Mathf.h"
#include "engine/object/Time.h"
#include "engine/object/Transform.h"
#include "engine/physics/RigidBody2D.h"

namespace body {

// A rotation of 370, an aim of 20 and a rotTorque of 3 give 10 + 60 = 70.
float applyForceHelp::assistTorque(float rotation, float aim, int rotTorque) {
    return eng::Mathf::WrapAngle180(rotation) + aim * static_cast<float>(rotTorque);
}

void applyForceHelp::applyHelp() {
    core::ROBOTCONT_CLASS* fighter = rc.get();
    partRobot* part = pr.get();
    if (!fighter || !part) return;
    const eng::Vec2 d = fighter->getDirection();
    if (d.sqrMagnitude() < MinStickSq || part->blocActive < 1) return;
    eng::RigidBody2D* body = part->rb.get();
    if (!body) return;
    body->AddForce(d * force);
    if (rotTorque == 0 && rotForce == 0) return;
    const float a = eng::Mathf::SignedAngle(transform().up(), d);
    if (rotTorque != 0) body->AddTorque(assistTorque(body->rotation(), a, rotTorque));
    // Closes a share of the angle per step: a tenth at rotForce 5 and a 0.02 s step.
    if (rotForce != 0)
        body->MoveRotation(body->rotation() + a * eng::Time::fixedDeltaTime() * static_cast<float>(rotForce));
}

}  // namespace body
