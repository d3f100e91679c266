#include "characters/kaiju/VorgaxCont.h"

#include <algorithm>

#include "body/partRobot.h"
#include "body/parts.h"
#include "characters/common/blockLoss.h"
#include "characters/kaiju/VorgaxFoot.h"
#include "characters/kaiju/vorgaxLife.h"
#include "core/ROBOT_COLOR.h"
#include "engine/math/Mathf.h"
#include "engine/object/GameObject.h"
#include "engine/physics/HingeJoint2D.h"
#include "engine/physics/RigidBody2D.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"

namespace characters {

namespace {

std::vector<int> jetBlocks() { return {VorgaxCont::JetBlocks[0], VorgaxCont::JetBlocks[1], VorgaxCont::JetBlocks[2]}; }
std::vector<int> fingerBlocks() {
    return {VorgaxCont::FingerBlocks[0], VorgaxCont::FingerBlocks[1], VorgaxCont::FingerBlocks[2]};
}

}  // namespace

// ---- Contract ------------------------------------------------------------------------------------

body::partRobot* VorgaxCont::getHandPart(int hand) {
    if (hand < 0 || hand > 1) return nullptr;
    return handPart[static_cast<size_t>(hand)].get();
}

core::ROBOTLIFE_CLASS* VorgaxCont::getRobotLife() { return rl.get(); }

void VorgaxCont::increaseBootsSpLayer(int a, int b) {
    // The gauges sit on the feet: back and bar just above the foot's own band.
    for (size_t i = 0; i < fuelBar.size(); ++i) {
        const int order = i < 3 ? a : b;
        if (eng::render::SpriteRenderer* back = fuelBarBack[i].get()) back->setSortingOrder(order + 1);
        if (eng::render::SpriteRenderer* bar = fuelBar[i].get()) bar->setSortingOrder(order + 2);
    }
}

// ---- Start ---------------------------------------------------------------------------------------

void VorgaxCont::Start() {
    cabineSpace = StartCabinSpace;
    creatureCont::Start();
}

void VorgaxCont::recordHingeLimits() {
    jmPied1 = recordOf(hjPied1.get());
    jmPied2 = recordOf(hjPied2.get());
    hmJambe1 = recordOf(hjJambe1.get());
    hmJambe2 = recordOf(hjJambe2.get());
    jm_head = recordOf(hj_head.get());
    hm_tail.clear();
    for (const auto& h : hj_tail) hm_tail.push_back(recordOf(h.get()));
    recordArmLimits();
}

void VorgaxCont::scheduleCreatureSteps() {
    Invoke("tintFuelBar", StartStepDelay, [this] { tintFuelBar(); });
    Invoke("pauseWalk", PauseWalkDelay, [this] { pauseWalk(); });
}

void VorgaxCont::scaleForDifficulty(float factor) {
    speed *= factor;
    flySpeed *= factor;
    force *= factor;
    forceDir *= factor;
    for (auto& f : foot)
        if (VorgaxFoot* ft = f.get()) ft->speedWalk *= factor;
}

void VorgaxCont::recordFullValues() {
    MaxFlySpeed = flySpeed;
    maxFuel = MAX_FUEL = fuel;
}

void VorgaxCont::tintFuelBar() {
    const core::ROBOT_COLOR* c = rl ? rl->getRobotColor() : nullptr;
    if (!c) return;
    colFuelBar[1] = eng::Color{c->pied.r, c->pied.g, c->pied.b, 1.f};
}

void VorgaxCont::pauseWalk() {
    if (!stateScript.empty())
        if (eng::Component* walk = stateScript[0].get()) walk->setEnabled(false);
}

void VorgaxCont::releaseBodies() {
    if (eng::RigidBody2D* pelvis = bassin.get()) pelvis->setConstraints(eng::Constraints2D::None);
    for (eng::RigidBody2D* f : {pied1.get(), pied2.get()})
        if (f) f->setBodyType(eng::BodyType2D::Dynamic);
    if (!stateScript.empty())
        if (eng::Component* walk = stateScript[0].get()) walk->setEnabled(true);
    attachJetsToBlocks();
}

void VorgaxCont::attachJetsToBlocks() {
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

void VorgaxCont::FixedUpdate() {
    if (stun > 0) --stun;
    protocolStep();
    if (HAND) steerArms();
    setLimits();
}

void VorgaxCont::setLimits() {
    applyRecord(hjPied1.get(), jmPied1);
    applyRecord(hjPied2.get(), jmPied2);
    applyRecord(hjJambe1.get(), hmJambe1);
    applyRecord(hjJambe2.get(), hmJambe2);
    applyRecord(hj_head.get(), jm_head);
    for (size_t i = 0; i < hj_tail.size() && i < hm_tail.size(); ++i) applyRecord(hj_tail[i].get(), hm_tail[i]);
}

// ---- Jets and gauges -----------------------------------------------------------------------------

void VorgaxCont::setPropulsor(bool on) {
    for (auto& p : propulsor) {
        eng::render::ParticleSystem* flame = p.get();
        if (!flame) continue;
        if (on) flame->Play();
        else flame->Stop();
    }
}

void VorgaxCont::setFuelBar() {
    const float ratio = maxFuel > 0.f ? fuel / maxFuel : 0.f;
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

void VorgaxCont::disablePropulsor(int i) {
    if (i < 0 || i >= static_cast<int>(propulsor.size())) return;
    const size_t k = static_cast<size_t>(i);
    if (eng::render::ParticleSystem* flame = propulsor[k].get()) {
        flame->Stop();
        flame->gameObject().SetActive(false);
    }
    if (eng::render::SpriteRenderer* bar = fuelBar[k].get()) bar->setEnabled(false);
    if (eng::render::SpriteRenderer* back = fuelBarBack[k].get()) back->setEnabled(false);
}

void VorgaxCont::setDecalFacing() {
    eng::RigidBody2D* h = tete.get();
    if (!h) return;
    const eng::Vec2 up = h->up();
    bool right;
    if (up.x > 0.f && dirPlayer.x >= 0.f) right = true;
    else if (up.x < 0.f && dirPlayer.x <= 0.f) right = false;
    else return;
    const float sx = right ? 1.f : -1.f;
    if (eng::GameObject* e = eye.get()) e->transform().setLocalPosition({EyeAt.x * sx, EyeAt.y});
    for (size_t i = 0; i < pics.size(); ++i) {
        eng::render::SpriteRenderer* p = pics[i].get();
        if (!p) continue;
        p->transform().setLocalPosition({DecalAt[i].x * sx, DecalAt[i].y});
        p->setFlipY(right);
    }
}

// ---- Losses -------------------------------------------------------------------------------------

void VorgaxCont::lowerGrip(float& strength, float x) { strength = std::max(MinGripStrength, strength - x); }

void VorgaxCont::Lostfinger1() {
    num1Finger = std::max(0, num1Finger - 1);
    lowerGrip(grabHand1Strenght, FingerGripLoss);
}

void VorgaxCont::Lostfinger2() {
    num2Finger = std::max(0, num2Finger - 1);
    lowerGrip(grabHand2Strenght, FingerGripLoss);
}

void VorgaxCont::lowerStrenght1(float x) { lowerGrip(grabHand1Strenght, x); }
void VorgaxCont::lowerStrenght2(float x) { lowerGrip(grabHand2Strenght, x); }

void VorgaxCont::Lostbras1() {
    --num1Bras;
    if (handPart[0]) num1Finger = liveBlocks(handPart[0].get(), fingerBlocks());
}

void VorgaxCont::Lostbras2() {
    --num2Bras;
    if (handPart[1]) num2Finger = liveBlocks(handPart[1].get(), fingerBlocks());
}

void VorgaxCont::destroyEye() {
    --headHp;
    if (headHp <= 0)
        if (eng::GameObject* e = eye.get()) e->SetActive(false);
}

void VorgaxCont::lostBassin() {
    --numBassin;
    for (size_t i : {size_t{2}, size_t{3}})
        if (eng::render::SpriteRenderer* p = pics[i].get()) p->setEnabled(false);
    if (numBassin <= 0) lostHead();
}

void VorgaxCont::lostCabinePLace() {
    --cabineSpace;
    for (size_t i : {size_t{0}, size_t{1}})
        if (eng::render::SpriteRenderer* p = pics[i].get()) p->setEnabled(false);
    if (cabineSpace <= CabinDeathAt) lostHead();
    // An emptied cabin no longer steadies the pelvis.
    eng::RigidBody2D* chest = corps.get();
    const body::partRobot* cabin = chest ? chest->GetComponent<body::partRobot>() : nullptr;
    const bool empty = chest && (chest->transform().childCount() == 0 || (cabin && cabin->initialised() && cabin->liveBlockCount() == 0));
    if (empty)
        if (eng::RigidBody2D* pelvis = bassin.get()) pelvis->setAngularDrag(EmptyCabinPelvisDamping);
}

void VorgaxCont::destroySit() {
    sits -= SeatsPerLoss;
    if (sits <= 0) lostHead();
}

void VorgaxCont::propulsor1Destroid() {
    --propulsor1;
    flySpeed = eng::Mathf::Clamp(flySpeed - PropulsorThrustLoss, 0.f, MaxThrust);
    maxFuel -= PropulsorFuelLoss;
}

void VorgaxCont::propulsor2Destroid() {
    --propulsor2;
    flySpeed = eng::Mathf::Clamp(flySpeed - PropulsorThrustLoss, 0.f, MaxThrust);
    maxFuel -= PropulsorFuelLoss;
}

void VorgaxCont::recountJets() {
    propulsor1 = liveBlocks(footPart[0].get(), jetBlocks());
    propulsor2 = liveBlocks(footPart[1].get(), jetBlocks());
}

void VorgaxCont::piedDestroid() {
    --numPied;
    force -= FootForceLoss;
    recountJets();
    const float k = static_cast<float>(propulsor1 + propulsor2) / static_cast<float>(2 * JetsPerFoot);
    maxFuel = MAX_FUEL * (0.5f + 0.5f * k);
    flySpeed = MaxFlySpeed * (0.5f + 0.5f * k);
    if (numPied <= 0) loseFooting(bassinPart.get(), FreeFootGroundResistance);
}

void VorgaxCont::stunEffect(float x) { stun = eng::Mathf::RoundToInt(eng::Mathf::Clamp(x, static_cast<float>(MinStun), static_cast<float>(MaxStun))); }

// ---- Punch readiness and death ----------------------------------------------------------------------

void VorgaxCont::onDeath() {
    creatureCont::onDeath();
    setPropulsor(false);
}

void VorgaxCont::goLimp() {
    hmJambe1 = hmJambe2 = {-LimpLeg, LimpLeg};
    jmPied1 = jmPied2 = {-LimpFoot, LimpFoot};
    setLimits();
}

}  // namespace characters
