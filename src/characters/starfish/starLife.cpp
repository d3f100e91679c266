/*
 * Colours the starfish and runs its eye beam as a repeating cycle. After spawning, a random wait
 * arms the beam, the next punch fires it, and the physics step traces it until the shot has run
 * its length and a new wait begins. Two flags carry the state: canShootlaser means armed and
 * laserOn means burning. The beam starts from starCont's eye sprite, and starCont's grabs can
 * delay the arming. Losing the eye disables the component, which stops the beam.
 */
#include "characters/starfish/starLife.h"

#include "body/grabAbility.h"
#include "body/partRobot.h"
#include "characters/common/teamLayers.h"
#include "characters/starfish/starCont.h"
#include "core/laserData.h"
#include "engine/assets/Assets.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/object/GameObject.h"
#include "engine/object/Random.h"
#include "engine/physics/RigidBody2D.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteRenderer.h"

namespace characters {

namespace {

void show(const eng::Ref<eng::GameObject>& go, bool on) {
    if (eng::GameObject* g = go.get()) g->SetActive(on);
}

void raise(eng::render::Renderer* r, int by) {
    if (r) r->setSortingOrder(r->sortingOrder() + by);
}

constexpr const char* kPutLaserMouth = "putLaserMouth";
constexpr const char* kCheckEyeLost = "checkEyeLost";

}  // namespace

starLife::starLife() : creatureLife("starLife", "the starfish") {
    tracer.recoil = weapons::beams::BeamTrace::Recoil::None;
    tracer.freezeOnFrontalClash = false;
    tracer.flareTagEvery = FlareTagEvery;
    tracer.mirrorByBody = true;
    tracer.flareDistanceToHit = true;
    tracer.reflectOffBuildings = false;
    tracer.tipOnClash = false;
    tracer.segmentsBelowPositions = true;
    tracer.lineByObject = false;
}

// ---- Colours --------------------------------------------------------------------------------------

void starLife::initColor(int slot, int step) {
    // The beam's line and its marker rise by the same amount as the sprites. This comes before the
    // colour lookup, so a starfish without a colour set still reaches its band.
    const int band = slot * step;
    raiseSprites(band);
    raise(laserLine.get(), band);
    if (eng::GameObject* indic = laserIndic.get()) raise(indic->GetComponent<eng::render::SpriteRenderer>(), band);
    const core::ROBOT_COLOR* c = getRobotColor();
    if (!c) return;
    paint(spMainColor, c->Tete);
    paint(spEyeColor, c->Visor);
    paint(spPicColor, c->avantBras);
}

// ---- Start-up -------------------------------------------------------------------------------------

void starLife::Start() {
    show(explosion, false);
    show(laserIndic, false);
    if (eng::render::LineRenderer* l = laserLine.get()) l->setEnabled(false);
    // A clip already on the source wins; the address is used only when there is none.
    if (eng::AudioSource* source = laserSound.get(); source && !source->clip() && !laserSoundAddress.empty()) {
        eng::Assets::Load<eng::AudioClip>(laserSoundAddress, this, [this](const eng::AssetResult<eng::AudioClip>& r) {
            if (!r.succeeded()) {
                eng::Log::Warn("starLife: no beam sound at '", laserSoundAddress, "': ", r.error);
                return;
            }
            // The source is fetched again because the load may finish later, when the reference
            // may no longer lead to one.
            if (eng::AudioSource* s = laserSound.get()) s->setClip(r.asset);
        });
    }
    InvokeRepeating(kCheckEyeLost, EyeCheckPeriod, EyeCheckPeriod, [this] { checkEyeLost(); });
    creatureLife::Start();
}

void starLife::ownPostSpawn() {
    if (core::ROBOTCONT_CLASS* cont = rc.get()) {
        // The earlier listener goes first, so running this again does not make one punch call
        // setLaserOn twice.
        cont->onPunch.remove(punchListener);
        punchListener = cont->onPunch.add(this, [this] { setLaserOn(); });
    }
    const float scale = transform().localScale().x;
    const int layer = gameObject().layer();
    for (eng::RigidBody2D* body : getAllRb()) {
        // Mass follows the starfish's horizontal scale: a body of mass 2 at scale 1.5 becomes 3.
        body->setMass(body->mass() * scale);
        body->gameObject().setLayer(layer);
    }
    // The flash burns on the fighter's own layer, so it never burns its own side.
    if (eng::GameObject* flash = explosion.get()) flash->setLayer(layer);
    scheduleArming();
    const int team = teamLayers::teamOfFighterLayer(layer);
    // Takes the starfish's own team out of the beam's layer mask. A layer that belongs to no team
    // gives a negative number and leaves the mask as it is.
    if (team >= 0) layerLaser &= ~teamLayers::teamMask(team);
}

// ---- Arming and firing ---------------------------------------------------------------------------------

void starLife::scheduleArming() { Invoke(kPutLaserMouth, eng::Random::Range(ArmMin, ArmMax), [this] { putLaserMouth(); }); }

bool starLife::tentacleHolds() const {
    const starCont* cont = rcStar.get();
    if (!cont) return false;
    for (const auto& g : cont->grabs)
        if (const body::grabAbility* grab = g.get(); grab && grab->active && grab->grabbed) return true;
    return false;
}

void starLife::putLaserMouth() {
    // The draw is 0 or 1, so a starfish holding something is put off about half the time and waits
    // a fresh random delay. One holding nothing is armed at once.
    if (eng::Random::Range(0, 2) == 0 && tentacleHolds()) {
        scheduleArming();
        return;
    }
    canShootlaser = true;
}

void starLife::setLaserOn() {
    // A switched-off appearance (its eye lost) fires nothing: nothing would trace the beam.
    if (!canShootlaser || !isActiveAndEnabled()) return;
    // The beam stays armed until the next beam step, so a second punch can get here first. Closing
    // before opening keeps the two from overlapping.
    closeRecord();
    laserOn = true;
    core::ROBOTCONT_CLASS* cont = rc.get();
    openRecord(this, cont ? &cont->gameObject() : nullptr, cont ? cont->getHead() : nullptr);
    if (eng::AudioSource* s = laserSound.get()) {
        s->setLoop(true);
        if (!s->isPlaying()) s->Play();
    }
}

void starLife::stopBeam() {
    closeRecord();
    laserOn = false;
    // The shot's progress goes back to the start here, not in setLaserOn, so each way of stopping
    // leaves the next shot a fresh curve. Arming is not scheduled here: the end of a full shot
    // does that itself.
    i = 0.f;
    show(explosion, false);
    if (eng::render::LineRenderer* l = laserLine.get()) l->setEnabled(false);
    if (eng::AudioSource* s = laserSound.get()) s->Stop();
}

void starLife::OnDisable() { stopBeam(); }

void starLife::OnDestroy() { stopBeam(); }

void starLife::checkEyeLost() {
    const starCont* cont = rcStar.get();
    const body::partRobot* head = cont ? cont->headPr.get() : nullptr;
    if (!head || head->blocActive > EyeLostBlocks) return;
    // Disabling runs OnDisable and so stopBeam, but that leaves the marker alone, hence the
    // separate hide.
    setEnabled(false);
    show(laserIndic, false);
}

// ---- Beam step ----------------------------------------------------------------------------------------

eng::Vec2 starLife::eyePosition() const {
    // The origin falls back from the eye sprite to the head body, then to this object's own
    // position.
    const starCont* cont = rcStar.get();
    if (cont)
        if (const eng::render::SpriteRenderer* eye = cont->spEye[BeamEye].get()) return eye->transform().position();
    const eng::RigidBody2D* head = cont ? cont->headEye.get() : nullptr;
    return head ? head->position() : transform().position();
}

void starLife::FixedUpdate() {
    const eng::Vec2 eye = eyePosition();
    if (canShootlaser)
        if (eng::GameObject* indic = laserIndic.get()) {
            indic->SetActive(true);
            indic->transform().setPosition(eye);
        }
    if (!laserOn) return;
    if (!laser) {
        laserOn = false;
        return;
    }
    restartAt(eye);
    show(laserIndic, false);
    // One arming gives one shot: punches during the beam find this false and do nothing.
    canShootlaser = false;
    core::ROBOTCONT_CLASS* cont = rc.get();
    const eng::RigidBody2D* head = cont ? cont->getHead() : nullptr;
    const eng::Vec2 aim = cont ? cont->getDirPower() : eng::Vec2{};
    // The eye's offset from the head is part of the direction, so with no aim the beam leaves the
    // way the eye is looking.
    traceLaser(eye, (head ? eye - head->position() : eng::Vec2{}) + aim, BeamLength, 0);
    pushforce = forceGraf.Evaluate(i) * pushforceMax;
    // The push is taken from the curve before this advance and the width after it, so the width
    // runs one step ahead.
    i += ShotStep;
    if (eng::render::LineRenderer* l = laserLine.get()) {
        const float w = forceGraf.Evaluate(i) * WidthShare;
        l->setWidth(w, w);
    }
    if (AimBody < rb.size() && cont)
        if (eng::RigidBody2D* body = rb[AimBody].get()) body->AddForce(cont->getDirection() * AimPull);
    // The end itself is not past it: a ShotStep of 0.25 would reach 1.0 on the fourth step and
    // stop on the fifth. The stop resets the shot before the next wait is scheduled.
    if (i > 1.f) {
        stopBeam();
        scheduleArming();
    }
}

bool starLife::traceLaser(eng::Vec2 origin, eng::Vec2 dir, float length, int segIndex) {
    return traceBeam(rc.get(), DownAim, origin, dir, length, segIndex);
}

}  // namespace characters
