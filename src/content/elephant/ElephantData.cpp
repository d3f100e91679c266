#include "content/elephant/ElephantData.h"

namespace content::ElephantData {

std::shared_ptr<const body::EQUIL_DATA> equil() {
    static const auto data = [] {
        auto d = std::make_shared<body::EQUIL_DATA>();
        d->typeStand = body::StandType::quadripede;
        d->equilForce = 10.f;
        d->applyOnVentre = true;
        d->upwardRatio = 0.3f;
        d->limitBalanceForce = 30.f;
        // Level even with the stick held down, so the jet lifts it on its feet.
        d->yDirLimit = -1.1f;
        return d;
    }();
    return data;
}

std::shared_ptr<const body::WALK_DATA> walk() {
    static const auto data = [] {
        auto d = std::make_shared<body::WALK_DATA>();
        // The thighs hang a quarter turn from the belly, whose up axis points the way the
        // elephant faces; turning round swings them to the other side of it.
        d->startAngleCuisse = 90.f;
        d->timeCycle = 40;
        d->hasTip = true;
        d->jumpTime = 20.f;
        d->jumpForce = 30.f;
        d->angleMinStandCuisse = -5.f;
        d->angleMaxStandCuisse = 5.f;
        d->angleMinStandJambe = 0.f;
        d->angleMaxStandJambe = 5.f;
        d->angleMinKneelCuisse = -25.f;
        d->angleMaxKneelCuisse = -10.f;
        d->angleMinKneelJambe = 30.f;
        d->angleMaxKneelJambe = 50.f;
        d->angleMinRunCuisse = -25.f;
        d->angleMaxRunCuisse = 25.f;
        d->angleMinRunJambe = 0.f;
        d->angleMaxRunJambe = 30.f;
        d->speedCuisseRun = 220.f;
        d->speedJambeRun = -260.f;
        return d;
    }();
    return data;
}

std::shared_ptr<const body::SPEED_DATA> speed() {
    static const auto data = [] {
        auto d = std::make_shared<body::SPEED_DATA>();
        d->speedWalk = 0.35f;
        d->maxSpeed = 4.5f;
        d->groundForce = 1.5f;
        d->timePush = 5;
        d->legPos = body::LegPushPart::pushVentre;
        return d;
    }();
    return data;
}

}  // namespace content::ElephantData
