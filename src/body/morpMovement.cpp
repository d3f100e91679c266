/*
 * Swings two legs and two feet through a walk cycle or folds them to rest. Update samples the pad
 * into playDir; FixedUpdate picks the branch, rotates each limb through moveMember and then copies
 * the stored limits onto the hinges. Because that copy comes last, moveMember tests against the
 * limits the hinges got in the step before.
 */
#include "body/morpMovement.h"

#include "core/joystick1.h"
#include "engine/object/Time.h"
#include "engine/physics/RigidBody2D.h"

namespace body {

namespace {

constexpr eng::JointAngleLimits2D RestLeg1{0.f, 120.f}, RestLeg2{-120.f, 0.f}, RestFoot1{-130.f, 0.f},
    RestFoot2{0.f, 130.f};
constexpr eng::JointAngleLimits2D WalkLeg1{80.f, 120.f}, WalkLeg2{-120.f, -80.f}, WalkFoot1{-130.f, -70.f},
    WalkFoot2{70.f, 130.f};

eng::JointAngleLimits2D limitsOf(const eng::Ref<eng::HingeJoint2D>& joint) {
    return joint ? joint->limits() : eng::JointAngleLimits2D{};
}

void setLimits(const eng::Ref<eng::HingeJoint2D>& joint, eng::JointAngleLimits2D l) {
    if (eng::HingeJoint2D* j = joint.get()) j->setLimits(l);
}

}  // namespace

void morpMovement::Start() {
    hm_leg1 = limitsOf(hj_leg1);
    hm_leg2 = limitsOf(hj_leg2);
    jm_foot1 = limitsOf(hj_foot1);
    jm_foot2 = limitsOf(hj_foot2);
}

void morpMovement::Update() {
    const eng::Vec2 pad = joystick1 ? joystick1->GetInputDirection() : eng::Vec2{};
    playDir = {pad.x * PadScale, pad.y * PadScale};
}

void morpMovement::FixedUpdate() {
    if (playDir.x != 0.f) {
        // Counts physics steps, not seconds. With a cycle of 30, driveWalkCycle sees 1 to 30:
        // steps 1 to 14 swing one way and 15 to 30 the other. The wrap is tested after the call
        // because the call sets cycleLength.
        ++time;
        driveWalkCycle(playDir.x);
        if (time >= cycleLength) time = 0;
    } else {
        hm_leg1 = RestLeg1;
        hm_leg2 = RestLeg2;
        jm_foot1 = RestFoot1;
        jm_foot2 = RestFoot2;
        time = 0;
        moveMember(speedNoMove1, leg1.get(), hj_leg1.get());
        moveMember(-speedNoMove1, leg2.get(), hj_leg2.get());
        moveMember(speedNoMove2, foot1.get(), hj_foot1.get());
        moveMember(-speedNoMove2, foot2.get(), hj_foot2.get());
    }
    applyStoredLimits();
}

void morpMovement::moveMember(float speed, eng::RigidBody2D* body, eng::HingeJoint2D* joint) {
    if (!body || !joint) return;
    const float angle = joint->jointAngle();
    const eng::JointAngleLimits2D l = joint->limits();
    // With limits 80 to 120, a positive speed needs an angle above 85 and a negative one an angle
    // below 115.
    const bool room = speed > 0.f ? angle > l.min + LimitMargin : angle < l.max - LimitMargin;
    if (room) body->MoveRotation(body->rotation() + eng::Time::deltaTime() * speed);
    else body->setAngularVelocity(0.f);
}

void morpMovement::driveWalkCycle(float d) {
    state = 1;
    cycleLength = TIME_CYCLE;
    if (d == 0.f) return;
    hm_leg1 = WalkLeg1;
    hm_leg2 = WalkLeg2;
    jm_foot1 = WalkFoot1;
    jm_foot2 = WalkFoot2;
    const int32_t half = cycleLength / 2;
    // The first half swings the front foot forward and the back foot back; the second returns.
    const float s = time < half ? 1.f : -1.f;
    moveMember(-s * speedMove2, foot2.get(), hj_foot2.get());
    moveMember(s * speedMove1, foot1.get(), hj_foot1.get());
    // The sign of d swaps the two leg speeds, so the legs trade roles with the direction while the
    // feet keep theirs.
    moveMember(-s * (d < 0.f ? speedMoveLeg1 : speedMoveLeg2), leg2.get(), hj_leg2.get());
    moveMember(s * (d < 0.f ? speedMoveLeg2 : speedMoveLeg1), leg1.get(), hj_leg1.get());
}

void morpMovement::applyStoredLimits() {
    setLimits(hj_leg1, hm_leg1);
    setLimits(hj_leg2, hm_leg2);
    setLimits(hj_foot1, jm_foot1);
    setLimits(hj_foot2, jm_foot2);
}

}  // namespace body
