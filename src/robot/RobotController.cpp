/*
 * Adds the robot's own rules to the shared creature controller: the punch protocol, difficulty
 * scaling and the effects of lost blocks. The loss handlers count down what is left and either
 * call lostHead or weaken the robot. Losing foot blocks lowers fuel capacity and flight speed, and
 * may end in crawling.
 */
#include "robot/RobotController.h"

#include "body/partRobot.h"
#include "core/GAME_STATE.h"
#include "engine/physics/RigidBody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "robot/pied.h"
#include "robot/robotLife.h"

namespace robot {

RobotController::RobotController() {
    // The protocol is filled in at construction, so it is in place before any strike can read it.
    protocol.strikeTime = PunchTime;
    protocol.rearmTime = RearmTime;
    protocol.death = DeathForm::head;
    protocol.strikeCarrier = StrikeCarrier::chest;
}

// ---- Contract ------------------------------------------------------------------------------------

core::ROBOTLIFE_CLASS* RobotController::getRobotLife() { return rl.get(); }

void RobotController::increaseBootsSpLayer(int a, int b) {
    for (size_t i = 0; i < fuelBar.size(); ++i) {
        // Gauges are stored foot by foot: with three jets per foot, indices 0 to 2 take a and the
        // rest take b.
        const int order = i < JetsPerFoot ? a : b;
        if (eng::render::SpriteRenderer* back = fuelBarBack[i].get()) back->setSortingOrder(order);
        if (eng::render::SpriteRenderer* bar = fuelBar[i].get()) bar->setSortingOrder(order);
    }
}

// ---- Start ---------------------------------------------------------------------------------------

void RobotController::scheduleCreatureSteps() {
    Invoke("tintFuelBar", TintDelay, [this] { tintFuelBar(); });
    // Both scripts wait for the release.
    for (auto& s : stateScript)
        if (eng::Component* c = s.get()) c->setEnabled(false);
}

// Multiplies the current values, so calls compound: a factor of 1.2 applied twice gives 1.44.
void RobotController::scaleForDifficulty(float factor) {
    speed *= factor;
    flySpeed *= factor;
    force *= factor;
    forceDir *= factor;
    for (auto& f : foot)
        if (pied* p = f.get()) p->speedWalk *= factor;
}

// ---- Punch ---------------------------------------------------------------------------------------

void RobotController::startStrike() {
    armedCreatureCont::startStrike();
    if (eng::RigidBody2D* pelvis = bassin.get()) posPunch = pelvis->position();
}

// ---- Losses -------------------------------------------------------------------------------------

void RobotController::lostCabinePLace() {
    --cabineSpace;
    // The count is lowered first, so going from 5 blocks to 4 is already fatal.
    if (cabineSpace <= CabinDeathAt) lostHead();
    eng::RigidBody2D* chest = corps.get();
    // The pelvis's angular drag changes only once nothing is parented to the chest any more, which
    // is separate from the block count.
    if (chest && chest->transform().childCount() == 0)
        if (eng::RigidBody2D* pelvis = bassin.get()) pelvis->setAngularDrag(EmptyCabinPelvisDamping);
}

void RobotController::lostBassin() {
    --numBassin;
    if (numBassin <= 0) lostHead();
}

void RobotController::piedDestroid() {
    --numPied;
    recountJets();
    // Half is kept whatever happens and the other half follows the live jets: 6 of 6 gives 1, 3
    // gives 0.75, none gives 0.5. Capacity is taken from the constant MAX_FUEL, so repeated losses
    // do not compound.
    const float a = 0.5f + 0.5f * static_cast<float>(liveJets()) / static_cast<float>(Jets);
    maxFuel = MAX_FUEL * a;
    flySpeed = MaxFlySpeed * a;
    // Without a game state, hand movement counts as on, so a footless robot still goes over to
    // crawling.
    const bool handMove = core::GAME_STATE::instance ? core::GAME_STATE::instance->HAND_MOVE : true;
    if (numPied <= 0 && handMove) {
        loseFooting(bassinPart.get(), CrawlGroundResistance);
        equilforce = CrawlBalance;
    }
}

}  // namespace robot
