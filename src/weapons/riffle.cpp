/*
 * Runs a laser gun from punch to drop: a punch spends one salvo and starts a routine that times
 * its shots. A shot only sets `laserOn` and zeroes `time`; the next physics step does the tracing,
 * so the ray and its effects come from `FixedUpdate` and not from the routine. The same step
 * counts the shot's age and hides the line. The salvo count falls when a salvo starts, and the
 * routine drops the gun after the last one.
 */
#include "weapons/riffle.h"

#include <string>

#include "core/PhysicsLayers.h"
#include "core/ROBOTCONT_CLASS.h"
#include "core/SoundManager.h"
#include "engine/audio/AudioSource.h"
#include "engine/object/GameObject.h"
#include "engine/object/Object.h"
#include "engine/object/Random.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/RigidBody2D.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "weapons/WeaponSettings.h"

namespace weapons {

namespace {
const std::string kRemoveWeap(WeaponSettings::CallRemoveWeap);
}  // namespace

void riffle::Awake() {
    // Every shot of every salvo takes the same share of the full gauge.
    if (eng::render::SpriteRenderer* g = spBullet.get()) {
        const float full = g->transform().localScale().y;
        const int shots = numRafale * numShotPerRaffale;
        // With 5 salvos of 4 shots and a gauge of height 1, each shot takes 0.05. A count of zero
        // gives no step instead of a division by zero.
        amountSizeReduce = shots > 0 ? full / static_cast<float>(shots) : 0.f;
        amountPosReduce = numRafale > 0 ? full / static_cast<float>(numRafale) * 0.5f : 0.f;
    }
    recordFacePlaces();
}

void riffle::activateWeap(eng::RigidBody2D* handBody, core::ROBOTCONT_CLASS* owner, bool isFirstHand) {
    attachGun(handBody, owner, isFirstHand, HandSideOffset, WeaponSideOffset, [this] { onPunchFire(); });
    drawOverHand(sp.get());
    if (eng::render::SpriteRenderer* g = spBullet.get()) g->setColor(energyBarCol);
    // The shots pass the owner's own side: its fighter and weapon layers, by their names.
    if (owner) {
        const int team = core::PhysicsLayers::teamOf(owner->gameObject().layer());
        // The team number indexes the two name tables, so a negative one must be refused before
        // the mask is built.
        if (team >= 0 && core::PhysicsLayers::isFighterLayer(owner->gameObject().layer()))
            layerLaser &= ~eng::LayerMask::GetMask(
                {core::PhysicsLayers::TeamFighterName[team], core::PhysicsLayers::TeamWeaponName[team]});
        // The flash hurts the others, not the owner's side.
        if (eng::GameObject* flash = explosion.get()) flash->setLayer(ownerWeaponLayer(flash->layer()));
    }
}

void riffle::onPunchFire() {
    // The count is tested too because the gun stays in the hand for `DropDelay` after its last
    // salvo, when `isShooting` is already false.
    if (isShooting || numRafale <= 0) return;
    --numRafale;
    StartRoutine(SalvoRoutine());
}

// The wait follows the last shot as well, so with 4 shots 0.2 s apart the gun is busy for about
// 0.8 s plus the 0.1 s rest. The volumes then run 0.1, 0.15, 0.2 and 0.25.
eng::Routine riffle::SalvoRoutine() {
    isShooting = true;
    float volume = FirstVolume;
    for (int i = 0; i < numShotPerRaffale; ++i) {
        laserShot();
        if (laserSFX)
            core::SoundManager::playOnce(laserSFX, volume);
        volume += VolumeStep;
        co_await eng::WaitForSeconds{intervalShot};
    }
    co_await eng::WaitForSeconds{SalvoRest};
    isShooting = false;
    if (numRafale <= 0) Invoke(kRemoveWeap, DropDelay, [this] { removeWeap(); });
    // Lit again while a salvo is left.
    else if (eng::GameObject* ready = indicShot.get()) ready->SetActive(true);
}

// Switching on an object that is already on changes nothing, so it goes off first to make its
// effect begin anew.
void riffle::restart(eng::GameObject* go) {
    if (!go) return;
    go->SetActive(false);
    go->SetActive(true);
}

void riffle::laserShot() {
    time = 0;
    laserOn = true;
    if (eng::render::LineRenderer* line = laserLine.get()) line->gameObject().SetActive(true);
    if (eng::GameObject* ready = indicShot.get()) ready->SetActive(false);
    restart(shotPs.get());
    gaugeShot(amountSizeReduce, amountPosReduce);
}

void riffle::FixedUpdate() {
    faceStickSide();
    if (!laserOn) return;
    // A `time` of zero marks a shot not traced yet. With a duration of 5 the line is hidden on the
    // sixth step, when `time` reaches 6; a new shot before that sets it back to zero and is traced
    // afresh.
    if (time == 0) trace();
    ++time;
    if (eng::RigidBody2D* own = rb.get()) own->setAngularDrag(ShotAngularDamping);
    eng::render::LineRenderer* line = laserLine.get();
    // Set only when it differs: a new width curve takes room.
    if (line && (line->startWidth() != shotWidth || line->endWidth() != shotWidth)) line->setWidth(shotWidth, shotWidth);
    if (time > shotFrameDuration) {
        laserOn = false;
        if (line) line->setEnabled(false);
    }
}

void riffle::trace() {
    const eng::Transform& muzzle = shotPoint ? shotPoint->transform() : transform();
    const eng::Vec2 origin = muzzle.position();
    // The shot leaves down the muzzle's own axis, against its `up`. With an accuracy of 10 it
    // turns by up to 10 degrees either way.
    const eng::Vec2 d = eng::Vec2::Rotate(-muzzle.up(), eng::Random::Range(-accuracy, accuracy));
    eng::Vec2 end = origin + d * LaserLength;
    // A laser passes through trigger zones (fire, flashes, pick-ups).
    eng::RayFilter filter;
    filter.layerMask = layerLaser;
    filter.hitTriggers = false;
    const eng::RaycastHit2D hit = eng::Physics2D::Linecast(origin, end, filter);
    if (hit) {
        end = hit.point;
        if (eng::RigidBody2D* body = hit.rigidbody) {
            rbColl = body;
            if (body->gameObject().tag() == WeaponSettings::PushTag) body->setVelocity(d * pushforce);
        }
    }
    // A stick at exactly -0.5 does not count. The force lies on the shot's line and goes to each
    // of the three body parts that still exists.
    if (core::ROBOTCONT_CLASS* o = rc.get(); o && o->getDirection().y < PushStickDown)
        for (eng::RigidBody2D* part : {o->getCorps(), o->getVentre(), o->getBassin()})
            if (part) part->AddForce(d * knockback, eng::ForceMode2D::Force);
    eng::render::LineRenderer* line = laserLine.get();
    if (line) {
        // The first point sits at the muzzle and all the others at the end, so a line of more than
        // two points is still drawn straight.
        for (int i = 0; i < line->positionCount(); ++i) line->SetPosition(i, i == 0 ? origin : end);
    }
    if (eng::GameObject* flash = explosion.get(); flash && hit) {
        const int n = line ? line->positionCount() : 0;
        const eng::Vec2 at = n > 1 ? line->positions()[1] : n == 1 ? line->positions()[0] : end;
        flash->transform().setPosition(at);
        restart(flash);
    }
    // Shown only once its points are set, so the previous shot's line does not appear at the old
    // place.
    if (line) line->setEnabled(true);
}

void riffle::OnDestroy() {
    if (eng::GameObject* flash = explosion.get()) eng::Destroy(flash);
}

}  // namespace weapons
