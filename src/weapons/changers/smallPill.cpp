/*
 * Carries the pill from the hand to the fighter it hits, then restores that fighter, through a
 * chain of timed calls. prepareLaunch arms the pill and frees it from the hand, and launchFromHand
 * gives it its speed after the launch delay. A hit on a fighter layer while `GigaDrill` is set
 * shrinks the fighter and schedules the growth that undoes it. `exploded` limits this to one hit,
 * and `rc_grab` keeps the fighter between the two resizes.
 */
#include "weapons/changers/smallPill.h"

#include "body/grabAbility.h"
#include "core/ROBOTCONT_CLASS.h"
#include "engine/object/GameObject.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/HingeJoint2D.h"
#include "engine/physics/RigidBody2D.h"
#include "weapons/changers/ChangerSettings.h"
#include "weapons/changers/FighterResize.h"
#include "weapons/thrown/ThrownSettings.h"

namespace weapons {

namespace {
const std::string kNeutral(ThrownSettings::CallNeutralAfterThrow);
const std::string kLaunch(ThrownSettings::CallLaunchFromHand);
const std::string kAfterThrow(ThrownSettings::CallAfterThrow);
const std::string kGrowAgain(ChangerSettings::CallGrowAgain);
}  // namespace

smallPill::smallPill() {
    WeapType = core::WeaponId::shrinkPile;
    handSideOffset = HandSideOffset;
    weaponSideOffset = WeaponSideOffset;
}

void smallPill::prepareLaunch() {
    GigaDrill = true;
    eng::RigidBody2D* body = rb.get();
    if (body) body->setGravityScale(FlightGravity);
    if (heldByHand()) {
        if (eng::HingeJoint2D* hj = grabHinge()) hj->setEnabled(false);
    }
    if (eng::GameObject* trail = drillTurbo.get()) trail->SetActive(true);
    if (heldByHand()) grabAb->removeGrab();
    Invoke(kNeutral, NeutralDelay, [this] { neutralAfterThrow(); });
    if (body) body->setAngularDrag(SpinDamping);
    setColliderOn(true);
    // Rotation stays frozen until launchFromHand, which takes the throw direction from the body's
    // up axis.
    if (body) body->setFreezeRotation(true);
    Invoke(kLaunch, ThrowSequence::LaunchDelay, [this] { launchFromHand(); });
}

void smallPill::launchFromHand() {
    eng::RigidBody2D* body = rb.get();
    if (!body) return;
    body->setFreezeRotation(false);
    dirTurbo = body->up();
    // The throw goes against the up axis: up (0, 1) gives a velocity of (0, -20), which the hand
    // then receives too.
    body->setVelocity(-ThrowSpeed * dirTurbo);
    if (eng::RigidBody2D* h = hand.get()) h->setVelocity(body->velocity());
    Invoke(kAfterThrow, AfterThrowDelay, [this] { afterThrow(); });
}

void smallPill::neutralAfterThrow() { ThrowSequence::becomeNeutral(*this); }

void smallPill::removeWeap() {
    if (!beginDrop()) return;
    // Dropped before its throw (its hand lost): let go of the hand first.
    releaseHand();
    setEnabled(false);
    // Disarms the pill, so a later collision returns at the first test.
    GigaDrill = false;
    if (eng::GameObject* trail = drillTurbo.get()) trail->SetActive(false);
    gameObject().SetActive(false);
}

void smallPill::OnCollisionEnter2D(const eng::Collision2D& collision) {
    if (!GigaDrill || exploded || !collision.gameObject) return;
    // Tests the layer's bit in the mask: layer 9 shifts 0xC240 to 0x61, whose lowest bit is 1, so
    // it passes; layer 8 gives 0xC2 and is ignored.
    if (((FighterLayers >> collision.gameObject->layer()) & 1u) == 0) return;
    exploded = true;
    rc_grab = collision.gameObject->GetComponentInParent<core::ROBOTCONT_CLASS>();
    gameObject().SetActive(false);
    // No controller on what it touched: spent on nobody.
    if (rc_grab) smallStick();
}

void smallPill::smallStick() {
    FighterResize::shrink(rc_grab.get());
    // The pill's object is already inactive here, so the restore depends on timed calls still
    // running for an inactive object.
    Invoke(kGrowAgain, Duration, [this] { growAgain(); });
}

// A fighter gone in the meantime: nothing to restore.
void smallPill::growAgain() { FighterResize::grow(rc_grab.get()); }

}  // namespace weapons
