/*
 * Carries the orb from the hand through flight and stop to the opening of its black hole. The
 * collider's on/off state is what the steps share: off means the orb should rest, so a repeating
 * timer zeroes its velocity, and on means it flies and may hit. Launching turns the collider on,
 * the first contact turns it off and starts the timer for detonate, which puts the separate
 * explosion object in the orb's place.
 */
#include "weapons/thrown/BlackHole.h"

#include "engine/object/GameObject.h"
#include "engine/object/Object.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/RigidBody2D.h"
#include "weapons/LooseObject.h"
#include "weapons/thrown/ThrownSettings.h"

namespace weapons {

namespace {
const std::string kDetonate(ThrownSettings::CallDetonate);
const std::string kHoldStill(ThrownSettings::CallHoldStill);
}  // namespace

BlackHole::BlackHole() {
    WeapType = core::WeaponId::blackHole;
    handSideOffset = HandSideOffset;
    weaponSideOffset = WeaponSideOffset;
    throwing.speed = ThrowSpeed;
    throwing.gravityScale = FlightGravity;
    throwing.mass = ThrownMass;
    throwing.scaleFactor = ThrowScale;
    throwing.neutralDelay = NeutralDelay;
}

void BlackHole::activateWeap(eng::RigidBody2D* handBody, core::ROBOTCONT_CLASS* owner, bool isFirstHand) {
    ThrownWeapon::activateWeap(handBody, owner, isFirstHand);
    // Made independent of the orb as soon as it is taken, because detonate switches the orb off
    // and a child would go off with it.
    if (eng::GameObject* ex = explosion.get()) setLoose(*ex);
}

void BlackHole::Start() {
    ThrownWeapon::Start();
    InvokeRepeating(kHoldStill, HoldPeriod, HoldPeriod, [this] { holdStill(); });
}

// Works in the hand and again after the stop: with a 0.5 s period it runs about four times during
// the 2 s before the opening, so a push cannot carry the orb far. A missing collider counts as
// off.
void BlackHole::holdStill() {
    const eng::Collider2D* c = cl.get();
    if (c && c->enabled()) return;
    if (eng::RigidBody2D* body = rb.get()) body->setVelocity({});
}

// Nothing here resets `punched_`, so throwGate stays closed afterwards and the orb is thrown once.
void BlackHole::prepareLaunch() {
    // Armed like the others, but its collider comes on only as it leaves the hand.
    punched_ = true;
    GigaDrill = true;
    throwing.arm(*this, [this] { launchFromHand(); }, [this] { becomeNeutral(); });
}

void BlackHole::launchFromHand() {
    // On before the throw itself: with the collider still off, the next holdStill would wipe out
    // the throwing speed.
    setColliderOn(true);
    ThrownWeapon::launchFromHand();
}

void BlackHole::removeWeap() {
    if (!beginDrop()) return;
    releaseHand();
    setEnabled(false);
    GigaDrill = false;
}

void BlackHole::FixedUpdate() {
    // Written again on every step this runs, so a drag set elsewhere does not last.
    if (eng::RigidBody2D* body = rb.get()) body->setDrag(LinearDamping);
}

void BlackHole::OnCollisionEnter2D(const eng::Collision2D&) {
    // Other contacts of the same step come after the collider went off: the orb stops once.
    const eng::Collider2D* c = cl.get();
    if (!c || !c->enabled()) return;
    setColliderOn(false);
    if (eng::RigidBody2D* body = rb.get()) {
        body->setVelocity({});
        body->setAngularDrag(StopDamping);
        body->setAngularVelocity(0.f);
    }
    Invoke(kDetonate, OpenDelay, [this] { detonate(); });
    if (eng::GameObject* indicator = indicExplosion.get()) indicator->SetActive(true);
    // Undoes the disable in removeWeap, for an orb that was dropped before its hit.
    setEnabled(true);
}

void BlackHole::detonate() {
    if (eng::GameObject* indicator = indicExplosion.get()) indicator->SetActive(false);
    exploded = true;
    if (eng::GameObject* ex = explosion.get()) {
        // Must be free of the orb before the orb is switched off below, or the effect would go
        // dark with it.
        ex->transform().SetParent(nullptr);
        ex->transform().setPosition(transform().position());
        ex->SetActive(true);
    }
    gameObject().SetActive(false);
    playOnce(explodeSFX, ExplodeVolume);
}

void BlackHole::OnDestroy() {
    // Only a parentless explosion needs its own destroy; one that is still a child goes with its
    // parent.
    if (eng::GameObject* ex = explosion.get(); ex && !ex->transform().parent()) eng::Destroy(ex);
}

}  // namespace weapons
