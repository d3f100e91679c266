/*
 * Carries a held missile through launch, flight and explosion. `prepareLaunch` frees it from the
 * hand and arms the timed steps, and `launchFromHand` then gives it its speed and thrust.
 * `GigaDrill` is the shared switch: while it is set, `FixedUpdate` pushes the missile and a
 * contact can set it off. `explode` ends the flight through `removeWeap`, which also serves a
 * missile dropped before its launch.
 */
#include "weapons/rockets/Missile.h"

#include "body/grabAbility.h"
#include "core/particleManager.h"
#include "engine/object/GameObject.h"
#include "engine/object/Object.h"
#include "engine/physics/HingeJoint2D.h"
#include "engine/physics/RigidBody2D.h"
#include "engine/render/ParticleSystem.h"
#include "weapons/rockets/RocketSettings.h"
#include "weapons/thrown/ElementSpread.h"
#include "weapons/thrown/ThrownSettings.h"

namespace weapons {

namespace {
const std::string kExplode(RocketSettings::CallExplode);
}

Missile::Missile() {
    WeapType = core::WeaponId::missile;
    handSideOffset = HandSideOffset;
    weaponSideOffset = WeaponSideOffset;
    throwing.neutralDelay = NeutralDelay;
}

void Missile::Start() {
    ThrownWeapon::Start();
    if (explosionPrefab && !explosion) {
        eng::GameObject* ex = eng::Instantiate(explosionPrefab);
        if (ex) ex->transform().SetParent(nullptr);
        explosion = ex;
    }
    eng::GameObject* ex = explosion.get();
    // Multiplies the scale the blast already has, so the template's own size counts, and does
    // nothing when no blast was made.
    const auto scaleBlast = [ex](float s) {
        if (ex) ex->transform().setLocalScale(ex->transform().localScale() * s);
    };
    switch (WeapType) {
        case core::WeaponId::missileFire: scaleBlast(FireBlastScale); break;
        case core::WeaponId::missileIce: scaleBlast(IceBlastScale); break;
        case core::WeaponId::missileBig:
            scaleBlast(BigScale);
            transform().setLocalScale(transform().localScale() * BigScale);
            break;
        default: break;
    }
    if (eng::render::ParticleSystem* ps = ps_Fuse.get()) {
        ps->colorOverLifetime.enabled = true;
        ps->colorOverLifetime.color = colFuse;
    }
    // The blast waits switched off from here until `explode` places it and switches it on.
    if (ex) ex->SetActive(false);
}

// The hinge goes off before the grab is removed, and the collider comes on only after the hand has
// let go. The rotation stays frozen until `launchFromHand`, so the missile keeps its aim in
// between.
void Missile::prepareLaunch() {
    GigaDrill = true;
    if (eng::HingeJoint2D* hj = heldByHand() ? grabHinge() : nullptr) hj->setEnabled(false);
    if (eng::GameObject* flame = drillTurbo.get()) flame->SetActive(true);
    if (heldByHand()) grabAb->removeGrab();
    setColliderOn(true);
    // Spin stopped and damped, launchFromHand 0.02 s later and becomeNeutral after 0.5 s.
    throwing.arm(*this, [this] { launchFromHand(); }, [this] { becomeNeutral(); });
    if (eng::RigidBody2D* body = rb.get()) {
        body->setFreezeRotation(true);
        if (WeapType == core::WeaponId::missileBig) body->setDrag(0.f);
    }
}

void Missile::launchFromHand() {
    eng::RigidBody2D* body = rb.get();
    if (!body) return;
    body->setFreezeRotation(false);
    // The missile flies nose first against its own `up`, hence the minus sign in the velocity
    // below.
    dirTurbo = body->up();
    const bool big = WeapType == core::WeaponId::missileBig;
    body->setMass(big ? BigMass : LaunchMass);
    body->setVelocity(-LaunchSpeed * dirTurbo);
    // The hand no longer holds the missile but takes the same velocity, so the launch pulls the
    // arm along.
    if (eng::RigidBody2D* h = hand.get()) h->setVelocity(body->velocity());
    speed = big ? BigThrust : Thrust;
}

void Missile::removeWeap() {
    // A refused drop ends here, before anything is released or switched off.
    if (!beginDrop()) return;
    // Dropped before its launch (its hand lost): let go of the hand first.
    releaseHand();
    setEnabled(false);
    GigaDrill = false;
    if (eng::GameObject* flame = drillTurbo.get()) flame->SetActive(false);
    gameObject().SetActive(false);
}

void Missile::FixedUpdate() {
    if (!GigaDrill) return;
    // The force is relative to the body, so the thrust follows the nose as the missile turns.
    if (eng::RigidBody2D* body = rb.get()) body->AddRelativeForce({0.f, -speed});
}

void Missile::OnCollisionEnter2D(const eng::Collision2D&) {
    // Held, it touches nothing that matters.
    if (!GigaDrill || exploded) return;
    // Set at the first contact, not at the blast: the big kind keeps thrusting during `BigFuse`,
    // and further contacts in that time must not start a second fuse.
    exploded = true;
    if (WeapType == core::WeaponId::missileBig) Invoke(kExplode, BigFuse, [this] { explode(); });
    else explode();
}

void Missile::explode() {
    // The position is copied first because the patches, the blocks and the hit particles all use
    // it, the last of them after the missile has been switched off.
    const eng::Vec2 at = transform().position();
    if (eng::GameObject* ex = explosion.get()) {
        ex->transform().SetParent(nullptr);
        ex->transform().setPosition(at);
        ex->SetActive(true);
    }
    if (WeapType == core::WeaponId::missileFire) {
        ElementSpread::fire(fire, firePrefab, at, FireScale, 1.f);
    } else if (WeapType == core::WeaponId::missileIce) {
        // A row behind the nose, one unit apart.
        const eng::Vec2 up = rb ? rb->up() : transform().up();
        ElementSpread::ice(fire, IcePrefab, at, 1.f, IceScaleMin, IceScaleMax, -up);
    }
    removeWeap();
    playOnce(explodeSFX, ExplodeVolume);
    if (core::particleManager* pm = core::particleManager::instance.get()) pm->hitpsActivateAtPos(at.x, at.y, HitStrength);
}

void Missile::OnDestroy() {
    // A blast without a parent does not go with the missile's object, so it is destroyed here; one
    // under a parent is left to that parent.
    if (eng::GameObject* ex = explosion.get(); ex && !ex->transform().parent()) eng::Destroy(ex);
}

}  // namespace weapons
