/*
 * Drives a trunk body from the feet in short bursts. A ground contact that passes contactCounts
 * enables the component; FixedUpdate then moves the body and counts steps until it disables
 * itself. The stick, read afresh on each step, selects between pushing sideways and slowing down.
 */
#include "body/absFootMove.h"

#include "body/BodySettings.h"
#include "core/ROBOTCONT_CLASS.h"
#include "engine/math/Mathf.h"
#include "engine/object/GameObject.h"
#include "engine/object/Time.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/RigidBody2D.h"

namespace body {

float absFootMove::speedFactor(const SPEED_DATA& data, float stickX, float bodySpeedX) {
    // With the default asset and the stick right, a body at 1 unit/s gets 1.45 and one at 3 gets
    // 1; one sliding left counts as slow too.
    if (stickX > 0.f) return bodySpeedX < StartSpeed ? data.ratioSpeedChangeDir : data.ratioSpeedBase;
    if (stickX < 0.f) return bodySpeedX > -StartSpeed ? data.ratioSpeedChangeDir : data.ratioSpeedBase;
    return data.ratioSpeedBase;
}

bool absFootMove::contactCounts(const SPEED_DATA& data, eng::Vec2 normal, eng::Vec2 footUp, bool stickHeld) {
    // The slope comes first: a normal at or past this limit is refused even with the stick held.
    if (eng::Mathf::Angle(normal, eng::Vec2::up()) >= data.limitFootAngle) return false;
    if (eng::Mathf::Angle(normal, footUp) >= data.limitFootGroundAngle && !stickHeld) return false;
    return true;
}

eng::RigidBody2D* absFootMove::getPushedBody() {
    core::ROBOTCONT_CLASS* fighter = rc.get();
    if (!fighter || !SD) return nullptr;
    switch (SD->legPos) {
        case LegPushPart::pushCorps: return fighter->getCorps();
        case LegPushPart::pushVentre: return fighter->getVentre();
        case LegPushPart::pushBassin: return fighter->getBassin();
    }
    return nullptr;
}

void absFootMove::OnCollisionEnter2D(const eng::Collision2D& collision) {
    core::ROBOTCONT_CLASS* fighter = rc.get();
    if (!fighter || !SD || !fighter->isAlive() || !collision.gameObject) return;
    if (!BodySettings::isFootContactTag(collision.gameObject->tag()) || collision.contactCount() == 0) return;
    const eng::ContactPoint2D& c = collision.GetContact(0);
    // Stored before the angle test, so it also holds the point of a refused contact.
    lastContactPoint = c.point;
    const eng::Vec2 d = fighter->getDirection();
    if (!contactCounts(*SD, c.normal, transform().up(), d.x != 0.f || d.y != 0.f)) return;
    fighter->setGroundColl(lastContactPoint);
    // time is left as it is, so a contact during a running burst does not extend it.
    setEnabled(true);
}

void absFootMove::FixedUpdate() {
    ++time;
    const SPEED_DATA* data = SD.get();
    core::ROBOTCONT_CLASS* fighter = rc.get();
    eng::RigidBody2D* body = getPushedBody();
    if (data) speedRatio = data->ratioSpeedBase;
    if (data && fighter && body) {
        const float dt = eng::Time::fixedDeltaTime();
        const eng::Vec2 d = fighter->getDirection();
        const eng::Vec2 p = body->position();
        const eng::Vec2 v = body->velocity();
        if (d.x != 0.f) {
            const float vy = d.y > LiftStickLimit ? data->groundForce : 0.f;
            speedRatio = speedFactor(*data, d.x, v.x);
            if (body->up().y > data->limitBodyAngle || transform().up().y > data->limitFootOrientation) {
                // The old speed decays while the stick adds to it: v.x 4.4 / 1.1 plus 1 * 1 * 3
                // (speedWalk 3) gives 7, within the default clamp of 10.
                const float vx = eng::Mathf::Clamp(v.x / data->slowRatio + speedRatio * d.x * data->speedWalk,
                                                   -data->maxSpeed, data->maxSpeed);
                body->MovePosition({p.x + vx * dt, p.y + vy * dt});
            }
        } else if (body->isDynamic()) {
            body->MovePosition({p.x + v.x / data->slowRatioOnStop * dt, p.y + data->groundForce * dt});
        }
    }
    // Steps count even when no body was moved; the first one makes time 1, so the default 10 gives
    // 11 steps.
    if (time > (data ? data->timePush : SPEED_DATA{}.timePush)) {
        time = 0;
        setEnabled(false);
    }
}

}  // namespace body
