/*
 * Pushes and turns a list of bodies along the stick, passing each body's up axis on as the next
 * one's target.
 */
#include "body/abstForce.h"

#include "core/ROBOTCONT_CLASS.h"
#include "engine/math/Mathf.h"
#include "engine/object/Time.h"
#include "engine/physics/RigidBody2D.h"

namespace body {

void abstForce::FixedUpdate() {
    core::ROBOTCONT_CLASS* fighter = rc.get();
    if (!fighter) return;
    const eng::Vec2 d = fighter->getDirection();
    if (d.x == 0.f && d.y == 0.f) return;
    const float dt = eng::Time::fixedDeltaTime();
    eng::Vec2 target = d;
    for (size_t i = 0; i < rb.size(); ++i) {
        eng::RigidBody2D* body = rb[i].get();
        // A missing body is skipped but keeps its index, and the next body inherits the target
        // unchanged.
        if (!body) continue;
        // With ratioPerPart 0.5, body 2 has k = 2: half the push, twice the turn rate.
        const float k = partFactor(ratioPerPart, static_cast<int>(i));
        body->AddForce(d * force / k);
        if (!setRot) continue;
        const float sense = i < reversed.size() ? reversed[i] : 1.f;
        const eng::Vec2 up = body->up();
        body->MoveRotation(body->rotation() + eng::Mathf::SignedAngle(up * sense, target) * speedRot * dt * k);
        target = up;
    }
}

}  // namespace body
