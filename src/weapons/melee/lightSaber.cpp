/*
 * Swings a blade against the fighter's own chest and interrupts the swing when blades clash.
 * stuckTime links the two halves: OnCollisionEnter2D sets it and freezes the rotation, FixedUpdate
 * counts it down, lifts the freeze and resumes the force. Timers drive the trail, the drop and the
 * final destruction. The enabled flag tells them whether the saber is still held, since removeWeap
 * clears it.
 */
#include "weapons/melee/lightSaber.h"

#include <cmath>
#include <string>

#include "body/BodySettings.h"
#include "body/grabAbility.h"
#include "body/hitEffector.h"
#include "core/PhysicsLayers.h"
#include "core/ROBOTCONT_CLASS.h"
#include "engine/object/GameObject.h"
#include "engine/object/Object.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/RigidBody2D.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "weapons/WeaponSettings.h"

namespace weapons {

namespace {
bool striking(const std::string& tag) { return tag == body::BodySettings::DamageTag || tag == body::BodySettings::FlareTag; }
}  // namespace

void lightSaber::activateWeap(eng::RigidBody2D* handBody, core::ROBOTCONT_CLASS* owner, bool isFirstHand) {
    if (!attachToHand(handBody, owner, isFirstHand, HandSideOffset, WeaponSideOffset)) return;
    writeHingeLimits(LimitMin, LimitMax);
    if (eng::BoxCollider2D* blade = bc.get()) {
        blade->setEnabled(true);
        // takeWeaponLayer wants references to the base collider type, so the single box is wrapped
        // in a one-element array; without a box just the pictures are handled.
        const eng::Ref<eng::Collider2D> blades[] = {eng::Ref<eng::Collider2D>(blade)};
        takeWeaponLayer(blades);
    } else {
        takeWeaponLayer();
    }
    Invoke(std::string(WeaponSettings::CallRemoveWeap), DropDelay, [this] { removeWeap(); });
    Invoke(std::string(WeaponSettings::CallDestroyWeapon), DestroyDelay, [this] { destroyWeapon(); });
    InvokeRepeating(std::string(WeaponSettings::CallUpdateTrail), TrailPeriod, TrailPeriod, [this] { updateTrail(); });
}

void lightSaber::removeWeap() {
    // The enabled test comes first so that a disabled saber never reaches beginDrop.
    if (!enabled() || !beginDrop()) return;
    if (heldByHand()) grabAb->removeGrab();
    gameObject().SetActive(false);
    if (eng::RigidBody2D* own = rb.get()) own->gameObject().setLayer(core::PhysicsLayers::DroppedWeapon);
    setEnabled(false);
    // The bare hilt.
    if (eng::BoxCollider2D* blade = bc.get()) {
        blade->setSize({HiltWidth, HiltHeight});
        blade->setOffset({0.f, HiltOffsetY});
    }
    for (size_t k = 0; k < sp.size(); ++k) {
        eng::render::SpriteRenderer* picture = sp[k].get();
        if (!picture) continue;
        // Index 0 must be the hilt: it is greyed and kept, while the pictures after it are
        // switched off. Reordering sp would hide the hilt and leave a blade showing grey.
        if (k == 0) picture->setColor(eng::Color(HiltGrey, HiltGrey, HiltGrey, 1.f));
        else picture->gameObject().SetActive(false);
    }
    // The destroy timer is left pending; it finds the component disabled and does nothing.
    CancelInvoke(std::string(WeaponSettings::CallUpdateTrail));
    CancelInvoke(std::string(WeaponSettings::CallRemoveWeap));
}

void lightSaber::destroyWeapon() {
    if (enabled()) eng::Destroy(&gameObject());
}

void lightSaber::updateTrail() {
    eng::render::ParticleSystem* trail = ps.get();
    eng::RigidBody2D* body = rb.get();
    if (!trail || !body) return;
    // A turn of exactly 40 counts as slow. The rate is sampled every half second, so the trail can
    // lag a change of spin by that long.
    trail->emission.rateOverDistance = eng::render::MinMaxCurve(std::fabs(body->angularVelocity()) <= TrailSpin ? 0.f : TrailRate);
}

void lightSaber::FixedUpdate() {
    eng::RigidBody2D* body = rb.get();
    // After a clash the count runs 2, 1, 0, -1: the second step lifts the freeze, the third gives
    // no swing yet, and the fourth pushes again. A fresh saber starts at 0, so its first step just
    // moves to -1 without touching the freeze.
    if (stuckTime < 0) {
        core::ROBOTCONT_CLASS* owner = rc.get();
        if (owner && body) {
            const eng::Vec2 swing = owner->getDirection() * forceHandle;
            // The chest takes the exact opposite of the blade's force, so the pair adds no net
            // push to the fighter and saber together.
            if (eng::RigidBody2D* chest = owner->getCorps()) chest->AddForce(-swing);
            body->AddForce(swing);
        }
    } else {
        --stuckTime;
        if (stuckTime == 0 && body) body->setFreezeRotation(false);
    }
    if (handGone()) removeWeap();
}

void lightSaber::OnCollisionEnter2D(const eng::Collision2D& collision) {
    const eng::GameObject* other = collision.gameObject;
    if (!other) return;
    const bool hitStriking = striking(other->tag());
    // A dropped saber must not be frozen, because the countdown that lifts the freeze lives in
    // FixedUpdate. A new clash during a lock restarts the count at 2.
    if (hitStriking && enabled()) {
        stuckTime = ClashSteps;
        if (eng::RigidBody2D* body = rb.get()) body->setFreezeRotation(true);
    }
    // Comes after the lock, so a striking thing on the Building layer still stops the blade but is
    // not thrown back.
    if (!hitStriking || other->layer() == core::PhysicsLayers::Building || collision.contactCount() == 0) return;
    if (body::hitEffector* effect = hitEffect.get())
        effect->fire(collision.GetContact(0).point, transform().rotation(), pushForce, gameObject().layer(), PushSize);
}

void lightSaber::OnDestroy() {
    if (body::hitEffector* effect = hitEffect.get()) eng::Destroy(&effect->gameObject());
}

}  // namespace weapons
