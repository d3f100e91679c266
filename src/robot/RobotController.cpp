#include "robot/RobotController.h"

#include <algorithm>

#include "body/partRobot.h"
#include "body/parts.h"
#include "characters/common/blockLoss.h"
#include "core/GAME_STATE.h"
#include "core/ROBOT_COLOR.h"
#include "engine/math/Mathf.h"
#include "engine/object/GameObject.h"
#include "engine/physics/HingeJoint2D.h"
#include "engine/physics/RigidBody2D.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "robot/pied.h"
#include "robot/robotLife.h"

namespace robot {

using characters::applyRecord;
using characters::recordOf;

namespace {

std::vector<int> jetBlocks() {
    return {RobotController::JetBlocks[0], RobotController::JetBlocks[1], RobotController::JetBlocks[2]};
}
std::vector<int> fingerBlocks() {
    return {RobotController::FingerBlocks[0], RobotController::FingerBlocks[1], RobotController::FingerBlocks[2]};
}

}  // namespace

RobotController::RobotController() {
    protocol.strikeTime = PunchTime;
    protocol.rearmTime = RearmTime;
    protocol.death = DeathForm::head;
    protocol.strikeCarrier = StrikeCarrier::chest;
}

// ---- Contract ------------------------------------------------------------------------------------

body::partRobot* RobotController::getHandPart(int hand) {
    if (hand < 0 || hand > 1) return nullptr;
    return handPart[static_cast<size_t>(hand)].get();
}

core::ROBOTLIFE_CLASS* RobotController::getRobotLife() { return rl.get(); }

void RobotController::increaseBootsSpLayer(int a, int b) {
    for (size_t i = 0; i < fuelBar.size(); ++i) {
        const int order = i < 3 ? a : b;
        if (eng::render::SpriteRenderer* back = fuelBarBack[i].get()) back->setSortingOrder(order);
        if (eng::render::SpriteRenderer* bar = fuelBar[i].get()) bar->setSortingOrder(order);
    }
}

// ---- Start ---------------------------------------------------------------------------------------

void RobotController::recordHingeLimits() {
    jmPied1 = recordOf(hjPied1.get());
    jmPied2 = recordOf(hjPied2.get());
    hmJambe1 = recordOf(hjJambe1.get());
    hmJambe2 = recordOf(hjJambe2.get());
    recordArmLimits();
}

void RobotController::scheduleCreatureSteps() {
    Invoke("tintFuelBar", TintDelay, [this] { tintFuelBar(); });
    cabineSpace = StartCabinSpace;
    // Both scripts wait for the release.
    for (auto& s : stateScript)
        if (eng::Component* c = s.get()) c->setEnabled(false);
}

void RobotController::scaleForDifficulty(float factor) {
    speed *= factor;
    flySpeed *= factor;
    force *= factor;
    forceDir *= factor;
    for (auto& f : foot)
        if (pied* p = f.get()) p->speedWalk *= factor;
}

void RobotController::recordFullValues() {
    MaxFlySpeed = flySpeed;
    maxFuel = MAX_FUEL = fuel;
}

void RobotController::tintFuelBar() {
    const core::ROBOT_COLOR* c = rl ? rl->getRobotColor() : nullptr;
    if (!c) return;
    colFuelBar[1] = eng::Color{c->pied.r, c->pied.g, c->pied.b, 1.f};
}

void RobotController::releaseBodies() {
    if (eng::RigidBody2D* pelvis = bassin.get()) pelvis->setConstraints(eng::Constraints2D::None);
    for (eng::RigidBody2D* f : {pied1.get(), pied2.get()})
        if (f) f->setBodyType(eng::BodyType2D::Dynamic);
    if (!stateScript.empty())
        if (eng::Component* walk = stateScript[0].get()) walk->setEnabled(true);
    attachJetsToBlocks();
}

void RobotController::attachJetsToBlocks() {
    for (size_t i = 0; i < propulsor.size(); ++i) {
        body::partRobot* part = footPart[i < 3 ? 0 : 1].get();
        const size_t block = static_cast<size_t>(JetBlocks[i % 3]);
        if (!part || block >= part->bloc.size()) continue;
        body::parts* b = part->bloc[block].get();
        if (!b || !b->connected) continue;
        eng::Transform* to = &b->transform();
        if (eng::render::SpriteRenderer* back = fuelBarBack[i].get()) back->transform().SetParent(to, true);
        if (eng::render::ParticleSystem* flame = propulsor[i].get()) flame->transform().SetParent(to, true);
    }
}

// ---- Physics step --------------------------------------------------------------------------------

void RobotController::FixedUpdate() {
    if (stun > 0) --stun;
    protocolStep();
    if (HAND) steerArms();
    setLimits();
}

void RobotController::setLimits() {
    applyRecord(hjPied1.get(), jmPied1);
    applyRecord(hjPied2.get(), jmPied2);
    applyRecord(hjJambe1.get(), hmJambe1);
    applyRecord(hjJambe2.get(), hmJambe2);
}

// ---- Punch ---------------------------------------------------------------------------------------

void RobotController::startStrike() {
    armedCreatureCont::startStrike();
    if (eng::RigidBody2D* pelvis = bassin.get()) posPunch = pelvis->position();
}

// ---- Jets and gauges -----------------------------------------------------------------------------

void RobotController::setPropulsor(bool on) {
    for (auto& p : propulsor) {
        eng::render::ParticleSystem* flame = p.get();
        if (!flame) continue;
        if (on) flame->Play();
        else flame->Stop();
    }
}

void RobotController::setFuelBar() {
    // A capacity gone to nothing shows empty gauges.
    const float ratio = maxFuel > 0.f ? eng::Mathf::Clamp(fuel / maxFuel, 0.f, 1.f) : 0.f;
    const eng::Color& colour = fuel < LIMIT_FUEL ? colFuelBar[0] : colFuelBar[1];
    for (auto& b : fuelBar) {
        eng::render::SpriteRenderer* bar = b.get();
        if (!bar) continue;
        eng::Transform& t = bar->transform();
        t.setLocalScale({t.localScale().x, ratio});
        t.setLocalPosition({t.localPosition().x, GaugeHeight * ratio - GaugeHeight});
        bar->setColor(colour);
    }
}

void RobotController::disablePropulsor(int i) {
    if (i < 0 || i >= Jets) return;
    const size_t k = static_cast<size_t>(i);
    if (eng::render::ParticleSystem* flame = propulsor[k].get()) {
        flame->Stop();
        flame->gameObject().SetActive(false);
    }
    if (eng::render::SpriteRenderer* bar = fuelBar[k].get()) bar->gameObject().SetActive(false);
    if (eng::render::SpriteRenderer* back = fuelBarBack[k].get()) back->gameObject().SetActive(false);
}

// ---- Losses -------------------------------------------------------------------------------------

void RobotController::lostCabinePLace() {
    --cabineSpace;
    if (cabineSpace <= CabinDeathAt) lostHead();
    eng::RigidBody2D* chest = corps.get();
    if (chest && chest->transform().childCount() == 0)
        if (eng::RigidBody2D* pelvis = bassin.get()) pelvis->setAngularDrag(EmptyCabinPelvisDamping);
}

void RobotController::destroySit() {
    sits -= SeatsPerLoss;
    if (sits <= 0) lostHead();
}

void RobotController::lostBassin() {
    --numBassin;
    if (numBassin <= 0) lostHead();
}

void RobotController::piedDestroid() {
    --numPied;
    propulsor1 = characters::liveBlocks(footPart[0].get(), jetBlocks());
    propulsor2 = characters::liveBlocks(footPart[1].get(), jetBlocks());
    const float a = 0.5f + 0.5f * static_cast<float>(propulsor1 + propulsor2) / static_cast<float>(Jets);
    maxFuel = MAX_FUEL * a;
    flySpeed = MaxFlySpeed * a;
    const bool handMove = core::GAME_STATE::instance ? core::GAME_STATE::instance->HAND_MOVE : true;
    if (numPied <= 0 && handMove) {
        loseFooting(bassinPart.get(), CrawlGroundResistance);
        equilforce = CrawlBalance;
    }
}

void RobotController::propulsor1Destroid() {
    --propulsor1;
    flySpeed = eng::Mathf::Clamp(flySpeed - JetThrustLoss, 0.f, MaxThrust);
    maxFuel = std::max(0.f, maxFuel - JetFuelLoss);
}

void RobotController::propulsor2Destroid() {
    --propulsor2;
    flySpeed = eng::Mathf::Clamp(flySpeed - JetThrustLoss, 0.f, MaxThrust);
    maxFuel = std::max(0.f, maxFuel - JetFuelLoss);
}

void RobotController::lostArm(int hand) {
    int& arms = hand == 0 ? num1Bras : num2Bras;
    int& fingers = hand == 0 ? num1Finger : num2Finger;
    --arms;
    // Recounted from the hand's finger blocks; a hand that is gone holds nothing.
    fingers = characters::liveBlocks(handPart[static_cast<size_t>(hand)].get(), fingerBlocks());
}

void RobotController::Lostbras1() { lostArm(0); }
void RobotController::Lostbras2() { lostArm(1); }

void RobotController::lowerGrip(float& strength, float x) { strength = std::max(MinGripStrength, strength - x); }

void RobotController::Lostfinger1() {
    --num1Finger;
    lowerGrip(grabHand1Strenght, FingerGripLoss);
}

void RobotController::Lostfinger2() {
    --num2Finger;
    lowerGrip(grabHand2Strenght, FingerGripLoss);
}

void RobotController::lowerStrenght1(float x) { lowerGrip(grabHand1Strenght, x); }
void RobotController::lowerStrenght2(float x) { lowerGrip(grabHand2Strenght, x); }

void RobotController::stunEffect(float x) { stun = static_cast<int>(eng::Mathf::Clamp(x, MinStun, MaxStun)); }

// ---- Death ---------------------------------------------------------------------------------------

void RobotController::onDeath() {
    armedCreatureCont::onDeath();
    setPropulsor(false);
}

void RobotController::goLimp() {
    hmJambe1 = hmJambe2 = {-LimpHip, LimpHip};
    jmPied1 = jmPied2 = {-LimpAnkle, LimpAnkle};
    setLimits();
}

}  // namespace robot
