/*
 * Carries its holder off with a steered pod for a limited time. The punch leads through
 * onPunchTeleport to launchPod, which switches the holder off and sends the pod out; FixedUpdate
 * then pushes the pod by the stick and moves the hidden holder along. removeWeap ends the ride,
 * whether the time is up or the weapon is dropped early, and brings the holder back at the pod.
 * riding_ marks the stretch in between and decides whether there is anyone to bring back.
 */
#include "weapons/rockets/teleporter.h"

#include "body/grabAbility.h"
#include "core/PhysicsLayers.h"
#include "core/ROBOTCONT_CLASS.h"
#include "engine/object/GameObject.h"
#include "engine/object/Object.h"
#include "engine/physics/HingeJoint2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/RigidBody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "weapons/WeaponSettings.h"
#include "weapons/rockets/RocketSettings.h"

namespace weapons {

namespace {
const std::string kLaunchPod(RocketSettings::CallLaunchPod);
const std::string kRemoveWeap(WeaponSettings::CallRemoveWeap);
}  // namespace

void teleporter::activateWeap(eng::RigidBody2D* handBody, core::ROBOTCONT_CLASS* owner, bool isFirstHand) {
    attachToHand(handBody, owner, isFirstHand, HandSideOffset, WeaponSideOffset, [this] { onPunchTeleport(); });
    drawOverHand(sp.get());
    if (eng::RigidBody2D* pod = telep.get()) pod->transform().SetParent(nullptr);
}

void teleporter::Start() {
    // Without a parent the flash stays where it was placed while the weapon moves on or is
    // switched off.
    if (eng::GameObject* flash = shotPoint.get()) flash->transform().SetParent(nullptr);
}

void teleporter::flashAt(eng::Vec2 at) {
    eng::GameObject* flash = shotPoint.get();
    if (!flash) return;
    flash->transform().setPosition(at);
    // Shown again from its start, even while the last flash still plays.
    flash->SetActive(false);
    flash->SetActive(true);
}

void teleporter::onPunchTeleport() {
    // Nothing in this class clears fired, so a second punch during the launch delay or the ride
    // starts no second launch.
    if (fired) return;
    fired = true;
    Invoke(kLaunchPod, LaunchDelay, [this] { launchPod(); });
    flashAt(transform().position());
}

void teleporter::launchPod() {
    // Dropped between the punch and the launch (its hand lost): no ride.
    if (dropped()) return;
    core::ROBOTCONT_CLASS* owner = rc.get();
    eng::RigidBody2D* pod = telep.get();
    eng::GameObject* flash = shotPoint.get();
    // The flash was placed at the punch, so the pod leaves from there and not from where the hand
    // has got to since.
    const eng::Vec2 from = flash ? flash->transform().position() : transform().position();
    if (flash) flash->SetActive(false);
    if (!owner || !pod || !owner->isAlive()) {
        // Nobody to carry: the weapon is simply spent.
        removeWeap();
        return;
    }
    eng::RigidBody2D* pelvis = owner->getBassin();
    pod->transform().setPosition(from);
    pod->gameObject().SetActive(true);
    pod->setPosition(from);
    // Without a pelvis the pod starts with the stick's share alone.
    const eng::Vec2 pelvisVelocity = pelvis ? pelvis->velocity() : eng::Vec2{};
    pod->setVelocity(pelvisVelocity * PelvisShare + StickShare * owner->getDirPower());
    owner->gameObject().SetActive(false);
    riding_ = true;
    Invoke(kRemoveWeap, RideTime, [this] { removeWeap(); });
    if (eng::render::SpriteRenderer* picture = sp.get()) picture->setEnabled(false);
}

void teleporter::carryOwner() {
    core::ROBOTCONT_CLASS* owner = rc.get();
    eng::RigidBody2D* pod = telep.get();
    eng::RigidBody2D* pelvis = owner ? owner->getBassin() : nullptr;
    if (!pod || !pelvis) return;
    eng::Transform& root = owner->gameObject().transform();
    // The whole owner is shifted by the gap between pod and pelvis. With the root at (0, 0), the
    // pelvis at (0, 2) and the pod at (5, 3), the root moves by (5, 1), which brings the pelvis to
    // the pod.
    root.setPosition(root.position() + (pod->position() - pelvis->position()));
}

// dir carries the length of the line as well as its direction, which is why FixedUpdate passes
// LookAhead * dir.
eng::RaycastHit2D teleporter::traceLaser(eng::Vec2 origin, eng::Vec2 dir) const {
    eng::RayFilter filter;
    filter.layerMask = layerCol;
    filter.ignoreBody = telep.get();
    return eng::Physics2D::Linecast(origin, origin + dir, filter);
}

void teleporter::FixedUpdate() {
    eng::RigidBody2D* pod = telep.get();
    if (!riding_ || !pod || !pod->gameObject().activeInHierarchy()) return;
    core::ROBOTCONT_CLASS* owner = rc.get();
    if (!owner) {
        // The owner is gone during the ride: the pod is hidden and the weapon dropped.
        removeWeap();
        return;
    }
    pod->AddForce(owner->getDirection() * speedTelep);
    carryOwner();
    const eng::Vec2 v = pod->velocity();
    const eng::Vec2 dir = v.magnitude() > MinSpeed ? v.normalized() : eng::Vec2{};
    // The bounce replaces the velocity instead of mirroring it: off a floor with normal (0, 1) the
    // pod goes straight up at BounceSpeed, whatever its speed before.
    if (const eng::RaycastHit2D hit = traceLaser(pod->position(), LookAhead * dir)) pod->setVelocity(hit.normal * BounceSpeed);
}

void teleporter::removeWeap() {
    if (!beginDrop()) return;
    core::ROBOTCONT_CLASS* owner = rc.get();
    eng::RigidBody2D* pod = telep.get();
    // Only a ride brings its owner back; an owner gone in the meantime is not moved.
    const bool rideEnds = riding_ && owner && pod;
    // Cleared only after rideEnds has taken its value; from here on FixedUpdate returns at once.
    riding_ = false;
    if (rideEnds) carryOwner();
    if (heldByHand()) {
        if (eng::HingeJoint2D* hj = grabHinge()) hj->setEnabled(false);
        grabAb->removeGrab();
    }
    if (eng::RigidBody2D* own = rb.get()) own->gameObject().setLayer(core::PhysicsLayers::DroppedWeapon);
    setEnabled(false);
    gameObject().SetActive(false);
    if (rideEnds) {
        owner->gameObject().SetActive(true);
        // The owner is switched on first, then its parts take over the pod's velocity, so it
        // leaves the ride at the pod's speed instead of from rest.
        const eng::Vec2 v = pod->velocity();
        for (eng::RigidBody2D* part : {owner->getBassin(), owner->getVentre(), owner->getCorps()})
            if (part) part->setVelocity(v);
    }
    if (pod) {
        pod->gameObject().SetActive(false);
        if (rideEnds) flashAt(pod->position());
    }
}

void teleporter::OnDestroy() {
    // Flash and pod were taken out of the weapon's hierarchy, so neither goes with it; one that
    // still has a parent is left to that parent.
    if (eng::GameObject* flash = shotPoint.get(); flash && !flash->transform().parent()) eng::Destroy(flash);
    if (eng::RigidBody2D* pod = telep.get(); pod && !pod->transform().parent()) eng::Destroy(&pod->gameObject());
}

}  // namespace weapons
