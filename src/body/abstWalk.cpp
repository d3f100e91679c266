/*
 * Each physics step picks one pose for a pair of legs from the stick and the ground state, writes
 * that pose's angle windows to the leg joints, then turns the limb bodies inside them. The windows
 * have to go in before the limbs are driven, because moveMember reads them back from the joint to
 * decide whether a limb may still turn. The poses share cycleStep: it advances only while running,
 * and its half of timeCycle sets the swing sense of run, kneel and air. Gliding and jumping add
 * forces to bodies obtained from the fighter, alongside the pose.
 */
#include "body/abstWalk.h"

#include <algorithm>
#include <cmath>

#include "core/ROBOTCONT_CLASS.h"
#include "engine/math/Mathf.h"
#include "engine/object/Time.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/RigidBody2D.h"

namespace body {

namespace {

eng::JointAngleLimits2D sorted(float a, float b) { return {std::min(a, b), std::max(a, b)}; }

// A facing of exactly 0 counts as right, so a centred stick still gives a sign and not a zero
// speed.
float facingSign(float facing) { return facing < 0.f ? -1.f : 1.f; }

}  // namespace

// Windows are stored for facing right. Facing left swaps and negates the ends, and the start angle
// changes sign with them. Thigh ends of -10 and 40 with a start angle of 10 give -20 to 30 facing
// right and -30 to 20 facing left, an exact mirror. The shins get no start-angle shift.
abstWalk::LegLimits abstWalk::poseLimits(const WALK_DATA& data, Pose pose, float facing) {
    float cMin = 0.f, cMax = 0.f, jMin = 0.f, jMax = 0.f;
    bool negateBack = false;
    switch (pose) {
        case Pose::stand:
            cMin = data.angleMinStandCuisse, cMax = data.angleMaxStandCuisse;
            jMin = data.angleMinStandJambe, jMax = data.angleMaxStandJambe;
            break;
        case Pose::kneel:
            cMin = data.angleMinKneelCuisse, cMax = data.angleMaxKneelCuisse;
            jMin = data.angleMinKneelJambe, jMax = data.angleMaxKneelJambe;
            negateBack = data.cuisseImmobile;
            break;
        case Pose::run:
            cMin = data.angleMinRunCuisse, cMax = data.angleMaxRunCuisse;
            jMin = data.angleMinRunJambe, jMax = data.angleMaxRunJambe;
            negateBack = data.cuisseImmobile;
            break;
        case Pose::air:
            cMin = data.angleMinAirCuisse, cMax = data.angleMaxAirCuisse;
            jMin = data.angleMinAirJambe, jMax = data.angleMaxAirJambe;
            break;
    }
    const float s = facingSign(facing);
    if (s < 0.f) {
        std::swap(cMin, cMax);
        cMin = -cMin, cMax = -cMax;
        std::swap(jMin, jMax);
        jMin = -jMin, jMax = -jMax;
    }
    const float shift = -s * data.startAngleCuisse;
    LegLimits l;
    l.cuisse = l.cuisseBack = sorted(cMin + shift, cMax + shift);
    l.jambe = sorted(jMin, jMax);
    // Negating reverses the ends: 10 and 50 become -10 and -50, and sorting makes that -50 to -10.
    l.jambeBack = negateBack ? sorted(-jMin, -jMax) : l.jambe;
    return l;
}

abstWalk::LegLimits abstWalk::startLimits(const WALK_DATA& data, float chestX) {
    LegLimits l;
    if (chestX < 0.f) {
        l.cuisse = sorted(data.angleMinStandCuisse - data.startAngleCuisse, data.angleMaxStandCuisse - data.startAngleCuisse);
        l.jambe = sorted(data.angleMinStandJambe, data.angleMaxStandJambe);
    } else {
        // Not the mirror of the left side: the window is centred on the start angle and as wide
        // as twice the upper stand limit.
        l.cuisse = sorted(data.startAngleCuisse - data.angleMaxStandCuisse, data.startAngleCuisse + data.angleMaxStandCuisse);
        l.jambe = sorted(-data.angleMaxStandJambe, -data.angleMinStandJambe);
    }
    l.cuisseBack = l.cuisse;
    l.jambeBack = l.jambe;
    return l;
}

bool abstWalk::limbTurns(float speed, float angle, eng::JointAngleLimits2D limits) {
    // A positive speed lowers the joint angle (the joint's own body turns counter-clockwise).
    if (speed > 0.f) return angle > limits.min + LimitMargin;
    // With a window of -30 to 30, a positive speed turns the limb while its angle is above -25, a
    // negative one while it is below 25. A limb beyond the opposite limit can therefore still turn
    // back in.
    return angle < limits.max - LimitMargin;
}

eng::Vec2 abstWalk::glideForce(const WALK_DATA& data, eng::Vec2 d, float F, float m, float hp) {
    const float yk = d.y < 0.f ? data.yForceMinusRatio : data.yForceRaio;
    // The vertical term carries yForceRaio a second time, as the law is written.
    return eng::Vec2{F * d.x * m * data.xForceRatio, F * d.y * yk * data.yForceRaio} * hp;
}

void abstWalk::setLimits(eng::HingeJoint2D* joint, float a, float b) {
    if (joint) joint->setLimits(std::min(a, b), std::max(a, b));
}

void abstWalk::apply(const LegLimits& l) {
    setLimits(cuisse.get(), l.cuisse.min, l.cuisse.max);
    setLimits(cuisseBack.get(), l.cuisseBack.min, l.cuisseBack.max);
    setLimits(jambe.get(), l.jambe.min, l.jambe.max);
    setLimits(jambeBack.get(), l.jambeBack.min, l.jambeBack.max);
}

void abstWalk::Start() {
    setStandLimits();
    if (WD && WD->hasTip) {
        // A window of zero width holds the tip at its joint's zero angle.
        setLimits(tip.get(), 0.f, 0.f);
        setLimits(tipBack.get(), 0.f, 0.f);
    }
}

void abstWalk::setStandLimits() {
    core::ROBOTCONT_CLASS* fighter = rc.get();
    eng::RigidBody2D* chest = fighter ? fighter->getCorps() : nullptr;
    if (!WD || !chest) return;
    apply(startLimits(*WD, chest->position().x));
}

// The speed is in degrees per second: 100 at a 0.02 s step asks for 2 degrees. A limb that has
// reached its margin has its spin cleared, so it does not coast on into the limit.
void abstWalk::moveMember(float speed, eng::RigidBody2D* body, eng::HingeJoint2D* joint) {
    if (!body || !joint) return;
    if (limbTurns(speed, joint->jointAngle(), joint->limits()))
        body->MoveRotation(body->rotation() + speed * eng::Time::fixedDeltaTime());
    else
        body->setAngularVelocity(0.f);
}

// The halving is an integer one: a timeCycle of 5 makes steps 0 and 1 the first half. Kneeling and
// airborne legs do not alternate by themselves, since those poses leave cycleStep alone.
bool abstWalk::firstHalf() const { return WD && cycleStep < WD->timeCycle / 2; }

void abstWalk::drive(float c, float cb, float j, float jb) {
    moveMember(c, rbCuisse.get(), cuisse.get());
    moveMember(cb, rbCuisseBack.get(), cuisseBack.get());
    moveMember(j, rbJambe.get(), jambe.get());
    moveMember(jb, rbJambeBack.get(), jambeBack.get());
}

void abstWalk::FixedUpdate() {
    core::ROBOTCONT_CLASS* fighter = rc.get();
    if (!fighter || !fighter->isAlive()) {
        setEnabled(false);
        return;
    }
    const WALK_DATA* data = WD.get();
    if (!data) return;
    // The wrap comes before the increment below, so with timeCycle 10 a running leg pair sees 1 to
    // 10: 1 to 4 are the first half, 5 to 10 the second.
    if (cycleStep >= data->timeCycle) cycleStep = 0;
    const eng::Vec2 d = fighter->getDirection();
    const float a = fighter->getDirPower().x;
    const bool grounded = fighter->getGroundTime();
    if (!grounded || (data->PlanOnLowY && d.y < data->yDirLimit)) glide(d);
    else isPlanning = false;
    // Without groundMovementOnAir an airborne step ends here, after the glide; timejump keeps its
    // value meanwhile.
    if (!grounded && !data->groundMovementOnAir) {
        airPose(a);
        return;
    }
    if (d.y > data->jumpDirY) {
        // Only grounded steps count, and lowering the stick clears the count. With jumpTime 3, the
        // third counted step jumps and restarts from 0.
        if (fighter->getGroundTime()) ++timejump;
        if (static_cast<float>(timejump) >= data->jumpTime) {
            timejump = 0;
            jump();
        }
    } else {
        timejump = 0;
    }
    // Down wins over sideways: at or below yDirLimit the legs do not run, even if the data has no
    // kneeling pose and kneelPose returns at once.
    if (d.y <= data->yDirLimit) {
        kneelPose(a);
    } else if (d.x != 0.f) {
        ++cycleStep;
        runPose(d.x);
    } else {
        standPose(a);
    }
}

void abstWalk::standPose(float facing) {
    core::ROBOTCONT_CLASS* fighter = rc.get();
    if (!WD || !fighter) return;
    const eng::Vec2 d = fighter->getDirection();
    // A purely vertical stick leaves windows and limbs as the last pose set them.
    if (d.x == 0.f && d.y != 0.f) return;
    apply(poseLimits(*WD, Pose::stand, facing));
    if (WD->speedCuisseStand == 0.f && WD->speedJambeStand == 0.f) return;
    const float s = facingSign(facing);
    const float c = s * WD->speedCuisseStand;
    drive(c, WD->inverseCuisseStand ? c : -c, -s * WD->speedJambeStand, s * WD->speedJambeStand);
}

void abstWalk::kneelPose(float facing) {
    if (!WD || !WD->hasKneelingPos) return;
    state = WalkState::kneel;
    apply(poseLimits(*WD, Pose::kneel, facing));
    const float s = (firstHalf() ? 1.f : -1.f) * facingSign(facing);
    drive(s * WD->speedCuisseKneel, -s * WD->speedCuisseKneel, -s * WD->speedJambeKneel, s * WD->speedJambeKneel);
}

void abstWalk::airPose(float facing) {
    if (!WD || !WD->hasAirPos) return;
    state = WalkState::air;
    apply(poseLimits(*WD, Pose::air, facing));
    if (WD->speedCuisseAir == 0.f && WD->speedJambeAir == 0.f) return;
    const float s = (firstHalf() ? 1.f : -1.f) * facingSign(facing);
    drive(s * WD->speedCuisseAir, -s * WD->speedCuisseAir, -s * WD->speedJambeAir, s * WD->speedJambeAir);
}

void abstWalk::runPose(float facing) {
    if (!WD) return;
    state = WalkState::run;
    apply(poseLimits(*WD, Pose::run, facing));
    const float s = facingSign(facing);
    const float c = s * WD->speedCuisseRun;
    const float j = s * WD->speedJambeRun;
    if (firstHalf()) {
        // With cuisseImmobile the thigh speeds here become -c and c, the same as in the second
        // half, so the thighs keep pressing one way and only the shins swing back and forth.
        const float k = WD->cuisseImmobile ? -1.f : 1.f;
        drive(k * c, -k * c, -j, j);
    } else {
        drive(-c, c, j, -j);
    }
}

void abstWalk::glide(eng::Vec2 d) {
    core::ROBOTCONT_CLASS* fighter = rc.get();
    if (!WD || !fighter) return;
    eng::RigidBody2D* pelvis = fighter->getBassin();
    const bool moving = pelvis && std::fabs(pelvis->velocity().y) >= GlideVerticalSpeed;
    // This gates only the sideways part of the force; the vertical part acts at any pelvis speed.
    const float m = moving || WD->canAlwaysPlan ? 1.f : 0.f;
    // Squared, so a fighter at half health glides with a quarter of the force.
    const float hp = fighter->getRatioHp() * fighter->getRatioHp();
    isPlanning = true;
    auto push = [&](eng::RigidBody2D* body, float F) {
        if (body) body->AddForce(glideForce(*WD, d, F, m, hp));
    };
    push(fighter->getHead(), WD->headForce);
    push(fighter->getCorps(), WD->corpsForce);
    push(fighter->getVentre(), WD->ventreForce);
    push(fighter->getBassin(), WD->bassinForce);
    push(fighter->getMain1(), WD->handForce);
    push(fighter->getMain2(), WD->handForce);
    push(fighter->getFoot1(), WD->legForce);
    push(fighter->getFoot2(), WD->legForce);
    // The feet are pushed a second time, so each receives legForce and footForce together.
    push(fighter->getFoot1(), WD->footForce);
    push(fighter->getFoot2(), WD->footForce);
}

void abstWalk::jump() {
    core::ROBOTCONT_CLASS* fighter = rc.get();
    if (!WD || !fighter) return;
    // Read before the impulses below, so it tests the motion the head already had.
    if (eng::RigidBody2D* head = fighter->getHead(); head && head->velocity().y > 0.f) fighter->setGroundTime(0);
    const eng::Vec2 impulse = fighter->getDirPower() * WD->jumpForce;
    // Each of these bodies gets the full impulse, not a share of it.
    for (eng::RigidBody2D* b : {fighter->getBassin(), fighter->getVentre(), fighter->getCorps()})
        if (b) b->AddForce(impulse, eng::ForceMode2D::Impulse);
}

bool abstWalk::groundCheck(eng::Vec2 origin, eng::Vec2 direction, float length) {
    // The direction is not normalised here, so the line's reach is length times its magnitude.
    return static_cast<bool>(eng::Physics2D::Linecast(origin, origin + direction * length, groundMask));
}

}  // namespace body
