#include "characters/kaiju/VorgaxFoot.h"

#include "characters/common/CreatureSettings.h"
#include "characters/common/pelvisDrive.h"
#include "characters/kaiju/VorgaxCont.h"
#include "engine/math/Mathf.h"
#include "engine/object/GameObject.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/RigidBody2D.h"

namespace characters {

void VorgaxFoot::Awake() {
    if (!rb) rb = GetComponent<eng::RigidBody2D>();
}

void VorgaxFoot::OnCollisionEnter2D(const eng::Collision2D& collision) {
    VorgaxCont* c = rc.get();
    if (!c || !collision.gameObject || !CreatureSettings::isFootGroundTag(collision.gameObject->tag())) return;
    const auto& contacts = collision.contacts();
    if (contacts.empty()) return;
    const eng::ContactPoint2D& first = contacts.front();
    if (eng::Mathf::Angle(first.normal, eng::Vec2::up()) > MaxGroundAngle) return;
    const eng::RigidBody2D* own = rb.get();
    const eng::Vec2 footUp = own ? own->up() : eng::Vec2::up();
    const eng::Vec2 stick = c->getDirection();
    if (eng::Mathf::Angle(first.normal, footUp) >= SteepToFoot && stick.x == 0.f && stick.y == 0.f) return;
    pointCol = first.point;
    c->touch = ContactTouch;
    if (!enabled()) {
        // The push is the controller's as the drive starts (it falls as the feet lose blocks).
        groundForce = c->force;
        setEnabled(true);
    }
}

void VorgaxFoot::FixedUpdate() {
    VorgaxCont* c = rc.get();
    eng::RigidBody2D* pelvis = c ? c->getBassin() : nullptr;
    addSpeed = 1.f;
    ++time;
    if (c && pelvis && c->stun <= 0)
        addSpeed = drivePelvis(*pelvis, c->getDirection(),
                               {speedWalk, ADD_SPEED_MAX, ADD_SPEED_MIN, SlowSpeed, SpeedKeep, MaxSpeed, groundForce, CrouchStick});
    if (time > DriveSteps) {
        time = 0;
        setEnabled(false);
    }
}

}  // namespace characters
