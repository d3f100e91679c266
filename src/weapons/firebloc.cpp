/*
 * Drives a fire patch by timers and trigger contacts. Switching it on starts the burn countdown
 * and a repeating wander. A contact makes the patch take up the other body's motion and records
 * the object, which the wander may later head away from. Switching it off cancels the timers and
 * lists the patch as idle for reuse.
 */
#include "weapons/firebloc.h"

#include <string>

#include "body/BodySettings.h"
#include "engine/math/Mathf.h"
#include "engine/object/GameObject.h"
#include "engine/object/Random.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/RigidBody2D.h"
#include "weapons/WeaponSettings.h"
#include "weapons/elementManager.h"

namespace weapons {

namespace {
const std::string kCheck(WeaponSettings::CallFireCheck);
const std::string kWander(WeaponSettings::CallWanderStep);
const std::string kRelease(WeaponSettings::CallReleaseCollider);
const std::string kFireTag(body::BodySettings::FireTag);
}  // namespace

void firebloc::OnEnable() {
    // lastHit survives a reuse; with connect cleared, wanderStep ignores it until a new contact.
    connect = false;
    InvokeRepeating(kCheck, CheckPeriod, CheckPeriod, [this] { check(); });
    InvokeRepeating(kWander, eng::Random::Range(WanderDelayMin, WanderDelayMax), WanderPeriod, [this] { wanderStep(); });
    gameObject().setLayer(0);
    if (gameObject().tag() != kFireTag) gameObject().setTag(kFireTag);
    burn = StartBurn;
    if (elementManager* m = elementManager::Instance.get()) m->unlistFire(this);
}

void firebloc::OnDisable() {
    gameObject().setLayer(0);
    CancelInvoke();
    if (elementManager* m = elementManager::Instance.get()) m->listFire(this);
}

void firebloc::check() {
    burn -= 1.f;
    // Without contacts burn goes 3, 2, 1, 0, -1, so the patch goes out at the fifth check, 2.5 s
    // after it was switched on.
    if (burn < 0.f) {
        gameObject().SetActive(false);
        gameObject().setLayer(0);
    }
}

void firebloc::releaseCollider() {
    eng::Collider2D* c = cl.get();
    if (!c) return;
    c->setEnabled(false);
    Invoke(kRelease, ReleaseTime, [this] {
        if (eng::Collider2D* again = cl.get()) again->setEnabled(true);
    });
}

void firebloc::OnTriggerEnter2D(eng::Collider2D* other) {
    if (!other || other->isDestroying()) return;
    const bool ground = body::BodySettings::isGroundTag(other->gameObject().tag());
    eng::RigidBody2D* otherBody = other->attachedRigidbody();
    // Ground without a body of its own counts as a body at rest.
    if (!otherBody && !ground) return;
    eng::RigidBody2D* own = rb.get();
    if (!own) return;
    releaseCollider();
    const eng::Vec2 otherVel = otherBody ? otherBody->velocity() : eng::Vec2{};
    const eng::Vec2 otherPos = otherBody ? otherBody->position() : other->transform().position();
    eng::Vec2 v = otherVel * eng::Random::Range(RideMin, RideMax);
    connect = true;
    lastHit = otherBody ? &otherBody->gameObject() : &other->gameObject();
    // Ground takes this branch even when its body moves, and no burn is gained. A body at rest
    // gives a hop of about (0, 5); ground moving at (4, 0) with a drawn factor of 1 gives (2, 5).
    if (otherVel.sqrMagnitude() < RestSpeedSq || ground) {
        v = {HopKeepX * v.x, v.y + HopSpeed};
    } else if (other->gameObject().tag() == kFireTag) {
        // The offset from the other patch is added, so the two drift apart.
        v += own->position() - otherPos;
        burn += FireGain;
    } else {
        // Twice the offset is subtracted, which pulls the patch back: 1 unit to the right of the
        // body adds a speed of 2 to the left.
        v -= (own->position() - otherPos) * PullFactor;
        burn += TouchGain;
    }
    own->setVelocity(v);
    // However many contacts add up, at most 5 is left, so the patch goes out by the sixth check
    // after the last one.
    burn = eng::Mathf::Clamp(burn, BurnMin, BurnMax);
}

void firebloc::wanderStep() {
    eng::RigidBody2D* own = rb.get();
    if (!own) return;
    eng::Vec2 d;
    eng::GameObject* last = lastHit.get();
    if (!connect || !last || eng::Random::Range(0, AwayChance) != 0) {
        d = eng::Vec2::Rotate({1.f, 0.f}, eng::Random::Range(-WanderTurn, WanderTurn));
    } else {
        d = (own->position() - last->transform().position()).normalized();
    }
    // The direction is already scaled by 0.5 and the length is 1, so the line runs from 0.5 to 1
    // unit away from the patch.
    traceLaser(own->position() + d * ProbeStep, d * ProbeStep, ProbeLength);
}

void firebloc::traceLaser(eng::Vec2 origin, eng::Vec2 direction, float length) {
    eng::RigidBody2D* own = rb.get();
    if (!own) return;
    const eng::RaycastHit2D hit = eng::Physics2D::Linecast(origin, origin + direction * length, layerFire);
    if (hit && hit.rigidbody) own->setVelocity(hit.rigidbody->velocity() * eng::Random::Range(RideMin, RideMax));
}

}  // namespace weapons
