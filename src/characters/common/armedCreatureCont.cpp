/*
 * Turns both arms toward the stick by rotating their bodies and moving their hinge windows along
 * with them. steerArms first sets the hands, then works out all four turn rates, and only then
 * turns anything, so the rates come from the pose at the start of the step. recordArmLimits has to
 * run before the first steering step, and loseFooting switches arm 2 from aiming to free spin.
 */
#include "characters/common/armedCreatureCont.h"

#include "body/partRobot.h"
#include "core/GAME_STATE.h"
#include "engine/math/Mathf.h"
#include "engine/object/Time.h"
#include "engine/physics/HingeJoint2D.h"
#include "engine/physics/RigidBody2D.h"

namespace characters {

namespace {

bool isZero(eng::Vec2 v) { return v.x == 0.f && v.y == 0.f; }

float hingeAngle(const eng::Ref<eng::HingeJoint2D>& h) { return h ? h->jointAngle() : 0.f; }

// Turns a body kinematically over the next step (a body whose rotation is frozen stays put).
void turn(eng::RigidBody2D* rb, float degrees) {
    if (!rb || rb->freezeRotation()) return;
    rb->MoveRotation(rb->rotation() + degrees);
}

}  // namespace

void armedCreatureCont::recordArmLimits() {
    jmMain1 = recordOf(hjMain1.get());
    jmMain2 = recordOf(hjMain2.get());
    jmBras1 = recordOf(hjBras1.get());
    jmBras2 = recordOf(hjBras2.get());
    // If the stick has not been used yet, steerArms holds the arms around these angles.
    memoAngleBras1 = hingeAngle(hjBras1);
    memoAngleBras2 = hingeAngle(hjBras2);
}

void armedCreatureCont::steerArms() {
    const eng::Vec2 s = dirPlayer;
    const float dt = eng::Time::fixedDeltaTime();

    if (s.x > 0.f) jmMain1 = jmMain2 = {-HandWindow, 0.f};
    else if (s.x < 0.f) jmMain1 = jmMain2 = {0.f, HandWindow};
    else {
        // With no sideways stick, even when it points straight up, a window of zero width locks
        // each hand at its present angle.
        const float a1 = hingeAngle(hjMain1), a2 = hingeAngle(hjMain2);
        jmMain1 = {a1, a1};
        jmMain2 = {a2, a2};
    }
    applyRecord(hjMain1.get(), jmMain1);
    applyRecord(hjMain2.get(), jmMain2);

    if (eng::RigidBody2D* hand = bras1.get()) hand->AddForce(s * HandPull);
    // Strength climbs by 0.2 and falls by 0.1, so it hovers around 10; an arm weakened to 4 needs
    // about 30 steps to recover.
    for (float* strength : {&strenghtMain1, &strenghtMain2})
        *strength += *strength < FullArmStrength ? ArmStrengthGain : -ArmStrengthLoss;

    // Beyond the dead zone the rate jumps to full speed either way; inside it the angle itself is
    // the rate, which softens the arrival.
    auto rate = [this](float a) { return a > MIN_SPEED_ARM ? MAX_SPEED_ARM : (a < -MIN_SPEED_ARM ? -MAX_SPEED_ARM : a); };
    auto shoulderRate = [&](eng::RigidBody2D* shoulder, int& hold, float dir, float& noLimit, float& diff) {
        // While the hold counts down, the angle and rate keep their last values, and the turn
        // below still uses them.
        if (hold >= 1) {
            --hold;
            return;
        }
        // punchRat scales the pointing offset: at 0 the shoulder's own right axis is aimed at the
        // stick.
        const eng::Vec2 axis = shoulder ? eng::Vec2::Rotate(shoulder->right(), dir * punchRat) : eng::Vec2{};
        noLimit = eng::Mathf::SignedAngle(axis, s);
        diff = rate(noLimit);
    };
    auto armRate = [&](eng::RigidBody2D* arm) { return arm ? rate(eng::Mathf::SignedAngle(arm->up() * -1.f, s)) : 0.f; };

    shoulderRate(epaule1.get(), contBras1, epauleDir1, diff1BrasNoLimit, diff1Bras);
    const float armRate1 = armRate(bras1.get());
    shoulderRate(epaule2.get(), contBras2, epauleDir2, diff2BrasNoLimit, diff2Bras);
    const float armRate2 = armRate(bras2.get());

    if (!isZero(s)) {
        if (!main2Mobility) {
            turn(bras2.get(), armRate2 * dt * strenghtMain2);
            turn(epaule2.get(), diff2Bras * dt * strenghtMain2);
        } else {
            // A free arm 2 no longer aims: only its shoulder is driven, at a fixed rate by the
            // stick's side, and not at all when the stick is vertical.
            const float spin = s.x > 0.f ? -FreeArmSpin : (s.x < 0.f ? FreeArmSpin : 0.f);
            turn(epaule2.get(), spin * dt);
        }
        turn(bras1.get(), armRate1 * dt * strenghtMain1);
        turn(epaule1.get(), diff1Bras * dt * strenghtMain1);

        const float a1 = hingeAngle(hjBras1), a2 = hingeAngle(hjBras2);
        // A positive angle narrows the window and a negative one widens it. With the hinge at 20,
        // an angle of 30 gives 5 to 35 and -30 gives -55 to 95; at 60 the ends cross and window()
        // sorts them back to 5 to 35.
        jmBras1 = window(a1 - ArmWindow + diff1BrasNoLimit, a1 + ArmWindow - diff1BrasNoLimit);
        jmBras2 = window(a2 - ArmWindow + diff2BrasNoLimit, a2 + ArmWindow - diff2BrasNoLimit);
        applyRecord(hjBras1.get(), jmBras1);
        applyRecord(hjBras2.get(), jmBras2);
        memoAngleBras1 = a1;
        memoAngleBras2 = a2;
    } else {
        // Centred on the remembered angle, not the present one, so the window does not drift with
        // a swinging arm.
        jmBras1 = window(memoAngleBras1 - ArmHoldWindow, memoAngleBras1 + ArmHoldWindow);
        jmBras2 = window(memoAngleBras2 - ArmHoldWindow, memoAngleBras2 + ArmHoldWindow);
        applyRecord(hjBras1.get(), jmBras1);
        applyRecord(hjBras2.get(), jmBras2);
    }
}

void armedCreatureCont::loseFooting(body::partRobot* pelvisPart, float groundResistance) {
    // Without a game state, free hands count as allowed.
    const bool handMove = core::GAME_STATE::instance ? core::GAME_STATE::instance->HAND_MOVE : true;
    if (!handMove) return;
    main2Mobility = true;
    if (eng::HingeJoint2D* h = hjBras2.get()) h->setUseLimits(false);
    if (pelvisPart) pelvisPart->solRes = groundResistance;
}

}  // namespace characters
