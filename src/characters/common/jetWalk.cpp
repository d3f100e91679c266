/*
 * Turns a held stick into a take-off or a jump. jumpOrTakeOff counts the steps and picks one,
 * takeOffCheck may still keep the creature grounded, and the controller's touch counter limits
 * both the count and the jump.
 */
#include "characters/common/jetWalk.h"

#include "characters/common/jetCreatureCont.h"
#include "engine/physics/RigidBody2D.h"

namespace characters {

void jetWalk::jump() {
    jetCreatureCont* c = walker();
    if (!c) return;
    timeToFly = 0;
    // The value -50 lies below JumpTouch, so no second jump can follow until touch has been raised
    // again.
    c->touch = JumpTouchAfter;
    const eng::Vec2 impulse = c->getDirection() * static_cast<float>(jumpForce);
    for (eng::RigidBody2D* body : {c->getCorps(), c->getVentre()})
        if (body) body->AddForce(impulse, eng::ForceMode2D::Impulse);
}

void jetWalk::takeOffCheck() {
    jetCreatureCont* c = walker();
    if (!c) return;
    bool ground = false;
    for (eng::RigidBody2D* body : {c->getVentre(), c->getBassin(), c->getCorps()})
        if (body && groundUnder(body->position())) ground = true;
    if (c->getDirection().y <= StayOnGroundStick && ground) {
        timeToFly = 0;
        c->touch = GroundTouch;
        return;
    }
    c->takeOff = 0.f;
    c->setState(1);
    c->setPropulsor(true);
}

void jetWalk::jumpOrTakeOff(jetCreatureCont& c, eng::Vec2 stick) {
    if (stick.x == 0.f && stick.y == 0.f) {
        timeToFly = 0;
        return;
    }
    const bool jetLeft = c.liveJets() >= 1;
    // A stick lowered to 0.9 or less but not centred holds the count while a jet is left and touch
    // is above -41. A count past 30 can therefore reach takeOffCheck with a low stick, where the
    // ground test matters.
    if (stick.y > FlyStick) ++timeToFly;
    else if (!jetLeft || c.touch <= LostTouch) timeToFly = 0;
    eng::RigidBody2D* chest = c.getCorps();
    if (c.fuel > c.LIMIT_FUEL && jetLeft && timeToFly > FlyHold) takeOffCheck();
    else if (timeToFly > FlyHold && c.touch >= JumpTouch && chest && chest->up().y > UprightChest) jump();
}

}  // namespace characters
