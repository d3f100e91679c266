/*
 * Moves an object by a small step along its own right and up axes in each physics step, while an
 * optional timer flips the sign of the velocity.
 */
#include "world/autoMove.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/object/GameObject.h"
#include "engine/object/Time.h"
#include "engine/physics/RigidBody2D.h"
#include "world/WorldSettings.h"

namespace world {

void autoMove::Start() {
    if (!TimerReverse) return;
    // Written as a negated test so that a NaN period is refused along with zero and negative ones.
    if (!(time > 0.f)) {
        eng::Log::Warn(WorldSettings::LogAutoMovePeriod, gameObject().name(), " (", time, ")");
        return;
    }
    InvokeRepeating(WorldSettings::CallReverseMove, time, time, [this] { reverseMove(); });
}

void autoMove::reverseMove() { move = -move; }

void autoMove::FixedUpdate() {
    eng::Transform& t = transform();
    const float dt = eng::Time::fixedDeltaTime();
    const eng::Vec2 step = t.right() * (move.x * dt) + t.up() * (move.y * dt);
    // A kinematic body is driven, so what stands on it rides along; anything else is placed.
    auto* body = gameObject().GetComponent<eng::RigidBody2D>();
    float localY = 0.f;
    if (body && body->isKinematic()) {
        const eng::Vec2 target = t.position() + step;
        body->MovePosition(target);
        // The height comes from the target, since the body is only being driven there.
        localY = t.parent() ? t.parent()->InverseTransformPoint(target).y : target.y;
    } else {
        t.setPosition(t.position() + step);
        localY = t.localPosition().y;
    }
    // Tested after the step, so the object stops slightly above maxY.
    if (localY > maxY) setEnabled(false);
}

}  // namespace world
