/*
 * Animates a bubble with tweens while physics callbacks turn fast bodies away. activateWeap
 * attaches it and calls Play, whose sequence ends by switching off `target`; when that is the
 * bubble's own object, OnDisable follows and does the drop. removeWeap and OnDisable lead into
 * each other, and beginDrop lets the drop itself go through once.
 */
#include "weapons/shields/energyShield.h"

#include "body/grabAbility.h"
#include "core/ROBOTCONT_CLASS.h"
#include "core/SoundManager.h"
#include "engine/assets/Assets.h"
#include "engine/audio/AudioClip.h"
#include "engine/object/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/HingeJoint2D.h"
#include "engine/physics/PointEffector2D.h"
#include "engine/physics/RigidBody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Ease.h"
#include "weapons/shields/ShieldLayers.h"

namespace weapons {

void energyShield::activateWeap(eng::RigidBody2D* handBody, core::ROBOTCONT_CLASS* owner, bool isFirstHand) {
    // The bubble's centre sits on the hand itself, whatever the fighter's hand offset.
    const float handSide = owner ? -owner->getHandOffset() : 0.f;
    attachToHand(handBody, owner, isFirstHand, handSide, WeaponSideOffset);
    drawOverHand(spShield.get());
    if (eng::PointEffector2D* e = eff.get(); e && owner)
        e->setColliderMask(e->colliderMask() & ~ShieldLayers::pairOf(owner->gameObject().layer()));
    if (eng::render::SpriteRenderer* bubble = spShield.get()) {
        baseColor = bubble->color();
        bubble->setColor(baseColor);
    }
    Play();
}

void energyShield::Start() {
    if (eng::render::SpriteRenderer* bubble = spShield.get()) baseColor = bubble->color();
    eng::Assets::LoadInto(explodeSFXAddress, this, explodeSFX, gameObject().name(), "sound");
}

void energyShield::Play() {
    eng::GameObject* shown = target.get();
    if (!shown) return;
    if (sequence_) sequence_->Kill();
    if (pulse_) pulse_->Kill();
    eng::Transform& t = shown->transform();
    eng::tween::Kill(&t);
    // Read before the scale is zeroed, because the swell and the pulse take their sizes from `s`.
    const eng::Vec2 s = t.localScale();
    t.setLocalScale({});
    sequence_ = eng::tween::MakeSequence();
    sequence_->Append(eng::tween::Scale(t, s, ShowTime)->SetEase(eng::tween::Ease::OutBack));
    sequence_->AppendCallback([this, &t, s] {
        pulse_ = eng::tween::MakeSequence();
        pulse_->Append(eng::tween::Scale(t, s * PulseUp, PulseUpTime)->SetEase(eng::tween::Ease::OutSine));
        pulse_->Append(eng::tween::Scale(t, s * PulseDown, PulseDownTime)->SetEase(eng::tween::Ease::InOutSine));
        pulse_->Append(eng::tween::Scale(t, s, PulseBackTime)->SetEase(eng::tween::Ease::OutSine));
        // A count of -1 loops without end, so the pulse, 0.58 s a round, lasts until it is killed.
        pulse_->SetLoops(-1);
        pulse_->SetLink(lifetimeToken());
    });
    sequence_->AppendInterval(visibleTime);
    sequence_->AppendCallback([this] {
        // Pulse and shrink drive the same scale, so the pulse must stop first. With the default
        // `visibleTime` the shrink starts at 0.35 + 5 = 5.35 s and ends at 5.6 s.
        if (pulse_) pulse_->Kill();
    });
    sequence_->Append(eng::tween::Scale(t, eng::Vec2{}, HideTime)->SetEase(eng::tween::Ease::InBack));
    sequence_->OnComplete([this] {
        if (eng::GameObject* g = target.get()) g->SetActive(false);
    });
    sequence_->SetLink(lifetimeToken());
}

void energyShield::FixedUpdate() {
    // After a deflection `time` is 5: four steps read 5, 4, 3 and 2 and show red, the fifth reads
    // 1 and restores the base colour. The counter then runs on below zero, which also gives the
    // base colour.
    const int read = time--;
    if (eng::render::SpriteRenderer* bubble = spShield.get()) bubble->setColor(read >= 2 ? activeColor : baseColor);
}

void energyShield::OnTriggerEnter2D(eng::Collider2D* other) {
    eng::RigidBody2D* body = other ? other->attachedRigidbody() : nullptr;
    if (!body || !body->isDynamic() || body->velocity().sqrMagnitude() <= DeflectAbove) return;
    time = FlashSteps;
    eng::Vec2 v = Rebound * body->velocity();
    const eng::Vec2 out = other->transform().position() - transform().position();
    // A body arriving head-on at speed 10 gets 9 back plus 10 outward and leaves at 19. At the
    // very centre there is no outward direction to normalize, and the rebound alone applies.
    if (out.magnitude() >= 1e-5f) v += OutwardPush * out.normalized();
    body->setVelocity(v);
    core::SoundManager::playOnce(explodeSFX, DeflectVolume);
}

void energyShield::removeWeap() {
    if (!beginDrop()) return;
    setEnabled(false);
    gameObject().SetActive(false);
}

void energyShield::OnDisable() {
    WEAPON_CLASS::OnDisable();
    // Switched off (or its object gone): the bubble is dropped, once.
    if (eng::HingeJoint2D* hj = heldByHand() ? grabHinge() : nullptr) hj->setEnabled(false);
    // Read before removeWeap, so that the grab is released by the state found on entry.
    const bool held = heldByHand();
    removeWeap();
    if (held) grabAb->removeGrab();
}

}  // namespace weapons
