/*
 * Adds the kaiju's own parts to the shared jet and biped behaviour: tail and head hinges, facing
 * decals, fuel gauges and block losses. Hinge limits are recorded first and copied back later by
 * setLimits, so the two must agree on order. The loss handlers each count down their own part,
 * then weaken the body, hide its pictures or end in lostHead.
 */
#include "characters/kaiju/VorgaxCont.h"

#include "body/partRobot.h"
#include "characters/common/blockLoss.h"
#include "characters/kaiju/VorgaxFoot.h"
#include "characters/kaiju/vorgaxLife.h"
#include "engine/object/GameObject.h"
#include "engine/physics/HingeJoint2D.h"
#include "engine/physics/RigidBody2D.h"
#include "engine/render/SpriteRenderer.h"

namespace characters {

// ---- Contract ------------------------------------------------------------------------------------

core::ROBOTLIFE_CLASS* VorgaxCont::getRobotLife() { return rl.get(); }

void VorgaxCont::increaseBootsSpLayer(int a, int b) {
    // The gauges sit on the feet: back and bar just above the foot's own band.
    for (size_t i = 0; i < fuelBar.size(); ++i) {
        // The first JetsPerFoot gauges follow foot a, the rest foot b. With a = 10 the back draws
        // at 11 and the bar over it at 12.
        const int order = i < JetsPerFoot ? a : b;
        if (eng::render::SpriteRenderer* back = fuelBarBack[i].get()) back->setSortingOrder(order + 1);
        if (eng::render::SpriteRenderer* bar = fuelBar[i].get()) bar->setSortingOrder(order + 2);
    }
}

// ---- Start ---------------------------------------------------------------------------------------

void VorgaxCont::recordHingeLimits() {
    jetCreatureCont::recordHingeLimits();
    jm_head = recordOf(hj_head.get());
    // Clearing first keeps record i paired with tail hinge i if this runs again.
    hm_tail.clear();
    for (const auto& h : hj_tail) hm_tail.push_back(recordOf(h.get()));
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

void VorgaxCont::pauseWalk() {
    if (!stateScript.empty())
        if (eng::Component* walk = stateScript[0].get()) walk->setEnabled(false);
}

// ---- Physics step --------------------------------------------------------------------------------

void VorgaxCont::setLimits() {
    bipedCreatureCont::setLimits();
    applyRecord(hj_head.get(), jm_head);
    // The double bound skips hinges that have no record yet.
    for (size_t i = 0; i < hj_tail.size() && i < hm_tail.size(); ++i) applyRecord(hj_tail[i].get(), hm_tail[i]);
}

void VorgaxCont::setDecalFacing() {
    eng::RigidBody2D* h = tete.get();
    if (!h) return;
    const eng::Vec2 up = h->up();
    bool right;
    // The side changes only when head and stick do not disagree; a centred stick accepts either
    // side, and a vertical head keeps the last one.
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

void VorgaxCont::destroyEye() {
    // From the default 5, four losses leave the eye visible and the fifth hides it.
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
    // A cabin counts as empty with no children, or with no live blocks once its part is
    // initialised; before that, a zero count proves nothing.
    const bool empty = chest && (chest->transform().childCount() == 0 || (cabin && cabin->initialised() && cabin->liveBlockCount() == 0));
    if (empty)
        if (eng::RigidBody2D* pelvis = bassin.get()) pelvis->setAngularDrag(EmptyCabinPelvisDamping);
}

void VorgaxCont::piedDestroid() {
    --numPied;
    force -= FootForceLoss;
    // The recount must come first, as k is the share of jets left. With half of them k is 0.5,
    // giving 75% of full fuel and speed; with none, 50% remains.
    recountJets();
    const float k = static_cast<float>(propulsor1 + propulsor2) / static_cast<float>(Jets);
    maxFuel = MAX_FUEL * (0.5f + 0.5f * k);
    flySpeed = MaxFlySpeed * (0.5f + 0.5f * k);
    if (numPied <= 0) loseFooting(bassinPart.get(), FreeFootGroundResistance);
}

}  // namespace characters
