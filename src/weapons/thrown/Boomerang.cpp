/*
 * Runs its own throw instead of the shared arming: the punch releases the knife, makes it heavier
 * and sends it off in one call. The first contact freezes it and starts two timers, one to light
 * the turbo and one to destroy the knife. A contact with a sticking layer also hangs it on the
 * spare hinge, and `hjColl` then marks it as stuck. Once `fly` is set, FixedUpdate drives it on.
 */
#include "weapons/thrown/Boomerang.h"

#include "body/grabAbility.h"
#include "engine/object/GameObject.h"
#include "engine/object/Object.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/HingeJoint2D.h"
#include "engine/physics/RigidBody2D.h"
#include "weapons/thrown/ThrownSettings.h"

namespace weapons {

namespace {
const std::string kNeutral(ThrownSettings::CallNeutralAfterThrow);
const std::string kStartTurbo(ThrownSettings::CallStartTurbo);
const std::string kDestroySelf(ThrownSettings::CallDestroySelf);
}  // namespace

Boomerang::Boomerang() {
    WeapType = core::WeaponId::throwingKnife;
    handSideOffset = HandSideOffset;
    weaponSideOffset = WeaponSideOffset;
    throwing.speed = ThrowSpeed;
    throwing.neutralDelay = NeutralDelay;
}

void Boomerang::Start() {
    ThrownWeapon::Start();
    loadClip(startFuserSFXAddress, startFuserSFX);
}

bool Boomerang::throwGate() const {
    const eng::RigidBody2D* body = rb.get();
    // The mass doubles as the thrown mark: after the throw it is 20, above the limit of 15, so the
    // gate closes. Without a body there is no throw.
    return body && body->mass() <= MaxHeldMass;
}

void Boomerang::prepareLaunch() {
    GigaDrill = true;
    releaseHand();
    setColliderOn(true);
    if (eng::RigidBody2D* body = rb.get()) {
        body->setMass(ThrownMass);
        dirTurbo = body->up();
        // The point lies on the negative up side, as the anchor (0, -0.93) shows, so minus up
        // sends it point first; the turbo force uses the same sign.
        body->setVelocity(-ThrowSpeed * dirTurbo);
    }
    Invoke(kNeutral, NeutralDelay, [this] { neutralAfterThrow(); });
}

void Boomerang::neutralAfterThrow() { ThrowSequence::becomeNeutral(*this); }

void Boomerang::removeWeap() {
    if (!beginDrop()) return;
    if (heldByHand()) grabAb->removeGrab();
    setEnabled(false);
}

void Boomerang::FixedUpdate() {
    if (!fly) return;
    // Reads the present up axis rather than `dirTurbo`, so the push follows the way the knife
    // points now.
    if (eng::RigidBody2D* body = rb.get()) body->AddForce(-TurboForce * body->up());
}

void Boomerang::OnCollisionEnter2D(const eng::Collision2D& collision) {
    const int layer = collision.gameObject ? collision.gameObject->layer() : 0;
    // Tests the layer's bit: for layer 8 the shifted mask is 0xC3, whose lowest bit is 1, so it
    // sticks; for layer 7 it is 0x186, lowest bit 0, so it does not. A contact without an object
    // counts as layer 0, which does not stick.
    const bool sticking = (StickingLayers >> layer) & 1u;
    // Already hung on something: the first hinge is kept, and a further contact neither moves it
    // nor restarts the timers.
    if (hjColl) {
        if (sticking) setColliderOn(false);
        return;
    }
    eng::RigidBody2D* body = rb.get();
    if (sticking) {
        setColliderOn(false);
        if (eng::HingeJoint2D* hinge = spareHinge.get()) {
            // Set up in full before it is enabled. Limits of 0 to 0 leave it no turn, and the
            // infinite break force keeps it from snapping.
            hinge->setAnchor(TipAnchor);
            hinge->setConnectedBody(collision.rigidbody);
            hinge->setBreakForce(eng::Joint2D::kInfinity);
            hinge->setEnableCollision(true);
            hinge->setLimits(0.f, 0.f);
            hinge->setUseLimits(true);
            hinge->setEnabled(true);
            hjColl = hinge;
        }
        if (body) body->setGravityScale(0.f);
    }
    // The first contact, whatever it touched: the knife stops where it is, lights its turbo a
    // moment later and goes after a while.
    if (hit_) return;
    // A knife that stopped on something else may still stick at a later contact, but its timers
    // keep running from this first one.
    hit_ = true;
    if (body) body->setConstraints(eng::Constraints2D::FreezeAll);
    Invoke(kStartTurbo, TurboDelay, [this] { startTurbo(); });
    // Both delays count from the hit, so the turbo burns for about 2.7 s of the 3.
    Invoke(kDestroySelf, Lifetime, [this] { destroySelf(); });
}

void Boomerang::startTurbo() {
    setEnabled(true);
    fly = true;
    // Replaces the full freeze: the knife may move again but not turn, so it flies straight.
    if (eng::RigidBody2D* body = rb.get()) body->setConstraints(eng::Constraints2D::FreezeRotation);
    if (eng::GameObject* flame = drillTurbo.get()) flame->SetActive(true);
    playOnce(startFuserSFX, TurboVolume);
}

void Boomerang::destroySelf() { eng::Destroy(&gameObject()); }

}  // namespace weapons
