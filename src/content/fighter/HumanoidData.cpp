/*
 * Keeps one read-only tuning record of each kind for the humanoid. A record is built on the first
 * call of its method and kept in a function-local static, so later calls hand out the same object
 * and fighters share it. buildHumanoid gives these records to the ragdoll assembler, except the
 * chest's balance, which goes to a second balance component on the root.
 */
#include "content/fighter/HumanoidData.h"

namespace content {

std::shared_ptr<const body::EQUIL_DATA> HumanoidData::equil() {
    static const auto data = [] {
        auto d = std::make_shared<body::EQUIL_DATA>();
        d->typeStand = body::StandType::human;
        d->equilForce = 40.f;
        // The flag picks the part this balance holds, here the pelvis; equilChest sets
        // applyOnCorps instead, with a weaker force of 30 against 40.
        d->applyOnBassin = true;
        d->xRatioBassin = 0.f;
        return d;
    }();
    return data;
}

std::shared_ptr<const body::EQUIL_DATA> HumanoidData::equilChest() {
    static const auto data = [] {
        auto d = std::make_shared<body::EQUIL_DATA>();
        d->typeStand = body::StandType::human;
        d->equilForce = 30.f;
        d->applyOnCorps = true;
        d->xRatioCorps = 0.f;
        return d;
    }();
    return data;
}

std::shared_ptr<const body::WALK_DATA> HumanoidData::walk() {
    static const auto data = [] {
        // buildHumanoid uses this one record for both walkData and walkData2, so a change here
        // alters both.
        auto d = std::make_shared<body::WALK_DATA>();
        d->timeCycle = 40;
        d->jumpTime = 10.f;
        d->jumpForce = 35.f;
        d->angleMinStandCuisse = -4.f;
        d->angleMaxStandCuisse = 4.f;
        d->angleMinStandJambe = 0.f;
        d->angleMaxStandJambe = 4.f;
        d->angleMinKneelCuisse = -70.f;
        d->angleMaxKneelCuisse = -40.f;
        d->angleMinKneelJambe = 60.f;
        d->angleMaxKneelJambe = 100.f;
        d->angleMinRunCuisse = -35.f;
        d->angleMaxRunCuisse = 35.f;
        // Thigh and shin speeds have opposite signs, so the sign is part of the tuning, not just
        // the size.
        d->speedCuisseRun = 300.f;
        d->speedJambeRun = -400.f;
        return d;
    }();
    return data;
}

std::shared_ptr<const body::SPEED_DATA> HumanoidData::speed() {
    static const auto data = [] {
        auto d = std::make_shared<body::SPEED_DATA>();
        d->speedWalk = 0.3f;
        d->maxSpeed = 4.f;
        d->groundForce = 2.f;
        d->timePush = 5;
        d->legPos = body::LegPushPart::pushVentre;
        return d;
    }();
    return data;
}

std::shared_ptr<const body::HAND_MOVE_DATA> HumanoidData::handMove() {
    static const auto data = [] {
        auto d = std::make_shared<body::HAND_MOVE_DATA>();
        d->handForce1 = 30.f;
        return d;
    }();
    return data;
}

std::shared_ptr<const body::PUNCH_DATA> HumanoidData::punch() {
    static const auto data = [] {
        auto d = std::make_shared<body::PUNCH_DATA>();
        // A quick jab along the fist's line, pulled back at once, ready again in under a second.
        d->punchTyp = body::PunchType::basePunch;
        // Strike and return add up to 0.16 + 0.1 = 0.26, well under the 0.95 cooldown.
        d->punchDuration = 0.16f;
        d->punchReturn = 0.1f;
        d->punchCooldown = 0.95f;
        d->punchSpeed = 16.f;
        return d;
    }();
    return data;
}

}  // namespace content
