/*
 * Moves a particle that is either standing on a surface or falling. `probeGround` looks below the
 * feet and decides between the two, an accepted trigger contact forces falling through `pushed`,
 * and `FixedUpdate` turns the state into velocity and spin before `move`. The component is enabled
 * only while there is motion to work out.
 */
#include "world/virObj.h"

#include <cmath>

#include "engine/math/Mathf.h"
#include "engine/object/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/RigidBody2D.h"
#include "engine/render/SpriteRenderer.h"

namespace world {

void virObj::Start() {
    probeGround();
    startProbe();
}

void virObj::probeGround() {
    const eng::RaycastHit2D hit = traceLaser(transform().position(), -transform().up(), dist);
    if (!hit) {
        grounded = false;
        state = WalkerState::falling;
        setEnabled(true);
        return;
    }
    if (hit.distance <= 0.f) {
        // Inside what it hit: up away from that body's centre, and a step out.
        const eng::Vec2 own = transform().position();
        const eng::Vec2 centre =
            hit.rigidbody ? hit.rigidbody->position() : hit.collider->transform().position();
        transform().setRotation(std::atan2(own.y - centre.y, own.x - centre.x) * eng::Mathf::Rad2Deg - 90.f);
        transform().setPosition(own + transform().up() * StepOut);
    } else {
        // The up axis points at 90 degrees when the rotation is 0, hence the -90: a floor normal
        // (0, 1) gives 0 and a wall normal (1, 0) gives -90.
        transform().setRotation(std::atan2(hit.normal.y, hit.normal.x) * eng::Mathf::Rad2Deg - 90.f);
    }
    grounded = true;
    state = WalkerState::standing;
    vel = {};
    // A settled particle needs no physics step; a probe without a hit or an accepted push enables
    // it again.
    setEnabled(false);
}

void virObj::OnTriggerEnter2D(eng::Collider2D* other) {
    eng::RigidBody2D* body = pusher(other);
    if (!body) return;
    pushed(body->velocity(), body->angularVelocity());
    // The push comes first, then the count: from 2, the first contact leaves 1 and the second
    // reaches 0 and bursts it.
    if (--Hp <= 0) explode(explose.get());
}

void virObj::pushed(eng::Vec2 velocity, float angularVelocity) {
    state = WalkerState::falling;
    if (throwUp(velocity, angularVelocity)) setEnabled(true);
}

void virObj::FixedUpdate() {
    if (state == WalkerState::falling) {
        if (grounded) {
            // An upward throw keeps its speed while `grounded` still holds from the last probe;
            // otherwise the particle slides, losing a tenth of its x speed per step.
            if (vel.y <= 0.f) {
                vel.y = 0.f;
                vel.x *= Slide;
            }
        } else {
            vel.y -= Fall;
        }
        angVel /= SpinDecay;
    } else {
        vel.y = grounded ? 0.f : vel.y - Fall;
        angVel = 0.f;
        if (eng::render::SpriteRenderer* r = sp.get()) r->setFlipX(vel.x <= 0.f);
    }
    move();
}

}  // namespace world
