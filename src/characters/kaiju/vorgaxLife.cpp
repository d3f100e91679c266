/*
 * Runs the kaiju's colours, its set-up after spawning and its mouth beam. The beam passes through
 * a cycle: a delayed call arms it, a punch heard through the controller's event switches it on,
 * and FixedUpdate then traces it along the head's direction until its clock passes 1 and the next
 * arming is scheduled. The flags canShootlaser (armed) and laserOn (firing) and the clock i carry
 * that state between calls. Ending a beam goes through stopBeam, which also serves disabling and
 * destruction, so the registry record and the head's constraints are released there.
 */
#include "characters/kaiju/vorgaxLife.h"

#include <algorithm>
#include <string>

#include "body/BlockState.h"
#include "body/BodySettings.h"
#include "body/partRobot.h"
#include "body/parts.h"
#include "characters/common/teamLayers.h"
#include "characters/kaiju/VorgaxCont.h"
#include "core/PhysicsLayers.h"
#include "core/laserData.h"
#include "engine/math/Mathf.h"
#include "engine/object/GameObject.h"
#include "engine/object/Random.h"
#include "engine/physics/AreaEffector2D.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Physics2DModule.h"
#include "engine/physics/PointEffector2D.h"
#include "engine/physics/RigidBody2D.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/SpriteRenderer.h"

namespace characters {

namespace {

bool isZero(eng::Vec2 v) { return v.x == 0.f && v.y == 0.f; }

void show(const eng::Ref<eng::GameObject>& go, bool on) {
    if (eng::GameObject* g = go.get()) g->SetActive(on);
}

}  // namespace

// ---- Registry -------------------------------------------------------------------------------------

vorgaxLife::vorgaxLife() : creatureLife("vorgaxLife", "the kaiju") {
    tracer.recoil = weapons::beams::BeamTrace::Recoil::None;
    tracer.flareTagEvery = FlareTagEvery;
    tracer.mirrorByBody = true;
    tracer.flareDistanceToHit = false;
    tracer.reflectOffBuildings = false;
    tracer.tipOnClash = true;
    tracer.segmentsBelowPositions = false;
    tracer.lineByObject = false;
}

void vorgaxLife::initColor(int slot, int step) {
    const core::ROBOT_COLOR* c = getRobotColor();
    if (c)
        if (eng::render::SpriteRenderer* v = visor.get()) v->setColor(c->Visor);
    // Sprites are raised even without a colour set; just the painting further down needs one. The
    // boots' orders are read after this call, so they follow the raised feet. Slot 2 with step 50
    // passes 100.
    raiseSprites(slot * step);
    if (VorgaxCont* cont = rc.get()) {
        const int a = !pied.empty() && pied[0] ? pied[0]->sortingOrder() : 0;
        // With a single foot sprite, its order stands in for the second one too.
        const int b = pied.size() > 1 && pied[1] ? pied[1]->sortingOrder() : a;
        cont->increaseBootsSpLayer(a, b);
    }
    if (!c) return;
    paint(Tete, c->Tete);
    paint(cou, c->cou);
    paint(corps, c->corps);
    paint(bassin, c->bassin);
    paint(jambe, c->jambe);
    paint(pied, c->pied);
    paint(bras, c->bras);
    paint(main, c->main);
    paint(tail, c->corps);
    paint(spyke, c->avantBras);
}

// ---- Start-up -----------------------------------------------------------------------------------

void vorgaxLife::Start() {
    hideBeam();
    show(laserIndic, false);
    Invoke("postSpawn", PostSpawnDelay, [this] { postSpawn(); });
}

void vorgaxLife::postSpawn() {
    if (VorgaxCont* cont = rc.get()) {
        // Dropping the old token first keeps one listener if this runs again; two would start the
        // beam twice per punch.
        cont->onPunch.remove(punchListener);
        punchListener = cont->onPunch.add(this, [this] { setLaserOn(); });
    }
    const int layer = spreadScaleAndLayer();
    // The flare burns on the fighter's own layer, so it never burns its own side.
    if (eng::GameObject* flare = explosion.get()) flare->setLayer(layer);
    // Scheduled ahead of the team check below, so a fighter on a layer without a team still gets
    // its beam, with its masks left as they were.
    Invoke("putLaserMouth", eng::Random::Range(FirstBeamMin, FirstBeamMax), [this] { putLaserMouth(); });

    const int team = teamLayers::teamOfFighterLayer(layer);
    if (team < 0) return;
    const uint32_t others = teamLayers::otherTeamsMask(team);
    if (eng::PointEffector2D* e = pe.get()) e->setColliderMask(e->colliderMask() | others);
    for (auto& f : footPropulse)
        if (eng::AreaEffector2D* e = f.get()) e->setColliderMask(e->colliderMask() | others);
    // The push fields gain the other teams' layers, while the beam's mask loses the fighter's own
    // team and keeps its remaining bits.
    layerLaser &= ~teamLayers::teamMask(team);
}

// ---- Beam -----------------------------------------------------------------------------------------

eng::Transform* vorgaxLife::headSprite() const {
    if (!Tete.empty())
        if (eng::render::SpriteRenderer* r = Tete[0].get()) return &r->transform();
    return nullptr;
}

eng::RigidBody2D* vorgaxLife::headBody() const { return rc ? rc->getHead() : nullptr; }

// Blocks 1 and 4 must both be gone; a null entry counts as gone, like a destroyed one. With block
// 1 destroyed and block 4 intact the mouth still works. The size test also keeps index 4 within
// the list.
bool vorgaxLife::mouthLost() const {
    const body::partRobot* p = headPart.get();
    if (!p || static_cast<int>(p->bloc.size()) <= MouthMinBlocks) return false;
    for (int b : MouthBlocks) {
        const body::parts* block = p->bloc[static_cast<size_t>(b)].get();
        if (block && block->state != body::BlockState::destroyed) return false;
    }
    return true;
}

void vorgaxLife::setLaserOn() {
    // A lost mouth or a switched-off appearance fires nothing.
    if (!canShootlaser || !isActiveAndEnabled() || mouthLost()) return;
    // canShootlaser stays true until the next physics step that fires, so a second punch can
    // arrive before then. Closing first keeps that from leaving two records open.
    closeRecord();
    laserOn = true;
    VorgaxCont* cont = rc.get();
    openRecord(this, cont ? &cont->gameObject() : nullptr, headBody());
}

void vorgaxLife::hideBeam() {
    show(explosion, false);
    if (eng::render::LineRenderer* l = laserLine.get()) l->setEnabled(false);
}

void vorgaxLife::stopBeam() {
    closeRecord();
    // The head's constraints are cleared only if a beam was running, so a stop without one leaves
    // them untouched.
    if (laserOn)
        if (eng::RigidBody2D* h = headBody()) h->setConstraints(eng::Constraints2D::None);
    i = 0.f;
    laserOn = false;
    hideBeam();
}

void vorgaxLife::OnDisable() { stopBeam(); }

void vorgaxLife::OnDestroy() { stopBeam(); }

void vorgaxLife::FixedUpdate() {
    // The mouth is checked on each step, so losing it ends a beam that is already firing as well
    // as blocking new ones.
    if (mouthLost()) {
        setEnabled(false);
        show(laserIndic, false);
        hideBeam();
        return;
    }
    eng::Transform* head = headSprite();
    if (!head) return;
    const eng::Vec2 up = head->up();
    const eng::Vec2 at = head->position();
    if (canShootlaser)
        if (eng::GameObject* indic = laserIndic.get()) {
            indic->SetActive(true);
            indic->transform().setPosition(at + up * IndicatorAhead);
        }
    if (!laserOn) return;
    if (!laser) laser = std::make_shared<core::laserData>();
    const eng::Vec2 o = at + up * MouthAhead;
    restartAt(o);
    show(laserIndic, false);
    canShootlaser = false;
    const eng::Vec2 stick = rc ? rc->getDirection() : eng::Vec2{};
    // The stick weighs two parts to the head's one. With the head up at (0, 1) and the stick at
    // (1, 0) this gives (0.67, 0.33), about 63 degrees off the head's line. The result is not
    // normalised: its length here is about 0.75.
    const eng::Vec2 d = isZero(stick) ? up : (stick * StickShare + up) / (StickShare + 1.f);
    traceLaser(o, d, BeamLength, 0);
    pushforce = forceGraf.Evaluate(i) * pushforceMax;
    // The push is sampled before the clock moves and the width after it. At 0.007 a step the clock
    // passes 1 on the 143rd step, which ends the beam.
    i += ClockStep;
    if (eng::render::LineRenderer* l = laserLine.get()) {
        const float w = WidthShare * forceGraf.Evaluate(i);
        l->setWidth(w, w);
    }
    if (AimBody < rb.size())
        if (eng::RigidBody2D* aim = rb[AimBody].get()) aim->AddForce(stick * AimPull);
    if (i > 1.f) {
        stopBeam();
        Invoke("putLaserMouth", eng::Random::Range(NextBeamMin, NextBeamMax), [this] { putLaserMouth(); });
    }
}

bool vorgaxLife::traceLaser(eng::Vec2 o, eng::Vec2 d, float length, int k) {
    // The head holds still against a head-on clash on the last segment traced.
    tracer.body = headBody();
    // The head's sprite can be absent, so hasFirstPosition is set anew for each segment; otherwise
    // a stale firstPosition could be taken for the line's start.
    const eng::Transform* head = headSprite();
    tracer.hasFirstPosition = head != nullptr;
    if (head) tracer.firstPosition = head->position();
    return traceBeam(rc.get(), DownAim, o, d, length, k);
}

}  // namespace characters
