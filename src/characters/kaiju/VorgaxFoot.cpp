/*
 * Turns a foot's ground contact into pelvis drive: the collision callback filters contacts by
 * slope and stick, marks the accepted one on the controller, and enables the script, while
 * pelvisDrive() hands the shared drive its numbers.
 */
#include "characters/kaiju/VorgaxFoot.h"

#include "characters/kaiju/VorgaxCont.h"
#include "engine/math/Mathf.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/RigidBody2D.h"

namespace characters {

void VorgaxFoot::Awake() {
    if (!rb) rb = GetComponent<eng::RigidBody2D>();
}

void VorgaxFoot::OnCollisionEnter2D(const eng::Collision2D& collision) {
    VorgaxCont* c = rc.get();
    const eng::ContactPoint2D* ground = groundContact(collision);
    if (!c || !ground) return;
    const eng::ContactPoint2D& first = *ground;
    if (eng::Mathf::Angle(first.normal, eng::Vec2::up()) > MaxGroundAngle) return;
    if (steepUnderRestingStick(first, rb.get(), c->getDirection(), SteepToFoot)) return;
    pointCol = first.point;
    c->touch = ContactTouch;
    // A contact during a running drive renews touch and pointCol but leaves groundForce alone, so
    // the push stays as it was set when the drive was enabled.
    if (!enabled()) {
        // The push is the controller's as the drive starts (it falls as the feet lose blocks).
        groundForce = c->force;
        setEnabled(true);
    }
}

bipedCreatureCont* VorgaxFoot::owner() const { return rc.get(); }

PelvisDrive VorgaxFoot::pelvisDrive(const eng::RigidBody2D&) const {
    return {speedWalk, ADD_SPEED_MAX, ADD_SPEED_MIN, SlowSpeed, SpeedKeep, MaxSpeed, groundForce, CrouchStick};
}

}  // namespace characters
