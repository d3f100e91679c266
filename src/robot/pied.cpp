/*
 * Turns ground collisions into the controller's standing state and supplies the figures for
 * carrying the pelvis. Both collision callbacks go through contact, which renews the touch count
 * and enables the component; pelvisDrive uses the lift that Start copied from the controller.
 */
#include "robot/pied.h"

#include "engine/math/Mathf.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/RigidBody2D.h"
#include "robot/RobotController.h"

namespace robot {

void pied::Start() {
    if (!rb) rb = GetComponent<eng::RigidBody2D>();
    if (RobotController* c = rc.get()) groundForce = c->force;
}

void pied::OnCollisionEnter2D(const eng::Collision2D& collision) { contact(collision); }

void pied::OnCollisionStay2D(const eng::Collision2D& collision) { contact(collision); }

void pied::contact(const eng::Collision2D& collision) {
    RobotController* c = rc.get();
    const eng::ContactPoint2D* ground = groundContact(collision);
    if (!c || !ground) return;
    const eng::ContactPoint2D& first = *ground;
    // Recorded before the angle tests, so it also holds points on ground that is then rejected.
    pointCol = first.point;
    if (eng::Mathf::Angle(first.normal, eng::Vec2::up()) >= MaxGroundAngle) return;
    if (steepUnderRestingStick(first, rb.get(), c->getDirection(), SteepToFoot)) return;
    c->touch = ContactTouch;
    setEnabled(true);
}

characters::bipedCreatureCont* pied::owner() const { return rc.get(); }

characters::PelvisDrive pied::pelvisDrive(const eng::RigidBody2D& pelvis) const {
    const eng::RigidBody2D* foot = rb.get();
    characters::PelvisDrive drive{speedWalk, SlowFactor, 1.f, SlowSpeed, SpeedKeep, MaxSpeed, groundForce, CrouchStick};
    // An up axis y above 0.5 means a tilt under 60 degrees; either body being that upright is
    // enough.
    drive.carry = pelvis.up().y > UprightY || (foot && foot->up().y > UprightY);
    return drive;
}

}  // namespace robot
