/*
 * Collisions refresh the touch counter that brakkaMove reads, and pelvisDrive hands over the
 * figures for the push, its lift read from the controller once, in Start.
 */
#include "characters/ape/brakkaFoot.h"

#include "characters/ape/brakkaCont.h"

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
    // With the stick centred the counter is left alone and goes on ageing in brakkaMove.
    if (stick.x == 0.f && stick.y == 0.f) return;
    c->touch = ContactTouch;
    setEnabled(true);
}

bipedCreatureCont* brakkaFoot::owner() const { return rc.get(); }

PelvisDrive brakkaFoot::pelvisDrive(const eng::RigidBody2D&) const {
    return {speedWalk, changeDirSPeed, baseDirSPeed, SlowSpeed, SpeedKeep, maxSpeed, groundForce, CrouchStick};
}

}  // namespace characters
