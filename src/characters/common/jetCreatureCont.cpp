/*
 * Keeps the fuel, thrust, grip and jet counts of a flying creature and shows them through gauges
 * and flames. Full values are recorded apart from the working ones, which the loss handlers then
 * lower. Releasing the bodies also hangs the jet visuals on the foot blocks. Gauges change only
 * when setFuelBar is called, so a loss of capacity shows at the next redraw.
 */
#include "characters/common/jetCreatureCont.h"

#include <algorithm>
#include <span>
#include <vector>

#include "body/partRobot.h"
#include "body/parts.h"
#include "characters/common/blockLoss.h"
#include "core/ROBOTLIFE_CLASS.h"
#include "core/ROBOT_COLOR.h"
#include "engine/math/Mathf.h"
#include "engine/object/GameObject.h"
#include "engine/physics/HingeJoint2D.h"
#include "engine/physics/RigidBody2D.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"

namespace characters {

namespace {

std::span<const int> jetBlocks() { return jetCreatureCont::JetBlocks; }

}  // namespace

// ---- Start ---------------------------------------------------------------------------------------

void jetCreatureCont::recordHingeLimits() {
    recordLegLimits();
    recordArmLimits();
}

// Copies the starting thrust and fuel into the reference values, so it has to run before any jet
// loss lowers flySpeed or maxFuel. The working capacity starts equal to the fuel on board.
void jetCreatureCont::recordFullValues() {
    MaxFlySpeed = flySpeed;
    maxFuel = MAX_FUEL = fuel;
}

void jetCreatureCont::tintFuelBar() {
    core::ROBOTLIFE_CLASS* life = getRobotLife();
    const core::ROBOT_COLOR* c = life ? life->getRobotColor() : nullptr;
    // Without an appearance or its colour the gauges keep the default colour set in the class.
    if (!c) return;
    colFuelBar[1] = eng::Color{c->pied.r, c->pied.g, c->pied.b, 1.f};
}

void jetCreatureCont::releaseBodies() {
    if (eng::RigidBody2D* pelvis = bassin.get()) pelvis->setConstraints(eng::Constraints2D::None);
    for (eng::RigidBody2D* f : {pied1.get(), pied2.get()})
        if (f) f->setBodyType(eng::BodyType2D::Dynamic);
    if (!stateScript.empty())
        if (eng::Component* walk = stateScript[0].get()) walk->setEnabled(true);
    attachJetsToBlocks();
}

void jetCreatureCont::attachJetsToBlocks() {
    for (size_t i = 0; i < propulsor.size(); ++i) {
        // Jets 0 to 2 belong to the first foot and 3 to 5 to the second. Jet 4, for example, gives
        // footPart[1] and JetBlocks[1], which is block 4 of that foot.
        body::partRobot* part = footPart[i < JetsPerFoot ? 0 : 1].get();
        const size_t block = static_cast<size_t>(JetBlocks[i % JetsPerFoot]);
        if (!part || block >= part->bloc.size()) continue;
        body::parts* b = part->bloc[block].get();
        // A block already broken off is passed over, so its jet visuals keep their present parent.
        if (!b || !b->connected) continue;
        eng::Transform* to = &b->transform();
        if (eng::render::SpriteRenderer* back = fuelBarBack[i].get()) back->transform().SetParent(to, true);
        if (eng::render::ParticleSystem* flame = propulsor[i].get()) flame->transform().SetParent(to, true);
    }
}

// ---- Jets and gauges -----------------------------------------------------------------------------

void jetCreatureCont::setPropulsor(bool on) {
    for (auto& p : propulsor) {
        eng::render::ParticleSystem* flame = p.get();
        if (!flame) continue;
        if (on) flame->Play();
        else flame->Stop();
    }
}

void jetCreatureCont::setFuelBar() {
    // A capacity gone to nothing shows empty gauges.
    const float ratio = maxFuel > 0.f ? eng::Mathf::Clamp(fuel / maxFuel, 0.f, 1.f) : 0.f;
    // The colour depends on the absolute fuel, not on the share of the capacity: it matches the
    // limit jetWalk tests before a take-off, though exactly LIMIT_FUEL already shows the second
    // colour.
    const eng::Color& colour = fuel < LIMIT_FUEL ? colFuelBar[0] : colFuelBar[1];
    for (auto& b : fuelBar) {
        eng::render::SpriteRenderer* bar = b.get();
        if (!bar) continue;
        eng::Transform& t = bar->transform();
        t.setLocalScale({t.localScale().x, ratio});
        // Lowers the bar by the height it lost, which keeps its bottom edge still if the sprite is
        // centred on a pivot at its base. With fuel 25 of 100 the ratio is 0.25 and y is 0.025 -
        // 0.1 = -0.075; a full bar sits at 0.
        t.setLocalPosition({t.localPosition().x, GaugeHeight * ratio - GaugeHeight});
        bar->setColor(colour);
    }
}

// Changes only what is shown; the jet counts, thrust and capacity are handled by the propulsor
// handlers and recountJets. An index outside 0 to 5 is ignored.
void jetCreatureCont::disablePropulsor(int i) {
    if (i < 0 || i >= Jets) return;
    const size_t k = static_cast<size_t>(i);
    if (eng::render::ParticleSystem* flame = propulsor[k].get()) {
        flame->Stop();
        flame->gameObject().SetActive(false);
    }
    if (eng::render::SpriteRenderer* bar = fuelBar[k].get()) bar->gameObject().SetActive(false);
    if (eng::render::SpriteRenderer* back = fuelBarBack[k].get()) back->gameObject().SetActive(false);
}

void jetCreatureCont::recountJets() {
    propulsor1 = liveBlocks(footPart[0].get(), jetBlocks());
    propulsor2 = liveBlocks(footPart[1].get(), jetBlocks());
}

// ---- Losses -------------------------------------------------------------------------------------

void jetCreatureCont::propulsor1Destroid() {
    --propulsor1;
    flySpeed = eng::Mathf::Clamp(flySpeed - JetThrustLoss, 0.f, MaxThrust);
    maxFuel = std::max(0.f, maxFuel - JetFuelLoss);
}

void jetCreatureCont::propulsor2Destroid() {
    --propulsor2;
    flySpeed = eng::Mathf::Clamp(flySpeed - JetThrustLoss, 0.f, MaxThrust);
    maxFuel = std::max(0.f, maxFuel - JetFuelLoss);
}

void jetCreatureCont::lostArm(int hand) {
    int& arms = hand == 0 ? num1Bras : num2Bras;
    int& fingers = hand == 0 ? num1Finger : num2Finger;
    --arms;
    // Recounted from the hand's finger blocks; a hand that is gone holds nothing.
    fingers = liveBlocks(handPart[static_cast<size_t>(hand)].get(), std::span<const int>(FingerBlocks));
}

void jetCreatureCont::Lostbras1() { lostArm(0); }
void jetCreatureCont::Lostbras2() { lostArm(1); }

// From the default 300, four finger losses of 50 bring the grip to the floor of 100, and further
// ones leave it there.
void jetCreatureCont::lowerGrip(float& strength, float x) { strength = std::max(MinGripStrength, strength - x); }

void jetCreatureCont::Lostfinger1() {
    num1Finger = std::max(0, num1Finger - 1);
    lowerGrip(grabHand1Strenght, FingerGripLoss);
}

void jetCreatureCont::Lostfinger2() {
    num2Finger = std::max(0, num2Finger - 1);
    lowerGrip(grabHand2Strenght, FingerGripLoss);
}

void jetCreatureCont::lowerStrenght1(float x) { lowerGrip(grabHand1Strenght, x); }
void jetCreatureCont::lowerStrenght2(float x) { lowerGrip(grabHand2Strenght, x); }

// ---- Death ---------------------------------------------------------------------------------------

void jetCreatureCont::onDeath() {
    armedCreatureCont::onDeath();
    setPropulsor(false);
}

}  // namespace characters
