/*
 * Steers a vehicle by keeping a wanted velocity and writing it to the body each time drive runs. A
 * self-renewing timer changes the horizontal speed it drifts toward, the ground probe's stored
 * result triggers a bounce, and the turning lines override the drift. The attached laser is placed
 * on the body separately and switched off on a split.
 */
#include "world/OvniBehav.h"

#include "engine/object/GameObject.h"
#include "engine/object/Random.h"
#include "engine/physics/RigidBody2D.h"
#include "world/WorldSettings.h"

namespace world {

void OvniBehav::Start() {
    mapVehicle::Start();
    Invoke(WorldSettings::CallRerollCruiseSpeed, eng::Random::Range(FirstCruiseMin, FirstCruiseMax),
           [this] { rerollCruiseSpeed(); });
}

void OvniBehav::rerollCruiseSpeed() {
    // Books the next change itself, so the chain goes on until the pending call is cancelled.
    Invoke(WorldSettings::CallRerollCruiseSpeed, eng::Random::Range(CruiseMinDelay, CruiseMaxDelay),
           [this] { rerollCruiseSpeed(); });
    SPEED_SET = eng::Random::Range(-CruiseRange, CruiseRange);
}

void OvniBehav::afterInit() {
    eng::RigidBody2D* body = rb.get();
    if (!body) return;
    const float y = eng::Random::Range(StartMinY, StartMaxY);
    float x = body->position().x;
    // One time in two the start is mirrored to the other side.
    if (eng::Random::Range(0, 2) == 0) x = -x;
    body->setPosition({x, y});
    // It starts toward the middle.
    vel.x = x > 0.f ? eng::Random::Range(-xMaxSpeed, 0.f) : eng::Random::Range(0.f, xMaxSpeed);
}

void OvniBehav::beforeGate() {
    eng::GameObject* laser = laserAttached.get();
    eng::RigidBody2D* body = rb.get();
    if (!laser || !body) return;
    laser->transform().setPosition(body->transform().position());
    laser->transform().setRotation(body->transform().rotation());
}

void OvniBehav::onSplit() {
    if (eng::GameObject* laser = laserAttached.get()) laser->SetActive(false);
}

void OvniBehav::drive() {
    if (nearGround) {
        vel.y = BounceSpeed;
        // Takes the body's real sideways speed, so what a collision did to it is not overwritten
        // by the old wanted value.
        vel.x = rb->velocity().x;
    }
    // From 0 toward a cruise speed of 7 this takes about 70 steps.
    if (vel.x < SPEED_SET) vel.x += Drift;
    else if (vel.x > SPEED_SET) vel.x -= Drift;
    // Redrawn every step while beyond the line.
    const float x = rb->position().x;
    if (x > TurnX) vel.x = eng::Random::Range(-xMaxSpeed, 0.f);
    else if (x < -TurnX) vel.x = eng::Random::Range(0.f, xMaxSpeed);
    // Applies to the bounce as well: the step that sets 5 sends the body up at 4.95.
    vel.y *= VerticalKeep;
    rb->setVelocity(vel);
}

}  // namespace world
