#include "robot/pied.h"

#include "characters/common/CreatureSettings.h"
#include "characters/common/pelvisDrive.h"
#include "engine/math/Mathf.h"
#include "engine/object/GameObject.h"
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
    if (!c || !collision.gameObject || !characters::CreatureSettings::isFootGroundTag(collision.gameObject->tag())) return;
    const auto& contacts = collision.contacts();
    if (contacts.empty()) return;
    const eng::ContactPoint2D& first = contacts.front();
    pointCol = first.point;
    if (eng::Mathf::Angle(first.normal, eng::Vec2::up()) >= MaxGroundAngle) return;
    const eng::RigidBody2D* own = rb.get();
    const eng::Vec2 footUp = own ? own->up() : eng::Vec2::up();
    const eng::Vec2 stick = c->getDirection();
    if (eng::Mathf::Angle(first.normal, footUp) >= SteepToFoot && stick.x == 0.f && stick.y == 0.f) return;
    c->touch = ContactTouch;
    setEnabled(true);
}

void pied::FixedUpdate() {
    RobotController* c = rc.get();
    eng::RigidBody2D* pelvis = c ? c->getBassin() : nullptr;
    addSpeed = 1.f;
    ++time;
    if (c && pelvis && c->stun <= 0) {
        const eng::RigidBody2D* foot = rb.get();
        const bool upright = pelvis->up().y > UprightY || (foot && foot->up().y > UprightY);
        characters::PelvisDrive drive{speedWalk, SlowFactor, 1.f, SlowSpeed, SpeedKeep, MaxSpeed, groundForce, CrouchStick};
        drive.carry = upright;
        addSpeed = characters::drivePelvis(*pelvis, c->getDirection(), drive);
    }
    if (time > DriveSteps) {
        time = 0;
        setEnabled(false);
    }
}

}  // namespace robot
