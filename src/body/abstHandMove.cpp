/*
 * Steers both arms from one stick reading per physics step. FixedUpdate sets the wrist windows,
 * derives the aiming errors and rates from the present poses, and only then turns the bodies and
 * moves the shoulder windows. The shoulder errors are offered to the controller even with the
 * stick released. Angles remembered while the stick is held become the centres of the resting
 * windows. With HAND off, or the asset's enabled flag off, no aiming takes place.
 */
#include "body/abstHandMove.h"

#include <algorithm>

#include "core/NotImplementedError.h"
#include "core/ROBOTCONT_CLASS.h"
#include "engine/math/Mathf.h"
#include "engine/object/Time.h"
#include "engine/physics/RigidBody2D.h"

namespace body {

namespace {

void turn(eng::RigidBody2D* body, float degrees) {
    if (body) body->MoveRotation(body->rotation() + degrees);
}

void setWindow(eng::HingeJoint2D* joint, eng::JointAngleLimits2D w) {
    if (joint) joint->setLimits(w);
}

float angleOf(eng::HingeJoint2D* joint) { return joint ? joint->jointAngle() : 0.f; }

eng::Vec2 downOf(eng::RigidBody2D* body) { return body ? body->up() * -1.f : eng::Vec2{}; }

}  // namespace

float abstHandMove::aimError(eng::Vec2 down, float offset, eng::Vec2 d) {
    return eng::Mathf::SignedAngle(eng::Vec2::Rotate(down, offset), d);
}

float abstHandMove::aimRate(float error, float minSpeed, float maxSpeed) {
    // With limits 10 and 300, an error of 45 turns at 300 and one of 4 turns at 4, so the arm
    // slows as it nears its aim.
    if (error > minSpeed) return maxSpeed;
    if (error < -minSpeed) return -maxSpeed;
    return error;
}

eng::JointAngleLimits2D abstHandMove::wristWindow(float stickX, float facingSide, float otherSide, float angle) {
    // The two sides mirror each other: with 10 and 60 the window is -10..60 for right and -60..10
    // for left.
    if (stickX > 0.f) return {-facingSide, otherSide};
    if (stickX < 0.f) return {-otherSide, facingSide};
    return {angle, angle};
}

eng::JointAngleLimits2D abstHandMove::shoulderWindow(float angle, float halfWidth, float error) {
    // Angle 20, half-width 50 and error 30 give 0..40; error 80 gives 50 and -10, sorted to
    // -10..50. The error is signed, so a negative one widens the window.
    const float a = angle - halfWidth + error;
    const float b = angle + halfWidth - error;
    return {std::min(a, b), std::max(a, b)};
}

void abstHandMove::useShoulderLimits(eng::HingeJoint2D* joint) {
    if (joint && HD) joint->setUseLimits(HD->hasLimitEpaule);
}

void abstHandMove::reportArmAngles(core::ROBOTCONT_CLASS& fighter) {
    // The flag is not set again once cleared, so a controller that throws is asked only once per
    // component.
    if (!reportsArmAngles_) return;
    try {
        fighter.setDiff1BrasNoLimit(errBras1);
        fighter.setDiff2BrasNoLimit(errBras2);
    } catch (const core::NotImplementedError&) {
        // A kind that does not keep them: stop asking.
        reportsArmAngles_ = false;
    }
}

void abstHandMove::FixedUpdate() {
    core::ROBOTCONT_CLASS* fighter = rc.get();
    if (!fighter || !fighter->isAlive()) {
        setEnabled(false);
        return;
    }
    const HAND_MOVE_DATA* data = HD.get();
    if (!data) return;
    if (!data->enabled) {
        useShoulderLimits(hjBras1.get());
        useShoulderLimits(hjBras2.get());
        return;
    }
    const float dt = eng::Time::fixedDeltaTime();
    const eng::Vec2 d = fighter->getDirection();
    if (HAND) {
        jmMain1 = wristWindow(d.x, data->main1AngleOff, data->main1AngleOff_Rev, angleOf(hjMain1.get()));
        jmMain2 = wristWindow(d.x, data->main2AngleOff, data->main2AngleOff_Rev, angleOf(hjMain2.get()));
        setWindow(hjMain1.get(), jmMain1);
        setWindow(hjMain2.get(), jmMain2);

        eng::RigidBody2D* hand1 = fighter->getMain1();
        eng::RigidBody2D* hand2 = fighter->getMain2();
        eng::RigidBody2D* shoulder1 = fighter->getEpaule1();
        eng::RigidBody2D* shoulder2 = fighter->getEpaule2();
        if (hand1) hand1->AddForce(d * data->handForce1);

        // From 10 toward a strength of 12 this takes about ten steps, then hovers around 12, since
        // it steps up or down on every call.
        speedMain1 = nextSpeed(speedMain1, data->StrenghtMain1);
        speedMain2 = nextSpeed(speedMain2, data->StrenghtMain2);

        errBras1 = aimError(downOf(shoulder1), data->epauleDir1, d);
        speedBras1 = aimRate(errBras1, data->MIN_SPEED_ARM, data->MAX_SPEED_ARM);
        const float h1 = aimRate(aimError(downOf(hand1), data->handDir1, d), data->MIN_SPEED_ARM, data->MAX_SPEED_ARM);
        errBras2 = aimError(downOf(shoulder2), data->epauleDir2, d);
        speedBras2 = aimRate(errBras2, data->MIN_SPEED_ARM, data->MAX_SPEED_ARM);
        const float h2 = aimRate(aimError(downOf(hand2), data->handDir2, d), data->MIN_SPEED_ARM, data->MAX_SPEED_ARM);
        reportArmAngles(*fighter);

        if (d.x == 0.f && d.y == 0.f) {
            // lastBras1Angle changes only while the stick is held, so the window stays put instead
            // of following the arm as it sags.
            jmBras1 = {lastBras1Angle - RestWindow, lastBras1Angle + RestWindow};
            jmBras2 = {lastBras2Angle - RestWindow, lastBras2Angle + RestWindow};
            setWindow(hjBras1.get(), jmBras1);
            setWindow(hjBras2.get(), jmBras2);
        } else {
            if (fighter->getMain2Mobility()) {
                // A free second arm spins by the sign of x alone, 10 degrees per step of 0.02 s,
                // and a purely vertical stick leaves it unturned.
                if (d.x > 0.f) turn(shoulder2, -FreeArmSpin * dt);
                else if (d.x < 0.f) turn(shoulder2, FreeArmSpin * dt);
            } else {
                turn(hand2, h2 * dt * speedMain2);
                turn(shoulder2, speedBras2 * dt * speedMain2);
            }
            turn(hand1, h1 * dt * speedMain1);
            turn(shoulder1, speedBras1 * dt * speedMain1);
            jmBras1 = shoulderWindow(angleOf(hjBras1.get()), data->brasAngleOff, errBras1);
            jmBras2 = shoulderWindow(angleOf(hjBras2.get()), data->brasAngleOff, errBras2);
            setWindow(hjBras1.get(), jmBras1);
            setWindow(hjBras2.get(), jmBras2);
            lastBras1Angle = angleOf(hjBras1.get());
            lastBras2Angle = angleOf(hjBras2.get());
        }
    }
    useShoulderLimits(hjBras1.get());
}

}  // namespace body
