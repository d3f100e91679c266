#include "world/bactObj.h"

#include "engine/object/GameObject.h"
#include "engine/object/Random.h"
#include "engine/physics/RigidBody2D.h"

namespace world {

void bactObj::Start() {
    probeGround();
    startProbe();
}

void bactObj::probeGround() {
    angVel = eng::Random::Range(-Wobble, Wobble);
    vel.y = eng::Random::Range(0.f, DriftUp);
    if (traceLaser(transform().position(), -transform().up(), dist)) return;
    // The drift of one probe period, so that it does not hang on the frame rate.
    const eng::Vec2 step = vel * ProbePeriod;
    transform().setPosition(transform().position() + transform().TransformDirection(step));
    transform().Rotate(angVel);
}

void bactObj::OnTriggerEnter2D(eng::Collider2D* other) {
    eng::RigidBody2D* body = pusher(other);
    if (!body) return;
    pushed(body->velocity(), body->angularVelocity());
}

void bactObj::pushed(eng::Vec2, float) { explode(explose.get()); }

}  // namespace world
