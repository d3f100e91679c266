/*
 * Takes a prop through advancing, crash and death. FixedUpdate works out the velocity for the
 * current state and ends in move, while ground probes, pushes and direction timers change the
 * values it reads. Coming to rest turns the updates off; a hard push or lost ground turns them on
 * again.
 */
#include "world/knockAboutProp.h"

#include <cmath>
#include <string>

#include "engine/object/Random.h"
#include "engine/physics/RigidBody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "world/WorldSettings.h"

namespace world {

void knockAboutProp::Start() {
    if (probesAtStart()) probeGround();
    startProbe();
    if (wanders()) initWander();
}

void knockAboutProp::initWander() {
    if (eng::Random::Range(0, 10) >= 6) vel.x = -vel.x;
    pickLook();
    // This call books its own repeat, and the Invoke below starts the second chain beside it.
    changeDir();
    const Wander w = wanderTimes();
    Invoke(WorldSettings::CallChangeDir, eng::Random::Range(w.firstMin, w.firstMax), [this] { changeDir(); });
}

void knockAboutProp::changeDir() {
    // The negative factor reverses the travel: 2 becomes something from -1.6 to -2.4. Outside
    // advancing the speed is left alone, yet the timer is still re-armed.
    if (state == PropState::advancing) vel.x = vel.x * -eng::Random::Range(TurnMin, TurnMax);
    const Wander w = wanderTimes();
    Invoke(WorldSettings::CallChangeDir, eng::Random::Range(w.againMin, w.againMax), [this] { changeDir(); });
}

void knockAboutProp::probeGround() {
    if (traceLaser(transform().position(), eng::Vec2::down(), dist)) {
        grounded = true;
        vel.y = 0.f;
        return;
    }
    grounded = false;
    // A prop whose support goes falls, resting or crashed: a soft push on a resting prop must
    // not leave it hanging in the air.
    if (tree() || state != PropState::advancing) setEnabled(true);
}

void knockAboutProp::OnTriggerEnter2D(eng::Collider2D* other) {
    eng::RigidBody2D* body = pusher(other);
    if (!body || delay) return;
    pushed(body->velocity(), body->angularVelocity());
    afterAccepted();
}

void knockAboutProp::pushed(eng::Vec2 velocity, float angularVelocity) {
    // Runs before the state changes, so an override can still see whether the prop was advancing.
    beforePush();
    state = PropState::crash;
    // A soft push stops here: the state is already crash, but delay stays clear and later pushes
    // are still accepted.
    if (!throwUp(velocity, angularVelocity)) return;
    onHardPush();
    setEnabled(true);
    delay = true;
}

void knockAboutProp::settleIfStill() {
    if (vel.x == 0.f && vel.y == 0.f) {
        state = PropState::crash;
        setEnabled(false);
    }
}

void knockAboutProp::FixedUpdate() {
    switch (state) {
        case PropState::advancing:
            vel.y = grounded ? 0.f : vel.y - Fall;
            angVel = 0.f;
            if (eng::render::SpriteRenderer* r = sp.get()) r->setFlipX(vel.x <= 0.f);
            advancingStep();
            if (tree()) settleIfStill();
            break;
        case PropState::crash:
            if (grounded) {
                // Upward speed is left alone, so a prop thrown from the ground can rise instead of
                // being pinned to it.
                if (vel.y <= 0.f) {
                    vel.y = 0.f;
                    vel.x *= Slide;
                }
            } else {
                vel.y -= Fall;
            }
            angVel /= SpinDecay;
            if (std::abs(angVel) <= RestSpin && vel.sqrMagnitude() <= RestSpeedSq) {
                state = PropState::death;
                if (!tree()) setEnabled(false);
            }
            if (tree()) settleIfStill();
            break;
        case PropState::death:
            vel.y = grounded && vel.y <= 0.f ? 0.f : vel.y - Fall;
            angVel = 0.f;
            if (vel.sqrMagnitude() <= RestSpeedSq) setEnabled(false);
            break;
    }
    move();
}

}  // namespace world
