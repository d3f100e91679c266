/*
 * Steers a held shield by force and wears it down by contacts. activateWeap starts two timers, one
 * that drops the shield and one that raises `canDamage`. `stuckTime` links the two physics
 * callbacks: OnCollisionEnter2D sets it and freezes the rotation, while FixedUpdate counts it down
 * and steers only when it is negative. The drop timer and the loss of all strength both end in
 * removeWeap.
 */
#include "weapons/shields/shield.h"

#include <algorithm>

#include "body/BodySettings.h"
#include "body/grabAbility.h"
#include "body/hitEffector.h"
#include "core/PhysicsLayers.h"
#include "core/ROBOTCONT_CLASS.h"
#include "core/SoundManager.h"
#include "engine/assets/Assets.h"
#include "engine/audio/AudioClip.h"
#include "engine/object/GameObject.h"
#include "engine/object/Object.h"
#include "engine/object/Random.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/RigidBody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "weapons/WeaponSettings.h"
#include "weapons/shields/ShieldSettings.h"

namespace weapons {

namespace {
const std::string kRemoveWeap(WeaponSettings::CallRemoveWeap);
const std::string kArmDamage(ShieldSettings::CallArmDamage);
}  // namespace

void shield::activateWeap(eng::RigidBody2D* handBody, core::ROBOTCONT_CLASS* owner, bool isFirstHand) {
    attachToHand(handBody, owner, isFirstHand, HandSideOffset, WeaponSideOffset);
    drawOverHand(sp.get());
    Invoke(kRemoveWeap, Duration, [this] { removeWeap(); });
    Invoke(kArmDamage, GraceTime, [this] { canDamage = true; });
}

void shield::Start() {
    // Sized before loading, because LoadInto is handed the slots themselves and a later resize
    // could move them.
    punchSound.resize(punchSoundAddresses.size());
    for (size_t i = 0; i < punchSoundAddresses.size(); ++i) eng::Assets::LoadInto(punchSoundAddresses[i], this, punchSound[i], gameObject().name(), "sound");
}

void shield::FixedUpdate() {
    eng::RigidBody2D* body = rb.get();
    if (!body) return;
    if (stuckTime < 0) {
        core::ROBOTCONT_CLASS* owner = rc.get();
        if (!owner) return;
        const eng::Vec2 steer = speedMove * owner->getDirection();
        body->AddForce(steer);
        // The chest takes the equal and opposite force, so steering gives the pair no net push.
        if (eng::RigidBody2D* chest = owner->getCorps()) chest->AddForce(-steer);
        return;
    }
    // From 5, the fifth step reaches 0 and frees the rotation, the sixth makes it -1, and steering
    // returns on the seventh. Another blow in between starts the count again.
    if (--stuckTime == 0) body->setFreezeRotation(false);
}

void shield::playHit(float volume) const {
    if (punchSound.empty()) return;
    // With three sounds a draw of 0.5 gives index 1; a draw of 1 would give 3, past the end, and
    // is held at 2.
    const size_t i = std::min(punchSound.size() - 1, static_cast<size_t>(eng::Random::value() * static_cast<float>(punchSound.size())));
    core::SoundManager::playOnce(punchSound[i], volume);
}

void shield::OnCollisionEnter2D(const eng::Collision2D& collision) {
    eng::RigidBody2D* body = rb.get();
    eng::GameObject* other = collision.gameObject;
    if (!body || !other) return;
    const std::string& tag = other->tag();
    const bool striking = tag == body::BodySettings::DamageTag;
    if (striking || tag == body::BodySettings::FlareTag) {
        stuckTime = StallSteps;
        body->setFreezeRotation(true);
    }
    const float v2 = collision.relativeVelocity.sqrMagnitude();
    body::hitEffector* push = hitEffect.get();
    if (collision.rigidbody && v2 > LoudAbove && enabled()) playHit(std::min(v2 / LoudDivisor, MaxVolume));
    if (v2 > SoundAbove && enabled() && push && push->active) playHit(std::clamp(colforce / 1000.f * 0.5f, 0.f, MaxVolume));
    const bool fighter = tag == body::BodySettings::FighterPartTag;
    // A contact tagged only FlareTag has stalled the shield above but ends here, without knockback
    // or loss of strength.
    if (!(fighter || striking) || other->layer() == core::PhysicsLayers::Building) return;
    if (push) {
        eng::Transform& t = push->transform();
        const eng::Vec2 point = collision.contactCount() > 0 ? collision.GetContact(0).point : body->position();
        t.setPositionAndRotation(point, body->rotation());
        push->gameObject().SetActive(true);
        push->setForce(pushForce, gameObject().layer(), KnockSize);
    }
    // The knockback above works from the start; only the loss of strength waits for the grace
    // time.
    if (!canDamage) return;
    // A squared speed of 50 costs 5; 20 or less costs 2, and 80 or more costs 8. Full strength is
    // gone at the 13th of the hardest hits or the 50th of the weakest.
    hp -= std::clamp(v2 / HitDivisor, MinHit, MaxHit);
    if (eng::render::SpriteRenderer* picture = sp.get()) picture->setColor({1.f, hp / 100.f, hp / 100.f, 1.f});
    if (hp <= 0.f) removeWeap();
}

void shield::removeWeap() {
    if (!beginDrop()) return;
    // Strength can run out before the 15 s are over, with the timed drop still pending.
    CancelInvoke(kRemoveWeap);
    if (heldByHand()) grabAb->removeGrab();
    if (eng::RigidBody2D* body = rb.get()) body->gameObject().setLayer(core::PhysicsLayers::DroppedWeapon);
    setEnabled(false);
    if (eng::BoxCollider2D* box = bc.get()) {
        box->setSize(DroppedSize);
        box->setOffset(DroppedOffset);
    }
    gameObject().SetActive(false);
}

void shield::OnDestroy() {
    // A hit effect without a parent would not be destroyed along with the shield's object.
    if (body::hitEffector* push = hitEffect.get(); push && !push->transform().parent()) eng::Destroy(&push->gameObject());
}

}  // namespace weapons
