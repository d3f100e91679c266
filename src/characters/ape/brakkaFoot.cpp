#include "characters/ape/brakkaFoot.h"

#include "characters/ape/brakkaCont.h"
#include "characters/common/pelvisDrive.h"

namespace characters {

void brakkaFoot::Start() {
    if (brakkaCont* c = rc.get()) groundForce = c->force;
}

void brakkaFoot::OnCollisionEnter2D(const eng::Collision2D&) { contact(); }

void brakkaFoot::OnCollisionStay2D(const eng::Collision2D&) { contact(); }

void brakkaFoot::contact() {
    brakkaCont* c = rc.get();
    if (!c) return;
    const eng::Vec2 stick = c->getDirection();
    if (stick.x == 0.f && stick.y == 0.f) return;
    c->touch = ContactTouch;
    setEnabled(true);
}

void brakkaFoot::FixedUpdate() {
    brakkaCont* c = rc.get();
    eng::RigidBody2D* pelvis = c ? c->getBassin() : nullptr;
    addSpeed = 1.f;
    ++time;
    if (c && pelvis && c->stun <= 0)
        addSpeed = drivePelvis(*pelvis, c->getDirection(),
                               {speedWalk, changeDirSPeed, baseDirSPeed, SlowSpeed, SpeedKeep, maxSpeed, groundForce, CrouchStick});
    if (time > DriveSteps) {
        time = 0;
        setEnabled(false);
    }
}

}  // namespace characters
