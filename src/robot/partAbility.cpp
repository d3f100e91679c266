/*
 * Runs the charge cycle shared by abilities that fire on the owner's punch. Start links the part,
 * the owner and the indicator, subscribes to punches and sets the first arming timer. From then on
 * isReady carries the state: armAbility sets it, and an accepted punch clears it and schedules
 * fireAbility. The base fireAbility is empty, so the cycle repeats only if the derived ability
 * calls armAfter again. The remaining helpers build layer masks, push the owner's trunk and move
 * effect objects.
 */
#include "robot/partAbility.h"

#include "body/AutoAssembleRagdoll2D.h"
#include "body/partRobot.h"
#include "core/PhysicsLayers.h"
#include "core/ROBOTCONT_CLASS.h"
#include "core/SoundManager.h"
#include "engine/assets/Assets.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/object/GameObject.h"
#include "engine/physics/RigidBody2D.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "robot/RobotSettings.h"

namespace robot {

namespace {
uint32_t bit(int layer) { return 1u << static_cast<uint32_t>(layer); }
}  // namespace

int partAbility::weaponLayerOf(int ownerLayer) { return core::PhysicsLayers::weaponLayerOf(ownerLayer); }

uint32_t partAbility::ownTeamLayers(int ownerLayer) {
    const int weapon = weaponLayerOf(ownerLayer);
    // Fighter layer 6 with weapon layer 10 gives 64 | 1024 = 1088.
    return weapon < 0 ? 0u : bit(ownerLayer) | bit(weapon);
}

uint32_t partAbility::otherTeamsLayers(int ownerLayer) {
    // Without this exit an unknown layer would match no team below, and the mask would hold all
    // four teams.
    if (weaponLayerOf(ownerLayer) < 0) return 0u;
    uint32_t mask = 0u;
    // The two tables are paired by index, so skipping the owner's fighter layer also leaves out
    // its weapon layer.
    for (int team = 0; team < 4; ++team)
        if (core::PhysicsLayers::TeamFighter[team] != ownerLayer)
            mask |= bit(core::PhysicsLayers::TeamFighter[team]) | bit(core::PhysicsLayers::TeamWeapon[team]);
    return mask;
}

void partAbility::Start() {
    if (!pr) pr = GetComponentInParent<body::partRobot>();
    if (!autoRg) autoRg = GetComponentInParent<body::AutoAssembleRagdoll2D>();
    // The part must be resolved first: the owner is taken from it, replacing a preset one, and
    // both the subscription and setUp need it.
    if (body::partRobot* part = pr.get()) rc = part->rc;
    eng::Assets::LoadInto(laserSFXAddress, this, laserSFX, gameObject().name(), "ability sound");

    if (hidesIndicatorAtStart()) showIndicator(false);
    if (body::partRobot* part = pr.get()) {
        if (&part->gameObject() != &gameObject()) transform().setPosition(part->transform().position());
        if (eng::GameObject* i = indic.get()) {
            i->transform().SetParent(&part->transform(), false);
            i->transform().setLocalPosition(localPosIndic);
            i->transform().setLocalRotation(0.f);
        }
    }
    // For good: disabling the ability leaves the handler in place.
    if (core::ROBOTCONT_CLASS* owner = rc.get()) owner->onPunch.add(this, [this] { onOwnerPunch(); });

    // Set-up runs even for an ability that does not arm. Such an ability still hears punches, but
    // gets neither the arming timer nor the part check.
    const float firstArm = setUp();
    if (!arms()) return;
    armAfter(firstArm);
    InvokeRepeating(RobotSettings::CallCheckPartAlive, CheckPartPeriod, CheckPartPeriod, [this] { checkPartAlive(); });
}

void partAbility::armAbility() {
    isReady = true;
    showIndicator(true);
}

// Only the indicator changes here; isReady keeps its value, and refusing the punch is left to
// onOwnerPunch.
void partAbility::checkPartAlive() {
    if (!partAlive()) showIndicator(false);
}

void partAbility::onOwnerPunch() {
    if (!partAlive()) {
        showIndicator(false);
        return;
    }
    if (!isReady) return;
    // Cleared before the delay starts, so a second punch within the 0.15 s cannot schedule another
    // firing.
    isReady = false;
    fireAfter(FireDelay);
}

int partAbility::ownerLayer() const {
    const core::ROBOTCONT_CLASS* owner = rc.get();
    return owner ? owner->gameObject().layer() : -1;
}

// A missing part counts as dead, so the default handler then refuses every punch.
bool partAbility::partAlive() const {
    const body::partRobot* part = pr.get();
    return part && part->blocActive > 0;
}

void partAbility::showIndicator(bool on) {
    if (eng::GameObject* i = indic.get()) i->SetActive(on);
}

void partAbility::playSound(float volume) const {
    core::SoundManager::playOnce(laserSFX, volume);
}

void partAbility::armAfter(float seconds) {
    Invoke(RobotSettings::CallArmAbility, seconds, [this] { armAbility(); });
}

void partAbility::fireAfter(float seconds) {
    Invoke(RobotSettings::CallFireAbility, seconds, [this] { fireAbility(); });
}

// The same change of velocity goes to each body whatever its mass, on top of the motion it already
// has.
void partAbility::addToTrunk(eng::Vec2 velocity) const {
    core::ROBOTCONT_CLASS* owner = rc.get();
    if (!owner) return;
    for (eng::RigidBody2D* b : {owner->getHead(), owner->getCorps(), owner->getVentre(), owner->getBassin()})
        if (b) b->setVelocity(b->velocity() + velocity);
}

eng::Vec2 partAbility::indicatorPosition() const {
    if (const eng::GameObject* i = indic.get()) return i->transform().position();
    if (const body::partRobot* part = pr.get()) return part->transform().TransformPoint(localPosIndic);
    return transform().position();
}

void partAbility::sortIndicatorAfterStart(eng::Ref<eng::render::ParticleSystem> ps) {
    // Kept in a member because the timer's callback captures only `this`; a later call replaces
    // the system still waiting.
    sorted_ = ps;
    Invoke(RobotSettings::CallSortIndicator, SortIndicatorDelay, [this] { sortIndicator(); });
}

void partAbility::sortIndicator() {
    eng::render::ParticleSystem* system = sorted_.get();
    const body::partRobot* part = pr.get();
    const eng::render::SpriteRenderer* piece = part ? part->spPiece.get() : nullptr;
    // One below the sprite's order: a piece drawn at 5 puts the particles at 4.
    if (system && piece) system->setSortingOrder(piece->sortingOrder() - 1);
}

void partAbility::releaseEffect(eng::Ref<eng::GameObject> effect) {
    eng::GameObject* go = effect.get();
    if (!go) return;
    // Detached before it is placed, so the effect stays where it was released while the part moves
    // on.
    go->transform().SetParent(nullptr, true);
    go->transform().setPosition(indicatorPosition());
    go->SetActive(true);
    // One effect is remembered at a time. The reference is read again when the timer runs, and an
    // effect gone by then is skipped.
    released_ = effect;
    Invoke(RobotSettings::CallReattachEffect, ReattachDelay, [this] { reattachEffect(released_.get()); });
}

// The effect is moved back but not switched off.
void partAbility::reattachEffect(eng::GameObject* effect) const {
    body::partRobot* part = pr.get();
    if (!effect || !part) return;
    effect->transform().SetParent(&part->transform(), false);
    effect->transform().setLocalPosition(localPosIndic);
    effect->transform().setLocalRotation(0.f);
}

}  // namespace robot
