/*
 * Each physics step ages the controller's touch counter, tries a jump, then stands, steps or
 * steers in the air, and ends with balance and a push on the head. Poses go into the controller's
 * stored windows, while limbs are turned directly through moveMember. Since the feet refresh touch
 * and this code lowers it, its value tells how long ago a foot had contact. memoPlayDir keeps the
 * last stick direction that was not centred, for standing and leaning.
 */
#include "characters/ape/brakkaMove.h"

#include <cmath>

#include "characters/ape/brakkaCont.h"
#include "characters/common/limbMotion.h"
#include "engine/math/Mathf.h"
#include "engine/object/GameObject.h"
#include "engine/physics/HingeJoint2D.h"
#include "engine/physics/RigidBody2D.h"

namespace characters {

namespace {

bool isZero(eng::Vec2 v) { return v.x == 0.f && v.y == 0.f; }

}  // namespace

void brakkaMove::Start() {
    // The ape first faces the middle of the world: a head at x = -5 gives a facing of +1.
    if (brakkaCont* c = kc.get())
        if (eng::RigidBody2D* head = c->getHead()) memoPlayDir = head->position().x < 0.f ? eng::Vec2{1.f, 0.f} : eng::Vec2{-1.f, 0.f};
}

void brakkaMove::moveMember(float speed, eng::RigidBody2D* body, eng::HingeJoint2D* hinge) {
    moveLimbWithinWindow(speed, body, hinge, LimbMargin);
}

void brakkaMove::writePose(const Pose& pose, bool withNeck) {
    brakkaCont& c = *kc;
    c.hmJambe1 = pose.leg1;
    c.hmJambe2 = pose.leg2;
    c.jmPied1 = pose.foot1;
    c.jmPied2 = pose.foot2;
    c.jmHead = pose.head;
    c.jmBody = pose.body;
    // The walking poses carry an empty neck record; writing it would shut the neck to a zero
    // window.
    if (withNeck) c.jmNeck = pose.neck;
}

void brakkaMove::FixedUpdate() {
    brakkaCont* cp = kc.get();
    if (!cp) return;
    brakkaCont& c = *cp;
    const eng::Vec2 d = c.getDirection();
    const float x = d.x, y = d.y;
    --c.touch;

    if (!isZero(d)) {
        memoPlayDir = d;
        if (y > FlyStick) {
            ++timeToFly;
            eng::RigidBody2D* pelvis = c.getBassin();
            // The count must exceed 30, so the jump comes on the 31st step of holding at the
            // earliest.
            if (timeToFly > FlyHold && c.touch >= JumpTouch && pelvis && pelvis->up().y > UprightPelvis) jump();
        } else {
            timeToFly = 0;
        }
    }

    const bool walking = x != 0.f;
    if (!walking) {
        time = 0;
        stand();
    } else {
        ++time;
        // With the stick down, time runs on past the period and swingShare stays in its second
        // half. Otherwise a restarted cycle of 30 has steps 0 to 14 in the first half and 15 to 29
        // in the second.
        if (time >= gaitPeriod && y > CrouchStick) time = 0;
        if (c.touch >= WalkTouch || lastStickX * x < 0.f) {
            walkStep(x);
        } else if (eng::RigidBody2D* pelvis = c.getBassin()) {
            // The second component acts vertically: at a sideways speed of 4 it is -100, a
            // downward pull.
            const eng::Vec2 push{AirPush * x, AirBrake * std::abs(pelvis->velocity().x)};
            pelvis->AddForce(push);
            if (eng::RigidBody2D* belly = c.getVentre()) belly->AddForce(push);
        }
        lastStickX = x;
    }

    if (!(walking && y <= CrouchStick)) balance();
    if (eng::RigidBody2D* head = c.getHead()) head->AddForce(d * HeadPush);
}

void brakkaMove::stand() {
    brakkaCont& c = *kc;
    // A last direction straight up or down names no side, so the earlier windows stay and no limb
    // is turned.
    if (memoPlayDir.x == 0.f) return;
    const bool right = memoPlayDir.x > 0.f;
    writePose(right ? StandRight : StandLeft, true);
    const float sign = right ? 1.f : -1.f;
    moveMember(sign * speedMoveleg1, c.jambe1.get(), c.hjJambe1.get());
    moveMember(sign * speedMoveleg2, c.jambe2.get(), c.hjJambe2.get());
    moveMember(sign * speedMovefoot1, c.pied1.get(), c.hjPied1.get());
    moveMember(sign * speedMovefoot2, c.pied2.get(), c.hjPied2.get());
}

void brakkaMove::walkStep(float x) {
    brakkaCont& c = *kc;
    gaitPeriod = TIME_CYCLE;
    if (x < 0.f) writePose(WalkLeft, false);
    else if (x > 0.f) writePose(WalkRight, false);
    const float s = swingShare(x);
    moveMember(s * speedMovefoot2, c.pied2.get(), c.hjPied2.get());
    moveMember(s * speedMovefoot1, c.pied1.get(), c.hjPied1.get());
    moveMember(s * speedMoveleg2, c.jambe2.get(), c.hjJambe2.get());
    moveMember(s * speedMoveleg1, c.jambe1.get(), c.hjJambe1.get());
}

float brakkaMove::swingShare(float x) const {
    const brakkaCont* c = kc.get();
    const bool firstHalf = time < gaitPeriod / 2 && c && c->touch >= FirstHalfTouch;
    if (x < 0.f) return firstHalf ? 1.f : -ReturnShare;
    if (x > 0.f) return firstHalf ? -1.f : ReturnShare;
    return 0.f;
}

void brakkaMove::balance() {
    brakkaCont& c = *kc;
    auto lean = [this](eng::RigidBody2D* rb, eng::Vec2 target) {
        if (!rb) return;
        // The correction is a share of the clamped error: 50 degrees off is cut to 30, and at 0.2
        // the body turns 6 degrees this step.
        const float a = eng::Mathf::Clamp(eng::Mathf::SignedAngle(rb->up(), target), -MaxBalance, MaxBalance);
        rb->MoveRotation(rb->rotation() + equilforce * a);
    };
    lean(c.getVentre(), {memoPlayDir.x * BellyLean, 1.f});
    lean(c.getBassin(), {memoPlayDir.x, 1.f});
}

void brakkaMove::jump() {
    brakkaCont& c = *kc;
    timeToFly = 0;
    // This is below JumpTouch, so another jump needs a new contact. It still equals WalkTouch, so
    // stepping can run in this same step; the next decrement ends that.
    c.touch = JumpTouchAfter;
    const eng::Vec2 d = c.getDirection();
    const float jf = static_cast<float>(jumpForce);
    eng::RigidBody2D* const bodies[] = {c.getCorps(), c.getVentre(), c.getBassin(), c.getHead(), c.getLeg1(), c.getLeg2()};
    for (eng::RigidBody2D* rb : bodies)
        if (rb) rb->AddForce(d * jf, eng::ForceMode2D::Impulse);
    eng::RigidBody2D* pelvis = c.getBassin();
    if (!pelvis) return;
    const eng::Vec2 v = pelvis->velocity();
    pelvis->setVelocity({v.x * JumpKeepSideways, v.y});
    // Too slow a rise sets all six bodies to one velocity, 0.1 * 150 = 15 along a full stick,
    // which also replaces the sideways cut above.
    if (pelvis->velocity().y < MinRise)
        for (eng::RigidBody2D* rb : bodies)
            if (rb) rb->setVelocity(d * (WeakJumpShare * jf));
}

}  // namespace characters
