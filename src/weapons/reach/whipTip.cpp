/*
 * Handles what the whip's tip does on contact and on each physics step. A contact goes either to a
 * strike through the hit effector or to a latch on the touched body, as `hasHitEffect` decides.
 * While latched, the physics step pulls and steers the victim, then tests whether the hold still
 * stands. `connected` gates both paths, so one body hangs at a time, and each release passes
 * through `removeConnectWhip`, which gives the body back its constraints.
 */
#include "weapons/reach/whipTip.h"

#include <string>

#include "body/BodySettings.h"
#include "body/hitEffector.h"
#include "core/PhysicsLayers.h"
#include "core/ROBOTCONT_CLASS.h"
#include "engine/object/GameObject.h"
#include "engine/object/Object.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/DistanceJoint2D.h"
#include "engine/physics/RigidBody2D.h"
#include "weapons/WeaponSettings.h"
#include "weapons/reach/Whip.h"

namespace weapons {

void whipTip::OnCollisionEnter2D(const eng::Collision2D& collision) {
    if (connected) return;
    const eng::GameObject* other = collision.gameObject;
    if (!other) return;
    const std::string& tag = other->tag();
    // A striking tip returns here whatever it met, so it never reaches the latch below.
    if (hasHitEffect) {
        if (tag == body::BodySettings::FighterPartTag && other->layer() != core::PhysicsLayers::Building) strike(collision);
        return;
    }
    const bool target = tag == body::BodySettings::FighterPartTag || core::PhysicsLayers::isFighterLayer(other->layer()) ||
                        other->layer() == core::PhysicsLayers::Building;
    if (target) {
        if (collision.rigidbody) latch(collision.rigidbody, collision);
        return;
    }
    if (tag == body::BodySettings::DamageTag) strike(collision);
}

void whipTip::latch(eng::RigidBody2D* body, const eng::Collision2D& collision) {
    perma = true;
    connected = true;
    Invoke(std::string(WeaponSettings::CallEndLatchGrace), LatchGrace, [this] { endLatchGrace(); });
    // `vel` was stored by the last physics step, so the victim takes the speed the tip came in
    // with, not what the contact left of it.
    body->setVelocity(vel);
    transformConnect = collision.collider ? &collision.collider->gameObject() : collision.gameObject;
    partConnect = body;
    // Saved before the freeze on the next line; in the other order the release would give back the
    // frozen state.
    ownConstraints_ = body->constraints();
    body->setConstraints(eng::Constraints2D::FreezeRotation);
    oldPos = body->position();
    if (Whip* w = whip.get()) w->tangible(false);
    if (eng::DistanceJoint2D* joint = grabConnect.get()) {
        joint->setConnectedBody(body);
        joint->setEnabled(true);
    }
}

void whipTip::strike(const eng::Collision2D& collision) {
    body::hitEffector* effect = hitEffect.get();
    if (!effect || !effect->active || collision.contactCount() == 0) return;
    effect->fire(collision.GetContact(0).point, transform().rotation(), pushForce, gameObject().layer(), HitSize);
}

void whipTip::removeConnectWhip() {
    connected = false;
    if (eng::DistanceJoint2D* joint = grabConnect.get()) joint->setEnabled(false);
    if (eng::RigidBody2D* body = partConnect.get()) body->setConstraints(ownConstraints_);
    partConnect = nullptr;
}

void whipTip::tear() {
    connected = false;
    if (Whip* w = whip.get()) w->removeWeap();
    removeConnectWhip();
}

void whipTip::FixedUpdate() {
    eng::RigidBody2D* tip = rb.get();
    if (!tip) return;
    vel = tip->velocity();
    if (!connected) return;
    eng::RigidBody2D* victim = partConnect.get();
    // A victim destroyed while it hangs is let go, and the whip with it.
    if (!victim) {
        tear();
        return;
    }
    Whip* w = whip.get();
    const eng::RigidBody2D* handle = w ? w->rbMain.get() : nullptr;
    // With the victim 3 units from the tip, 9 is above 5 and it is pulled. If it is then 4 units
    // right of the handle, its velocity loses 8 to the right on this step.
    if (handle && (victim->position() - tip->position()).sqrMagnitude() > PullDistanceSq)
        victim->setVelocity(victim->velocity() - (victim->position() - handle->position()) * PullFactor);
    core::ROBOTCONT_CLASS* owner = w ? w->rc.get() : nullptr;
    if (owner && victim->velocity().sqrMagnitude() < SteerSpeedSq)
        victim->setVelocity(victim->velocity() + owner->getDirection() * SteerFactor);
    const eng::Vec2 behindTip = tip->position() - tip->transform().up();
    const bool holds = victim->gameObject().activeInHierarchy() && (victim->position() - oldPos).sqrMagnitude() <= TearStepSq &&
                       (victim->position() - behindTip).sqrMagnitude() <= TearReachSq;
    // During the grace a failed test is ignored, but `oldPos` below still moves on, so the first
    // test that counts compares one step's move and not the whole grace's.
    if (!holds && !perma) {
        tear();
        return;
    }
    oldPos = victim->position();
}

void whipTip::OnDestroy() {
    if (body::hitEffector* effect = hitEffect.get()) eng::Destroy(&effect->gameObject());
}

}  // namespace weapons
