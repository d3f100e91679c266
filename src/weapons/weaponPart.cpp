/*
 * Wears a weapon body down segment by segment from its collisions. initParts gathers the segments
 * and colliders and stocks fire effects. FixedUpdate keeps the body's velocity, which a contact
 * uses both to decide on its sounds and as the impulse of a breaking segment. OnCollisionEnter2D
 * gets a weight from contactDamage, turns it into lost hit points, charges the nearest segment and
 * breaks it at zero; canDamage and hitsIgnored gate that whole path.
 */
#include "weapons/weaponPart.h"

#include <limits>

#include "body/BodySettings.h"
#include "body/hitEffector.h"
#include "core/GameManager.h"
#include "core/SoundManager.h"
#include "core/soundReceip.h"
#include "engine/assets/Assets.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/math/Mathf.h"
#include "engine/object/GameObject.h"
#include "engine/object/Object.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/RigidBody2D.h"
#include "weapons/WeaponSettings.h"
#include "weapons/weapComp.h"

namespace weapons {

namespace {
const std::string kRearm(WeaponSettings::CallRearmDamage);
const std::string kEndInvisible(WeaponSettings::CallEndInvisible);

bool tagged(const eng::GameObject& go, std::string_view tag) { return go.tag() == tag; }
}  // namespace

void weaponPart::initParts() {
    // A second call returns here, so the fire stock is not built twice and segments added later
    // are not gathered.
    if (init) return;
    init = true;
    parts.clear();
    for (weapComp* s : gameObject().GetComponentsInChildren<weapComp>(true)) parts.emplace_back(s);
    rb = GetComponent<eng::RigidBody2D>();
    cl.clear();
    for (eng::Collider2D* c : gameObject().GetComponentsInChildren<eng::Collider2D>(true)) {
        cl.emplace_back(c);
        c->setEnabled(true);
    }
    if (fireVfx) {
        fireStock_.reserve(parts.size());
        for (size_t i = 0; i < parts.size(); ++i)
            if (eng::GameObject* fire = eng::InstantiateInactive(fireVfx, transform().position(), 0.f)) fireStock_.emplace_back(fire);
    }
    eng::Assets::LoadInto(punchSoundAddress, this, punchSound, gameObject().name(), "impact sounds");
}

void weaponPart::lightFire(eng::Vec2 at, eng::Transform* parent) {
    while (!fireStock_.empty()) {
        eng::GameObject* fire = fireStock_.back().get();
        // Taken off before the check, so an effect that is gone leaves the stock too and the loop
        // moves on to the next one.
        fireStock_.pop_back();
        if (!fire || fire->isDestroying()) continue;
        if (parent) fire->transform().SetParent(parent, false);
        // The world position is set after the parent, so the change of parent cannot shift the
        // effect off its point. Switching it on comes last, once it is in place.
        fire->transform().setPositionAndRotation(at, 0.f);
        fire->SetActive(true);
        return;
    }
    if (fireVfx) eng::Instantiate(fireVfx, at, 0.f, parent);
}

void weaponPart::OnDestroy() {
    // Only effects still in stock are destroyed here; those handed out by lightFire have left the
    // list.
    for (const eng::Ref<eng::GameObject>& f : fireStock_)
        if (eng::GameObject* fire = f.get()) eng::Destroy(fire);
    fireStock_.clear();
}

void weaponPart::setLayer(int layer) {
    gameObject().setLayer(layer);
    for (const eng::Ref<weapComp>& p : parts)
        if (weapComp* s = p.get(); s && s->connected) s->gameObject().setLayer(layer);
}

void weaponPart::invisible() {
    hitsIgnored = true;
    Invoke(kEndInvisible, InvisibleTime, [this] { hitsIgnored = false; });
}

void weaponPart::activatePushAtPos(float x, float y) {
    body::hitEffector* effect = hitEffect.get();
    if (!effect) return;
    effect->fire({x, y}, transform().rotation(), pushForce, gameObject().layer(), PushSize);
}

void weaponPart::FixedUpdate() {
    if (eng::RigidBody2D* body = rb.get()) lastVelocity = body->velocity();
}

weapComp* weaponPart::nearestPart(eng::Vec2 point) const {
    weapComp* best = nullptr;
    float bestDistance = std::numeric_limits<float>::max();
    for (const eng::Ref<weapComp>& p : parts) {
        weapComp* s = p.get();
        if (!s) continue;
        const float d = (s->transform().position() - point).sqrMagnitude();
        // Distance runs to the segment object's position, not to its outline. On a tie the earlier
        // segment in the list wins.
        if (d < bestDistance) {
            best = s;
            bestDistance = d;
        }
    }
    return best;
}

void weaponPart::playPunch(float volume) const {
    if (!punchSound) return;
    eng::AudioSource* source = core::SoundManager::effects();
    if (!source) return;
    if (auto clip = punchSound->pick()) source->PlayOneShot(clip, volume);
}

float weaponPart::contactDamage(const eng::Collision2D& collision) {
    const eng::GameObject* other = collision.gameObject;
    float d = collision.relativeVelocity.sqrMagnitude();
    if (!other) return -1.f;
    const int layer = other->layer();
    const bool heldWeapon = layer >= FirstWeaponLayer && layer <= LastWeaponLayer;
    // The impact sound.
    const bool loud = d > LoudContact &&
                      (tagged(*other, body::BodySettings::FighterPartTag) || heldWeapon || layer == BuildingLayer);
    const body::hitEffector* effect = hitEffect.get();
    // The volume grows with the contact up to its cap: 500 gives 500 / 1000 * 0.5 = 0.25, and 1000
    // or more gives 0.5.
    if (loud && effect && effect->active && lastVelocity.sqrMagnitude() > LoudBodySpeedSq)
        playPunch(eng::Mathf::Clamp(d / LoudVolumeScale * MaxLoudVolume, 0.f, MaxLoudVolume));
    // This rises before the ground test, so ground contacts add to the factor used for later beam
    // contacts too.
    damageRes += damageResLower;
    if (body::BodySettings::isGroundTag(other->tag())) return -1.f;
    const bool beam = tagged(*other, body::BodySettings::FlareTag);
    // Beam things off the building layer return here, so the beam case further down is left with
    // building pieces only.
    if ((beam || tagged(*other, body::BodySettings::DamageTag)) && layer != BuildingLayer) {
        if (lastVelocity.sqrMagnitude() > StrikeSoundSpeedSq) playPunch(StrikeVolume);
        return StrikeContact;
    }
    if (!beam) return -1.f;
    // With damageRes at 0.01 the factor is 600.01: a squared speed of 1 passes the threshold of
    // 500, while 0.8 gives about 480 and costs nothing.
    if (!tagged(gameObject(), body::BodySettings::FlareTag)) d *= damageRes + BeamFactor;
    return d > DamageThreshold ? d : -1.f;
}

void weaponPart::OnCollisionEnter2D(const eng::Collision2D& collision) {
    // Tested before contactDamage, so an ignored contact makes no sound and leaves damageRes
    // alone.
    if (!canDamage || hitsIgnored) return;
    const float d = contactDamage(collision);
    if (d < 0.f || collision.contactCount() == 0) return;
    weapComp* segment = nearestPart(collision.GetContact(0).point);
    if (!segment || core::GameManager::matchOver(engine())) return;
    // A loss past what the hit points hold saturates (a wrapped value would heal the segment).
    const float loss = d / LossDivisor;
    // The cast drops the fraction. A strike costs 600 / 50 = 12, so a segment with 30 hit points
    // goes to 18, then 6, and breaks on the third.
    segment->takeLoss(loss >= static_cast<float>(std::numeric_limits<int32_t>::max()) ? std::numeric_limits<int32_t>::max()
                                                                                      : static_cast<int32_t>(loss));
    segment->colorUpdate();
    if (segment->hp > 0) return;
    segment->destroyPart(lastVelocity, nullptr);
    // Contacts in the next 0.1 seconds cost nothing, so one blow touching several segments does
    // not go on to break the next one at once.
    canDamage = false;
    Invoke(kRearm, RearmDelay, [this] { canDamage = true; });
}

}  // namespace weapons
