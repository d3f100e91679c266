/*
 * Steers a small missile and sets it off at its first contact. A repeating check casts a line
 * ahead and leaves its result in shared fields: a locked target, or a turn in `rot`. `FixedUpdate`
 * reads these on each step and sets the body's rotation, while the reactor supplies the thrust.
 * The contact leads to `explode`, which places a blast, fire patch or ice block where the missile
 * stands and switches the missile off.
 */
#include "weapons/rockets/MiniMissileBehavior.h"

#include <cmath>

#include "body/BodySettings.h"
#include "core/PhysicsLayers.h"
#include "core/SoundManager.h"
#include "core/particleManager.h"
#include "engine/assets/Assets.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/math/Mathf.h"
#include "engine/object/GameObject.h"
#include "engine/object/Object.h"
#include "engine/object/Time.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/ConstantForce2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/RigidBody2D.h"
#include "weapons/LooseObject.h"
#include "weapons/rockets/RocketSettings.h"
#include "weapons/thrown/ElementSpread.h"
#include "weapons/thrown/ThrowSequence.h"
#include "weapons/thrown/ThrownSettings.h"

namespace weapons {

namespace {
const std::string kNeutral(ThrownSettings::CallBecomeNeutral);
const std::string kCheck(RocketSettings::CallCheckTarget);
const std::string kTag(RocketSettings::CallTagExplosion);
const std::string kExplosionTag(body::BodySettings::ExplosionTag);

using core::SoundManager;
}  // namespace

void MiniMissileBehavior::Awake() {
    if (!rb) rb = GetComponent<eng::RigidBody2D>();
    if (!reactor) reactor = GetComponent<eng::ConstantForce2D>();
}

// Clearing this lets a missile that is switched on again go off again.
void MiniMissileBehavior::OnEnable() { exploded = false; }

void MiniMissileBehavior::Start() {
    eng::Assets::LoadInto(startFuserSFXAddress, this, startFuserSFX, gameObject().name(), "sound");
    eng::Assets::LoadInto(explodeSFXAddress, this, explodeSFX, gameObject().name(), "sound");
    SoundManager::playOnce(startFuserSFX, FuseVolume);
    Invoke(kNeutral, NeutralDelay, [this] { becomeNeutral(); });
    InvokeRepeating(kCheck, SearchFirst, SearchEvery, [this] { checkTar(); });
    const eng::TemplateRegistry::Builder* blast = nullptr;
    if (WeapType == core::WeaponId::minimissiles) blast = &explosionPrefab;
    else if (WeapType == core::WeaponId::minimissilesFast) blast = &explosionFastPrefab;
    // Fire and ice kinds leave `blast` null, since they take theirs at the explosion. `ownBlast_`
    // records what was made here, so `OnDestroy` can tell it from a patch or block put in
    // `explosion` later.
    if (blast && *blast && !explosion) {
        eng::GameObject* ex = looseCopy(*blast);
        explosion = ex;
        ownBlast_ = ex;
    }
}

// The thrust is worked out from the stored base and not from the current value: a base of 10 gives
// the fast kind 40, and a second call gives 40 again, not 160.
void MiniMissileBehavior::init() {
    eng::ConstantForce2D* r = reactor.get();
    if (!r) return;
    // A missile called in again keeps its template's thrust as the base, so it never grows.
    if (!baseKnown_) {
        baseThrust_ = r->relativeForce();
        baseKnown_ = true;
    }
    r->setRelativeForce(WeapType == core::WeaponId::minimissilesFast ? baseThrust_ * FastThrust : baseThrust_);
}

void MiniMissileBehavior::checkTar() {
    eng::RigidBody2D* body = rb.get();
    if (!body) return;
    targetCheck(body->position(), -body->up(), SearchLength);
}

bool MiniMissileBehavior::targetCheck(eng::Vec2 origin, eng::Vec2 dir, float length) {
    eng::RayFilter filter;
    filter.layerMask = groundMask;
    // The line starts at the missile's own position, so without this it could meet the missile
    // itself.
    filter.ignoreBody = rb.get();
    const eng::RaycastHit2D hit = eng::Physics2D::Linecast(origin, origin + dir * length, filter);
    if (!hit) return false;
    const int layer = hit.collider->gameObject().layer();
    if (core::PhysicsLayers::isFighterLayer(layer)) {
        hasTarget = true;
        rbTarget = hit.rigidbody;
        // Once locked, the missile stops searching, and nothing here starts the timer again. With
        // `rot` at zero it flies on without turning if the target later goes.
        CancelInvoke(kCheck);
        rot = 0.f;
        return true;
    }
    if (hit.distance < AvoidRange) {
        const eng::Vec2 up = rb ? rb->up() : transform().up();
        const float a = eng::Mathf::SignedAngle(hit.normal, up);
        // The turn is what would bring the path parallel to the surface. An angle of 30 gives 60
        // and one of -30 gives -60; at `TurnRate` 3 that is 180 degrees a second. A head-on
        // approach has angle 0 and takes the second case, -90.
        rot = a > 0.f ? 90.f - a : -90.f - a;
    }
    return false;
}

void MiniMissileBehavior::FixedUpdate() {
    eng::RigidBody2D* body = rb.get();
    if (!seek || !body) return;
    eng::RigidBody2D* target = hasTarget ? rbTarget.get() : nullptr;
    if (hasTarget && !target) hasTarget = false;  // its target is gone: it flies on
    if (!target) {
        body->setRotation(body->rotation() + rot * eng::Time::fixedDeltaTime() * TurnRate);
        return;
    }
    const eng::Vec2 away = body->position() - target->position();
    // Points `up` away from the target, so the nose, which is opposite, faces it. With the target
    // straight below, `away` is (0, 1), its angle is 90 and the rotation becomes 0.
    body->setRotation(std::atan2(away.y, away.x) * eng::Mathf::Rad2Deg - 90.f);
}

void MiniMissileBehavior::OnCollisionEnter2D(const eng::Collision2D&) {
    if (exploded) return;
    // Set before the explosion, so further contacts cannot set it off twice.
    exploded = true;
    explode();
}

void MiniMissileBehavior::becomeNeutral() { gameObject().setLayer(ThrowSequence::NeutralLayer); }

void MiniMissileBehavior::explode() {
    switch (WeapType) {
        case core::WeaponId::minimissiles:
        case core::WeaponId::minimissilesFast: Invoke(kTag, TagDelay, [this] { tagExplosion(); }); break;
        case core::WeaponId::minimissilesFire:
            explosion = ElementSpread::takeFire(firePrefab);
            if (eng::GameObject* ex = explosion.get()) ex->transform().setLocalScale({FireScale, FireScale});
            break;
        case core::WeaponId::minimissilesIce:
            explosion = ElementSpread::takeIce(IcePrefab);
            if (eng::GameObject* ex = explosion.get()) ElementSpread::shapeIce(*ex, IceScaleMin, IceScaleMax);
            break;
        default: break;
    }
    const eng::Vec2 at = transform().position();
    if (eng::GameObject* ex = explosion.get()) {
        // Taken off any parent first, so that switching the missile off below does not hide the
        // blast with it.
        ex->transform().SetParent(nullptr);
        ex->transform().setPosition(at);
        ex->SetActive(true);
    }
    gameObject().SetActive(false);
    SoundManager::playOnce(explodeSFX, ExplodeVolume);
    if (core::particleManager* pm = core::particleManager::instance.get()) pm->hitpsActivateAtPos(at.x, at.y, HitStrength);
}

void MiniMissileBehavior::tagExplosion() {
    eng::GameObject* ex = explosion.get();
    if (!ex) return;
    // The blast keeps its own layer and tag until this runs, `TagDelay` after the contact.
    ex->setLayer(ThrowSequence::NeutralLayer);
    ex->setTag(kExplosionTag);
}

void MiniMissileBehavior::OnDestroy() {
    // Its own blast goes with it; pooled fire and ice blocks stay the match's.
    if (eng::GameObject* ex = ownBlast_.get(); ex && !ex->transform().parent()) eng::Destroy(ex);
}

}  // namespace weapons
