#include "characters/ape/brakkaFoot.h"

#include "characters/ape/brakkaCont.h"
#include "engine/math/Mathf.h"
#include "engine/object/Time.h"
#include "engine/physics/RigidBody2D.h"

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
    if (c && pelvis && c->stun <= 0) {
        const float dt = eng::Time::fixedDeltaTime();
        const eng::Vec2 stick = c->getDirection();
        const eng::Vec2 p = pelvis->position();
        const float vx = pelvis->velocity().x;
        if (stick.x != 0.f) {
            const bool slow = stick.x > 0.f ? vx < SlowSpeed : vx > -SlowSpeed;
            addSpeed = slow ? changeDirSPeed : baseDirSPeed;
            const float v = eng::Mathf::Clamp(vx / SpeedKeep + stick.x * speedWalk * addSpeed, -maxSpeed, maxSpeed);
            const float lift = stick.y > CrouchStick ? groundForce : 0.f;
            pelvis->MovePosition({p.x + v * dt, p.y + lift * dt});
        } else if (pelvis->isDynamic()) {
            pelvis->MovePosition({p.x, p.y + groundForce * dt});
        }
    }
    if (time > DriveSteps) {
        time = 0;
        setEnabled(false);
    }
}

}  // namespace characters
