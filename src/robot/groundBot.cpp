/*
 * Turns the stick into joint windows, limb rotations and body forces, one physics step at a time.
 * FixedUpdate runs the helpers in a fixed order on the shared RobotController: the gait moves the
 * legs, hip windows are chosen, the standing pose may replace them, then balance and fuel follow.
 * The counter time places a gait within its cycle, and memoX keeps the last side the stick pointed
 * to. c.touch drops by one each step, and its thresholds separate ground behaviour from air
 * behaviour.
 */
#include "robot/groundBot.h"

#include <cmath>

#include "characters/common/limbMotion.h"
#include "core/GAME_STATE.h"
#include "engine/math/Mathf.h"
#include "engine/object/Time.h"
#include "engine/physics/HingeJoint2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/RigidBody2D.h"
#include "robot/RobotController.h"

namespace robot {

namespace {

bool isZero(eng::Vec2 v) { return v.x == 0.f && v.y == 0.f; }

bool oldAirControl() {
    const core::GAME_STATE* s = core::GAME_STATE::instance.get();
    return s && s->OLD_AIR_CONTROL;
}

// A missing hinge reads as 0 degrees, so callers need no check of their own.
float hipAngle(const eng::Ref<eng::HingeJoint2D>& hinge) { return hinge ? hinge->jointAngle() : 0.f; }

// Turns a body by `degrees` (a rotation move).
void turn(eng::RigidBody2D* body, float degrees) {
    if (body) body->MoveRotation(body->rotation() + degrees);
}

// Both window ends get the same angle, leaving the window no width.
void lock(characters::LimitRecord& record, float angle) { record = {angle, angle}; }

}  // namespace

void groundBot::moveMember(float speed, eng::RigidBody2D* body, eng::HingeJoint2D* joint) {
    characters::moveLimbWithinWindow(speed, body, joint, LimbMargin);
}

bool groundBot::groundCheck(eng::Vec2 from) const {
    return static_cast<bool>(eng::Physics2D::Linecast(from, from + eng::Vec2{0.f, -GroundCheckLength}, groundMask));
}

void groundBot::lostStableLeg() { walkType = 1; }

characters::jetCreatureCont* groundBot::walker() const { return rb.get(); }

bool groundBot::groundUnder(eng::Vec2 from) const { return groundCheck(from); }

// ---- Gaits ---------------------------------------------------------------------------------------

void groundBot::walkGaitA(float x) {
    // The cycle length and state are set even when x is 0, though no limb is driven then.
    timeCycle = GaitACycle;
    state = 0;
    if (x == 0.f) return;
    RobotController& c = *rb;
    const float half = static_cast<float>(GaitACycle) / 2.f;
    const bool firstHalf = static_cast<float>(time) < half;
    // The feet follow the legs a quarter cycle late. For jambe1 and pied1 at speed 200: step 10
    // gives 200 and -200, step 30 gives 200 and 200, step 50 gives -200 and 200, step 70 gives
    // -200 and -200.
    const bool midBand = time > GaitACycle / 4 && time < GaitACycle * 3 / 4;
    const float legs = firstHalf ? speedJambe : -speedJambe;
    const float feet = midBand ? speedPied : -speedPied;
    // Both branches send the same speeds to the same limbs; the side walked shows in the ankle
    // windows and in which limb is driven first.
    if (x < 0.f) {
        c.jmPied1 = c.jmPied2 = {-GaitAnkle, 0.f};
        drive(-legs, c.jambe2.get(), c.hjJambe2.get());
        drive(legs, c.jambe1.get(), c.hjJambe1.get());
        drive(-feet, c.pied2.get(), c.hjPied2.get());
        drive(feet, c.pied1.get(), c.hjPied1.get());
    } else {
        c.jmPied1 = c.jmPied2 = {0.f, GaitAnkle};
        drive(legs, c.jambe1.get(), c.hjJambe1.get());
        drive(-legs, c.jambe2.get(), c.hjJambe2.get());
        drive(feet, c.pied1.get(), c.hjPied1.get());
        drive(-feet, c.pied2.get(), c.hjPied2.get());
    }
}

void groundBot::walkGaitB(float x) {
    timeCycle = GaitBCycle;
    state = 1;
    if (x == 0.f) return;
    RobotController& c = *rb;
    if (x < 0.f) c.jmPied1 = c.jmPied2 = {-GaitAnkle, 0.f};
    else c.jmPied1 = c.jmPied2 = {0.f, GaitAnkle};
    // Each foot turns against its own leg, and all four reverse at step 30 of 60: before it jambe1
    // gets 200 and pied1 -200, after it the opposite.
    const float sign = time < GaitBCycle / 2 ? 1.f : -1.f;
    drive(-sign * speedPied, c.pied1.get(), c.hjPied1.get());
    drive(sign * speedPied, c.pied2.get(), c.hjPied2.get());
    drive(sign * speedJambe, c.jambe1.get(), c.hjJambe1.get());
    drive(-sign * speedJambe, c.jambe2.get(), c.hjJambe2.get());
}

// ---- Physics step --------------------------------------------------------------------------------

void groundBot::FixedUpdate() {
    RobotController* cp = rb.get();
    if (!cp) return;
    RobotController& c = *cp;
    const eng::Vec2 stick = c.getDirection();
    const bool oldAir = oldAirControl();

    c.StateRobot = State;
    eng::RigidBody2D* chest = c.getCorps();
    // The signed turn that would bring the chest upright, so adding a share of it to the rotation
    // reduces the lean.
    const float tilt = chest ? eng::Mathf::SignedAngle(chest->up(), eng::Vec2::up()) : 0.f;
    c.angleJambe1 = hipAngle(c.hjJambe1);
    c.angleJambe2 = hipAngle(c.hjJambe2);
    if (stick.x != 0.f) memoX = stick.x;

    gaitClock(c, tilt, stick, oldAir);
    jumpOrTakeOff(c, stick);
    ++time;
    hipWindows(c, stick, oldAir);
    // Must follow hipWindows so that the standing window wins: even a crouch straight down ends
    // the step with hips at 25 degrees either way.
    if (stick.x == 0.f) standStill(c);
    // Lowered between the gait and the balance, so a touch of 1 counts as ground for the gait but
    // already as loose for the balance of the same step.
    --c.touch;
    balance(c, tilt, stick, oldAir);
    turnAndRefill(c, stick);

    // Falling with the stick held takes off once the fuel allows.
    if (!isZero(stick) && c.touch < FallTouch) {
        c.takeOff += 1.f;
        // The attempt repeats on each falling step while the count is at least 5, fuel is above
        // the limit and a jet is left.
        if (c.takeOff >= FallTakeOffSteps && c.fuel > c.LIMIT_FUEL && c.liveJets() >= 1) takeOffCheck();
    }
}

void groundBot::gaitClock(RobotController& c, float tilt, eng::Vec2 stick, bool oldAir) {
    // The wrapping step only resets the counter: no limb is driven and velocityX keeps its
    // previous value.
    if (time >= timeCycle) {
        time = 0;
        return;
    }
    // A negative counter is sent to the cycle's end, so the next step wraps it to 0.
    if (time < 0) {
        time = timeCycle;
        return;
    }
    eng::RigidBody2D* chest = c.getCorps();
    velocityX = chest ? std::abs(chest->velocity().x) : 0.f;
    if (std::abs(tilt) < WalkTilt && (c.touch >= 0 || oldAir) && stick.y > CrouchStick) {
        if (walkType == 1) walkGaitB(stick.x);
        else walkGaitA(stick.x);
    } else if (!isZero(stick) && c.touch < 0 && c.fuel < c.LIMIT_FUEL) {
        if (oldAir) {
            if (eng::RigidBody2D* pelvis = c.getBassin()) pelvis->AddForce(stick * OldAirPelvis);
            for (eng::RigidBody2D* foot : {c.getFoot1(), c.getFoot2()})
                if (foot) foot->AddForce(stick * OldAirFoot);
        } else if (chest) {
            // Without enough fuel for thrust the chest turns toward the stick by a share of the
            // angle between them, rather than upright.
            turn(chest, eng::Mathf::SignedAngle(chest->up(), stick) * eng::Time::fixedDeltaTime() * c.equilforce);
        }
    }
}

void groundBot::hipWindows(RobotController& c, eng::Vec2 stick, bool oldAir) {
    if (oldAir) {
        if (stick.y > CrouchStick) {
            c.hmJambe1 = c.hmJambe2 = {-WalkHip, WalkHip};
            return;
        }
        c.hmJambe1 = c.hmJambe2 = {-OpenHip, OpenHip};
        if (c.touch >= TumbleTouch && stick.x != 0.f) {
            // Chest and pelvis get opposite forces, which spin the body without a net push. A
            // stick.x of 0.5 gives the chest (2650, -1060) and the pelvis (-2650, 1060).
            if (eng::RigidBody2D* chest = c.getCorps()) chest->AddForce({stick.x * TumbleSide, -TumbleLift});
            if (eng::RigidBody2D* pelvis = c.getBassin()) pelvis->AddForce({stick.x * -TumbleSide, TumbleLift});
        }
        return;
    }
    if (stick.y <= CrouchStick) {
        c.hmJambe1 = c.hmJambe2 = memoX > 0.f ? characters::LimitRecord{-OpenHip, 0.f} : characters::LimitRecord{0.f, OpenHip};
        return;
    }
    if (c.touch < 0 && eng::Physics2D::gravity().y < FistPushGravity) {
        // With 6 foot blocks left and the stick fully sideways, each fist gets 500 * 6 / 12 = 250;
        // with none left the push is zero.
        const eng::Vec2 push = stick * (FistPush * static_cast<float>(c.numPied) / FullFoot);
        for (eng::RigidBody2D* fist : {c.getMain1(), c.getMain2()})
            if (fist) fist->AddForce(push);
    }
    // The walking window outlasts ground contact until touch falls below -50. After that only the
    // leg on the side of memoX is driven, and a memoX of 0 leaves the windows as they were.
    if (c.touch >= AirborneTouch) {
        c.hmJambe1 = c.hmJambe2 = {-WalkHip, WalkHip};
    } else if (memoX > 0.f) {
        c.hmJambe1 = c.hmJambe2 = {-OpenHip, 0.f};
        c.jmPied1 = c.jmPied2 = {0.f, GaitAnkle};
        drive(FallLegShare * speedJambe, c.jambe1.get(), c.hjJambe1.get());
        drive(-FallLegShare * speedPied, c.pied1.get(), c.hjPied1.get());
    } else if (memoX < 0.f) {
        c.hmJambe1 = c.hmJambe2 = {0.f, OpenHip};
        c.jmPied1 = c.jmPied2 = {-GaitAnkle, 0.f};
        drive(-FallLegShare * speedJambe, c.jambe2.get(), c.hjJambe2.get());
        drive(FallLegShare * speedPied, c.pied2.get(), c.hjPied2.get());
    }
}

void groundBot::standStill(RobotController& c) {
    const float dt = eng::Time::fixedDeltaTime();
    if (c.touch > CloseLegsTouch) {
        turn(c.jambe1.get(), -CloseLegsRate * dt);
        turn(c.jambe2.get(), CloseLegsRate * dt);
    }
    // Sorted: the window is [-25, 25].
    c.hmJambe1 = c.hmJambe2 = characters::window(StandHip, -StandHip);
    // Restarting the counter makes the next walk begin in the first half of its cycle.
    time = 0;
    state = 0;
    // Facing left mirrors the pose: angles change sign and the feet swap roles, so 5 and 25 become
    // -25 and -5.
    if (memoX >= 0.f) {
        lock(c.jmPied1, StandAnkleNear);
        lock(c.jmPied2, StandAnkleFar);
    } else {
        lock(c.jmPied1, -StandAnkleFar);
        lock(c.jmPied2, -StandAnkleNear);
    }
}

void groundBot::balance(RobotController& c, float tilt, eng::Vec2 stick, bool oldAir) {
    eng::RigidBody2D* chest = c.getCorps();
    const float gain = eng::Time::fixedDeltaTime() * c.equilforce;
    const float held = eng::Mathf::Clamp(tilt, -MaxBalance, MaxBalance) * gain;
    if (oldAir) {
        if (stick.y > CrouchStick) turn(chest, held);
        // Set before turnAndRefill, whose clamp uses this maximum in the same step.
        c.maxFuel = OldAirMaxFuel;
        return;
    }
    // The loose correction is weaker but not clamped: a tilt of 50 counts as 20 here against 30
    // when held, while a tilt of 90 counts as 36. It also acts during a crouch, whereas the held
    // one does not.
    if (c.touch < 1 || c.stun > 0) turn(chest, tilt * gain * LooseBalance);
    else if (stick.y > CrouchStick) turn(chest, held);
}

void groundBot::turnAndRefill(RobotController& c, eng::Vec2 stick) {
    float refill = GroundFuel;
    if (c.touch < AirTouch) {
        eng::RigidBody2D* pelvis = c.getBassin();
        // A negative product means the pelvis still moves against the stick; a centred stick gives
        // 0 and no push.
        if (pelvis && pelvis->velocity().x * stick.x < 0.f) {
            if (eng::RigidBody2D* chest = c.getCorps()) chest->AddForce({stick.x * TurnChestPush, 0.f});
            pelvis->AddForce({stick.x * TurnPelvisPush, 0.f});
        }
        refill = AirFuel;
    }
    c.fuel = eng::Mathf::Clamp(c.fuel + refill, 0.f, c.maxFuel);
    c.setFuelBar();
}

}  // namespace robot
