/*
 * Steers the robot's bodies in the air, choosing between hovering and diving anew each physics
 * step. FixedUpdate begins the step, runs one of the two modes, burns fuel and then decides
 * whether to land. Hovering sets the pose of the whole lower body from the chest's rotation, while
 * diving turns the chest gradually and swings the limbs through their joints. Both modes push
 * chest and pelvis at a ratio of one to two.
 */
#include "robot/flyBot.h"

#include <cmath>

#include "characters/common/limbMotion.h"
#include "engine/math/Mathf.h"
#include "engine/object/GameObject.h"
#include "engine/object/Time.h"
#include "engine/physics/HingeJoint2D.h"
#include "engine/physics/RigidBody2D.h"
#include "robot/RobotController.h"
#include "robot/robotLife.h"

namespace robot {

namespace {

bool isZero(eng::Vec2 v) { return v.x == 0.f && v.y == 0.f; }

// Turns by an amount relative to the present rotation, whereas setRotation takes an absolute
// angle; both ignore a missing body.
void turn(eng::RigidBody2D* body, float degrees) {
    if (body) body->MoveRotation(body->rotation() + degrees);
}

void setRotation(eng::RigidBody2D* body, float degrees) {
    if (body) body->MoveRotation(degrees);
}

void push(eng::RigidBody2D* body, eng::Vec2 force) {
    if (body) body->AddForce(force);
}

}  // namespace

flyBot::HoverPushes flyBot::hoverPushes(eng::Vec2 stick, float flySpeed, float speedRatio, float add, bool fingerless) {
    // With stick (0, 1), speed 10, ratio 1 and add 1, the chest gets (0, 10) and the pelvis (0,
    // 20).
    const eng::Vec2 thrust = stick * (flySpeed * speedRatio);
    HoverPushes p{thrust * add, thrust * (2.f * add), {}};
    if (fingerless) {
        p.foot = thrust * -HandlessShare;
        // Makes up for the backward push of the two feet, so the sum over all four bodies is the
        // same as with fingers.
        p.chest += thrust * (2.f * HandlessShare);
    }
    return p;
}

void flyBot::moveMember(float speed, eng::RigidBody2D* body, eng::HingeJoint2D* joint) {
    characters::moveLimbWithinWindow(speed, body, joint, LimbMargin);
}

characters::jetCreatureCont* flyBot::flier() const { return rb.get(); }

characters::creatureLife* flyBot::flierLife() const { return rl.get(); }

void flyBot::FixedUpdate() {
    RobotController* cp = rb.get();
    if (!cp) return;
    RobotController& c = *cp;
    const eng::Vec2 stick = c.getDirection();

    beginStep(c, State);

    eng::RigidBody2D* pelvis = c.getBassin();
    const eng::Vec2 v = pelvis ? pelvis->velocity() : eng::Vec2{};
    // dirCorp is the direction stored earlier: hoverFlight records it before turning the chest and
    // diveFlight leaves it alone, so turning during a dive does not itself change this test.
    if (std::abs(stick.x) > DiveStick && v.y < DiveFall && std::abs(v.x) < DiveSideways && dirCorp.y > DiveChestUp)
        diveFlight(c);
    else
        hoverFlight(c);

    burnFuel(c);
    // Checked after burning, so fuel that runs out in this step lands the robot in the same step.
    if (isZero(stick) || c.liveJets() < 1 || c.fuel <= 0.f) land(c);
    if (time >= maxTIme) {
        time = 0;
        // Flipping the sign swaps the legs: with 20, leg 1 goes from +20 to -20 degrees off the
        // chest and leg 2 the other way.
        rotLeg = -rotLeg;
    }
}

void flyBot::hoverFlight(RobotController& c) {
    const float dt = eng::Time::fixedDeltaTime();
    const eng::Vec2 stick = c.getDirection();
    c.angleJambe1 = c.hjJambe1 ? c.hjJambe1->jointAngle() : 0.f;
    c.angleJambe2 = c.hjJambe2 ? c.hjJambe2->jointAngle() : 0.f;

    // The chest turns toward the stick; pelvis, legs and feet take its rotation, legs spread.
    eng::RigidBody2D* chest = c.getCorps();
    eng::RigidBody2D* pelvis = c.getBassin();
    if (chest) {
        dirCorp = chest->up();
        // Closes only a share of the angle per step: 90 degrees off, with a step of 0.02 s and a
        // counterBalance of 5, turns it by 9 degrees.
        const float rotation = chest->rotation() + eng::Mathf::SignedAngle(dirCorp, stick) * dt * counterBalance;
        chest->MoveRotation(rotation);
        // The lower body gets the newly computed angle rather than the chest's present one, so all
        // of them aim at the same pose.
        setRotation(pelvis, rotation);
        setRotation(c.getLeg1(), rotation + rotLeg);
        setRotation(c.getLeg2(), rotation - rotLeg);
        setRotation(c.getFoot1(), rotation + rotLeg);
        setRotation(c.getFoot2(), rotation - rotLeg);
    }

    add = stick.y > ClimbStick ? ClimbBoost : 1.f;
    // The pose above is kept up without fuel; only the pushes depend on it.
    if (c.fuel > 0.f) {
        const HoverPushes p = hoverPushes(stick, c.flySpeed, speedRatio, add, c.num1Finger <= 0 && c.num2Finger <= 0);
        push(chest, p.chest);
        push(pelvis, p.pelvis);
        if (p.foot.x != 0.f || p.foot.y != 0.f) {
            push(c.getFoot1(), p.foot);
            push(c.getFoot2(), p.foot);
        }
        assistPelvis(pelvis, stick);
    }
    // Clears the ankle values that a dive may have left behind.
    c.jmPied1 = c.jmPied2 = {0.f, 0.f};
}

void flyBot::diveFlight(RobotController& c) {
    const float dt = eng::Time::fixedDeltaTime();
    const eng::Vec2 stick = c.getDirection();
    eng::RigidBody2D* chest = c.getCorps();
    if (chest) {
        // The target leans with the stick but keeps an upward part: a full stick to the right aims
        // at (1, 1), 45 degrees from upright. An error of 50 degrees is cut to 30, so with a 0.02
        // s step and a gain of 1 the chest turns 0.6 degrees.
        const float a = eng::Mathf::SignedAngle(chest->up(), {stick.x, 1.f});
        turn(chest, eng::Mathf::Clamp(a, -DiveMaxTurn, DiveMaxTurn) * dt * c.equilforce);
    }
    if (stick.x != 0.f) {
        if (stick.x < 0.f) {
            // The two sides mirror each other: the foot that gets 90 degrees one way gets 5 the
            // other, with the sign reversed.
            c.jmPied1 = {-DiveFarAnkle, -DiveFarAnkle};
            c.jmPied2 = {-DiveNearAnkle, -DiveNearAnkle};
        } else {
            c.jmPied1 = {DiveNearAnkle, DiveNearAnkle};
            c.jmPied2 = {DiveFarAnkle, DiveFarAnkle};
        }
        moveMember(DiveLimbRate, c.jambe2.get(), c.hjJambe2.get());
        // The first leg swings against the second, while both feet turn the same way.
        moveMember(-DiveLimbRate, c.jambe1.get(), c.hjJambe1.get());
        moveMember(DiveLimbRate, c.pied2.get(), c.hjPied2.get());
        moveMember(DiveLimbRate, c.pied1.get(), c.hjPied1.get());
    }
    add = 1.f;
    const eng::Vec2 thrust = stick * (c.flySpeed * speedRatio);
    push(chest, thrust);
    // Pushed twice, which gives the pelvis double the chest's thrust as in a hover; the climb
    // boost and the pelvis assist are left out here.
    push(c.getBassin(), thrust);
    push(c.getBassin(), thrust);
}

}  // namespace robot
