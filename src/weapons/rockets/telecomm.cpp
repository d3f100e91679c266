/*
 * Fires a beacon on the punch and, where it meets something, drops missiles from above.
 * onPunchCall starts the timers, fireBeacon sends the beacon off, and FixedUpdate looks ahead of
 * it until land turns it into a fixed marker and starts the repeating callInMissile. posLaunch and
 * dropSpread carry the drop point and the widening scatter from one call to the next. The strike
 * runs on this object's timed calls, so cancelling them ends it.
 */
#include "weapons/rockets/telecomm.h"

#include "core/ROBOTCONT_CLASS.h"
#include "core/SoundManager.h"
#include "engine/assets/Assets.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/object/GameObject.h"
#include "engine/object/Object.h"
#include "engine/object/Random.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/RigidBody2D.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "core/PhysicsLayers.h"
#include "weapons/WeaponSettings.h"
#include "weapons/rockets/MiniMissileBehavior.h"
#include "weapons/rockets/RocketSettings.h"
#include "weapons/rockets/miniMissile.h"

namespace weapons {

namespace {
const std::string kFireBeacon(RocketSettings::CallFireBeacon);
const std::string kRemoveWeap(WeaponSettings::CallRemoveWeap);
const std::string kStopCallIn(RocketSettings::CallStopCallIn);
const std::string kCallIn(RocketSettings::CallCallInMissile);
}  // namespace

void telecomm::activateWeap(eng::RigidBody2D* handBody, core::ROBOTCONT_CLASS* owner, bool isFirstHand) {
    const bool held = attachToHand(handBody, owner, isFirstHand, HandSideOffset, WeaponSideOffset, [this] { onPunchCall(); });
    if (eng::render::SpriteRenderer* picture = GetComponent<eng::render::SpriteRenderer>()) drawOverHand(picture);
    eng::RigidBody2D* beacon = Bullet.get();
    if (!beacon) return;
    beacon->transform().SetParent(nullptr);
    if (held && owner) beacon->gameObject().setLayer(weaponLayerFor(owner->gameObject().layer(), beacon->gameObject().layer()));
}

void telecomm::removeWeap() { dropFromHand(); }

void telecomm::Start() {
    if (eng::Collider2D* c = cl.get()) c->setEnabled(false);
    if (eng::render::ParticleSystem* light = ps.get()) light->main.startColor = eng::render::MinMaxGradient(colButton);
    if (eng::render::SpriteRenderer* button = sp.get()) button->setColor(colButton);
    eng::Assets::LoadInto(shotSFXAddress, this, shotSFX, gameObject().name(), "sound");
}

void telecomm::onPunchCall() {
    // Nothing in this class clears active, so a remote calls one strike however often the hand
    // punches.
    if (active) return;
    active = true;
    indic();
    Invoke(kFireBeacon, BeaconDelay, [this] { fireBeacon(); });
    Invoke(kRemoveWeap, GiveUpTime, [this] { removeWeap(); });
}

void telecomm::indic() {
    if (eng::GameObject* light = shotPoint.get()) light->SetActive(true);
}

void telecomm::fireBeacon() {
    eng::GameObject* light = shotPoint.get();
    if (light) light->SetActive(false);
    eng::RigidBody2D* beacon = Bullet.get();
    if (!beacon) return;
    const core::ROBOTCONT_CLASS* owner = rc.get();
    // Without an owner team is -1, so the test below fails before owner is used again.
    const int team = owner ? core::PhysicsLayers::teamOf(owner->gameObject().layer()) : -1;
    if (team >= 0 && core::PhysicsLayers::isFighterLayer(owner->gameObject().layer())) {
        beacon->gameObject().setLayer(core::PhysicsLayers::TeamWeapon[team]);
        const int own = eng::LayerMask::NameToLayer(RocketSettings::BeaconIgnoredLayerName[team]);
        // Clears one bit and keeps the rest: if own were 3, a mask of 12 would become 4. The
        // change stays in layerCol, where traceLaser reads it on each step.
        layerCol &= ~eng::LayerMask::Bit(own);
    }
    // The light is switched off by now, but its transform still gives the muzzle.
    const eng::Vec2 muzzle = light ? light->transform().position() : transform().position();
    beacon->transform().setPosition(muzzle);
    beacon->gameObject().SetActive(true);
    beacon->setPosition(muzzle);
    const eng::Vec2 up = rb ? rb->up() : transform().up();
    beacon->setVelocity(up * speedBullet);
    if (shotSFX)
        core::SoundManager::playOnce(shotSFX, ShotVolume);
}

eng::RaycastHit2D telecomm::traceLaser(eng::Vec2 origin, eng::Vec2 dir) const {
    eng::RayFilter filter;
    filter.layerMask = layerCol;
    filter.ignoreBody = Bullet.get();
    // At the default speed of 20, one unit of look-ahead covers 0.05 s of flight; a physics step
    // longer than that could carry the beacon past what it should meet.
    return eng::Physics2D::Linecast(origin, origin + dir * LookAhead, filter);
}

eng::Vec2 telecomm::tracePos(eng::Vec2 origin, eng::Vec2 dir) const {
    eng::RayFilter filter;
    filter.layerMask = layerPos;
    filter.ignoreBody = Bullet.get();
    const eng::Vec2 end = origin + dir * ProbeLength;
    const eng::RaycastHit2D hit = eng::Physics2D::Linecast(origin, end, filter);
    // From y = 5, a ceiling 12 units up gives 17 - 1 = 16; with nothing in reach the probe's end
    // gives 35 - 1 = 34.
    return (hit ? hit.point : end) - eng::Vec2{0.f, UnderCeiling};
}

void telecomm::FixedUpdate() {
    eng::RigidBody2D* beacon = Bullet.get();
    if (!beacon || !beacon->gameObject().activeInHierarchy()) return;
    const eng::Vec2 v = beacon->velocity();
    // A beacon almost at rest gets a zero direction, which shrinks the line to its own position.
    const eng::Vec2 dir = v.magnitude() > MinSpeed ? v.normalized() : eng::Vec2{};
    const eng::RaycastHit2D hit = traceLaser(beacon->position(), dir);
    if (hit) land(hit);
}

void telecomm::land(const eng::RaycastHit2D& hit) {
    // Not checked for null here: FixedUpdate, which calls this, has already done so.
    eng::RigidBody2D* beacon = Bullet.get();
    if (hit.distance <= MinSpeed) beacon->setPosition(beacon->position() + eng::Vec2{0.f, Lift});
    // The look-ahead stops; the beacon stays as the marker.
    setEnabled(false);
    beacon->setVelocity({});
    beacon->setBodyType(eng::BodyType2D::Static);
    Invoke(kRemoveWeap, DropAfterLanding, [this] { removeWeap(); });
    Invoke(kStopCallIn, StrikeTime, [this] { stopCallIn(); });
    // The calls come 0.1, 0.6 and so on up to 3.6 s after the landing, eight in all; the next, due
    // at 4.1 s, is cut off by stopCallIn at 4 s.
    InvokeRepeating(kCallIn, CallInFirst, CallInEvery, [this] { callInMissile(); });
    // Measured after the lift, so that the probe starts from the beacon's final place.
    posLaunch = tracePos(beacon->position(), {0.f, 1.f});
    for (const eng::Ref<eng::render::SpriteRenderer>& s : spMissile)
        if (eng::render::SpriteRenderer* r = s.get()) r->setColor(colMissile);
    for (const eng::Ref<MiniMissileBehavior>& m : miniMiss)
        if (MiniMissileBehavior* mm = m.get()) miniMissile::paint(*mm, colMissile, colFuse);
}

void telecomm::callInMissile() {
    MiniMissileBehavior* m = nullptr;
    // Takes the first missile whose own switch is off. With none left the call does nothing and
    // the spread stays as it is.
    for (const eng::Ref<MiniMissileBehavior>& candidate : miniMiss)
        if (MiniMissileBehavior* c = candidate.get(); c && !c->gameObject().activeSelf()) {
            m = c;
            break;
        }
    if (!m) return;
    eng::GameObject& go = m->gameObject();
    go.transform().setRotation(0.f);
    // dropSpread starts at 0, so the first missile appears exactly over the mark, the second
    // within 2 units either way, the third within 4.
    go.transform().setPosition({posLaunch.x + eng::Random::Range(-dropSpread, dropSpread), posLaunch.y});
    dropSpread += SpreadStep;
    miniMissile::paint(*m, colMissile, colFuse);
    go.SetActive(true);
    go.transform().SetParent(nullptr);
    m->WeapType = missileType;
    if (eng::RigidBody2D* body = m->rb.get()) {
        body->SetTransform(go.transform().position(), 0.f);
        body->setVelocity({});
    }
    m->init();
    // Set after init() so that false holds whatever init() does with seek.
    m->seek = false;
}

// Called without a name, this cancels all the remote's timed calls, not just the repeating one.
void telecomm::stopCallIn() { CancelInvoke(); }

void telecomm::OnDestroy() {
    // activateWeap took the beacon out of the remote's hierarchy, so it would outlive the remote
    // if not destroyed here.
    if (eng::RigidBody2D* beacon = Bullet.get(); beacon && !beacon->transform().parent()) eng::Destroy(&beacon->gameObject());
}

}  // namespace weapons
