/*
 * Drifts and pulses a pickup until a fighter touches it, then puts its weapon in one of the
 * fighter's hands. Awake builds the weapon inactive, and a delayed activateItem turns the collider
 * on and picks a heading. The trigger only records the fighter in rc and sets collRobot; the next
 * FixedUpdate makes the take. On success the item is hidden, otherwise it drifts on. prepared_
 * owns the waiting weapon until giveWeapon passes it over.
 */
#include "weapons/Item.h"

#include <cmath>
#include <string>

#include "body/grabAbility.h"
#include "core/PhysicsLayers.h"
#include "core/ROBOTCONT_CLASS.h"
#include "core/mapSettings.h"
#include "core/powerUpManager.h"
#include "engine/core/Log.h"
#include "engine/math/Mathf.h"
#include "engine/object/GameObject.h"
#include "engine/object/Object.h"
#include "engine/object/Random.h"
#include "engine/object/Time.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/RigidBody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "weapons/WEAPON_CLASS.h"
#include "weapons/WeaponSettings.h"

namespace weapons {

namespace {

body::grabAbility* grabOf(core::ROBOTCONT_CLASS& f, int hand) { return f.getGrab(hand); }
// Hand 0 is the first hand; any other index means the second.
eng::RigidBody2D* handOf(core::ROBOTCONT_CLASS& f, int hand) { return hand == 0 ? f.getMain1() : f.getMain2(); }
bool allows(core::ROBOTCONT_CLASS& f, int hand) { return hand == 0 ? f.hand1_CanHaveWeapon() : f.hand2_CanHaveWeapon(); }

}  // namespace

bool Item::handCanTake(core::ROBOTCONT_CLASS& fighter, int hand) {
    if (!allows(fighter, hand) || !handOf(fighter, hand)) return false;
    body::grabAbility* g = grabOf(fighter, hand);
    if (!g) return false;
    // A free hand qualifies, and so does one holding a fighter, since tryTake can release that
    // grab. A hand holding anything else is refused.
    return !g->grabbed || core::PhysicsLayers::isFighterLayer(g->grabType);
}

// Looser than handCanTake: it ignores what the hands hold. A fighter with both hands full can
// therefore be recorded on touch and still be turned down in tryTake.
bool Item::canTakeAny(core::ROBOTCONT_CLASS& fighter) {
    for (int h = 0; h < 2; ++h)
        if (allows(fighter, h) && handOf(fighter, h) && grabOf(fighter, h)) return true;
    return false;
}

void Item::Awake() {
    // Stays off until activateItem, so the item can't be taken during the delay.
    if (eng::Collider2D* c = cl.get()) c->setEnabled(false);
    baseSize = transform().localScale().x;
    sizeReach = SizeReachFactor * baseSize;
    prepareWeapon();
}

void Item::OnDestroy() { freePreparedWeapon(); }

void Item::prepareWeapon() {
    // Called from Awake and again from activateItem; the second call does nothing if a weapon is
    // waiting, and otherwise tries once more.
    if (prepared_ || !powerUpPrefab) return;
    eng::GameObject* go = eng::InstantiateInactive(powerUpPrefab, transform().position(), 0.f);
    if (!go) return;
    WEAPON_CLASS* weapon = go->GetComponent<WEAPON_CLASS>();
    if (!weapon) {
        eng::Log::Error("item '", gameObject().name(), "': its weapon template has no weapon component");
        eng::Destroy(go);
        return;
    }
    weapon->prepare();
    prepared_ = go;
}

WEAPON_CLASS* Item::preparedWeapon() const {
    eng::GameObject* go = prepared_.get();
    // A weapon already being destroyed counts as not ready, which makes giveWeapon build a new
    // one.
    return go && !go->isDestroying() ? go->GetComponent<WEAPON_CLASS>() : nullptr;
}

// Destroys only a weapon still waiting here. One that was handed over has left prepared_, so it
// survives the item being hidden or destroyed.
void Item::freePreparedWeapon() {
    if (eng::GameObject* go = prepared_.get()) eng::Destroy(go);
    prepared_.reset();
}

void Item::Start() {
    Invoke(std::string(WeaponSettings::CallActivateItem), ActivateDelay, [this] { activateItem(); });
    // Sinking needs strong enough downward gravity and then a random draw.
    if (eng::Physics2D::gravity().y <= SinkGravityY && eng::Random::Range(0, 2) == 1) gravity = true;
}

void Item::activateItem() {
    prepareWeapon();
    if (eng::Collider2D* c = cl.get()) c->setEnabled(true);
    const float a = eng::Random::Range(-180.f, 180.f) * eng::Mathf::Deg2Rad;
    // (1, 0) turned by the angle, negated.
    dir = {-std::cos(a), -std::sin(a)};
}

void Item::FixedUpdate() {
    // On the step of a take the item neither moves nor pulses.
    if (collRobot) {
        tryTake();
        return;
    }
    drift();
    pulse();
}

void Item::drift() {
    const float dt = eng::Time::fixedDeltaTime();
    transform().setPosition(transform().position() + eng::Vec2{dir.x * speed * dt, dir.y * speed * dt});
    // Sinking adds up from step to step, so dir does not stay at unit length and the fall gets
    // faster.
    if (gravity) dir.y -= SinkRate;
    const core::mapSettings::Values map = core::mapSettings::current();
    bounceInItemArea(map.minAreaItem, map.maxAreaItem);
}

void Item::bounceInItemArea(eng::Vec2 areaMin, eng::Vec2 areaMax) {
    // Reflected inward (not merely negated), so an item a little outside that heads in slowly
    // is never turned out again.
    const eng::Vec2 p = transform().position();
    // With a left edge at -10, an item at -10.2 heading -0.6 turns to 0.6, and on the next step
    // 0.6 stays 0.6.
    if (p.x < areaMin.x) dir.x = std::fabs(dir.x);
    else if (p.x > areaMax.x) dir.x = -std::fabs(dir.x);
    // The floor returns only a random share of the vertical speed, while the other edges keep all
    // of it.
    if (p.y < areaMin.y) dir.y = std::fabs(dir.y) * eng::Random::Range(BottomBounceMin, 1.f);
    else if (p.y > areaMax.y) dir.y = -std::fabs(dir.y);
}

void Item::pulse() {
    eng::Transform& t = transform();
    // Both limits are tested after scaling, so the size passes each of them by a little before
    // turning round. Only x is compared, but the whole scale is multiplied and the proportions
    // stay.
    if (grow) {
        t.setLocalScale(t.localScale() * PulseGrow);
        if (t.localScale().x > sizeReach) grow = false;
    } else {
        t.setLocalScale(t.localScale() * PulseShrink);
        if (t.localScale().x < baseSize) grow = true;
    }
}

void Item::OnTriggerEnter2D(eng::Collider2D* other) {
    if (!other) return;
    // A take already pending keeps its fighter: the ground under a hand that touches the item
    // in the same step must not make it forget who touched it.
    if (collRobot) return;
    core::ROBOTCONT_CLASS* f = other->gameObject().GetComponentInParent<core::ROBOTCONT_CLASS>();
    // Only a fighter that may take the weapon is kept: the ground or a wall touched in the same
    // step must not wipe out the take of a hand that touched it first.
    if (!f || !canTakeAny(*f)) return;
    rc = f;
    collRobot = true;
}

void Item::tryTake() {
    // Switched off for the attempt; only the failure path below switches it on again.
    setEnabled(false);
    core::ROBOTCONT_CLASS* f = rc.get();
    if (f && f->isAlive()) {
        // The first hand is tried first, and one item fills one hand only.
        for (int h = 0; h < 2; ++h) {
            if (!handCanTake(*f, h)) continue;
            body::grabAbility* g = grabOf(*f, h);
            // Only a held fighter can be let go here, as handCanTake has refused any other grab.
            if (g->grabbed) g->removeGrab();
            giveWeapon(h == 0);
            hideItem();
            return;
        }
    }
    setEnabled(true);
    // Lets a later touch record a fighter again; while this is set, OnTriggerEnter2D ignores every
    // contact.
    collRobot = false;
}

WEAPON_CLASS* Item::giveWeapon(bool firstHand) {
    core::ROBOTCONT_CLASS* f = rc.get();
    if (!f) return nullptr;
    eng::RigidBody2D* handBody = firstHand ? f->getMain1() : f->getMain2();
    if (!handBody) return nullptr;
    eng::GameObject* go = nullptr;
    if (WEAPON_CLASS* ready = preparedWeapon()) {
        go = &ready->gameObject();
        // Ownership ends here: left in prepared_, the weapon would be destroyed by hideItem right
        // after the take.
        prepared_.reset();
        // Moved while still inactive, because it was built where the item stood at Awake; it then
        // becomes active at the hand.
        go->transform().setPositionAndRotation(handBody->position(), handBody->rotation());
        go->SetActive(true);
    } else {
        // Not ready yet: built here, as the take's fall-back.
        if (!powerUpPrefab) {
            eng::Log::Error("item '", gameObject().name(), "' carries no weapon template");
            return nullptr;
        }
        go = eng::Instantiate(powerUpPrefab, handBody->position(), handBody->rotation());
    }
    WEAPON_CLASS* weapon = go ? go->GetComponent<WEAPON_CLASS>() : nullptr;
    if (!weapon) {
        eng::Log::Error("item '", gameObject().name(), "': its weapon template has no weapon component");
        if (go) eng::Destroy(go);
        return nullptr;
    }
    // Preparation has to come before activation: a Gun, for one, fills its bullet pool in the
    // first and sets those bullets' layer in the second.
    weapon->prepare();
    weapon->activateWeap(handBody, f, firstHand);
    // Marks the hand as occupied, which handCanTake checks for the next item.
    if (body::grabAbility* g = f->getGrab(firstHand ? 0 : 1)) g->grabbed = true;
    // Reached only when a weapon was really given; the early returns above do not notify the
    // spawner.
    if (core::powerUpManager* spawner = core::powerUpManager::instance.get()) spawner->weaponHandedOver();
    return weapon;
}

void Item::hideItem() {
    freePreparedWeapon();
    if (eng::Collider2D* c = cl.get()) c->setEnabled(false);
    for (const auto& r : sp)
        if (eng::render::SpriteRenderer* s = r.get()) s->setEnabled(false);
    gameObject().SetActive(false);
}

}  // namespace weapons
