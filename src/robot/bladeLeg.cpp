/*
 * Measures the foot's turn per physics step and uses it both to protect the part and to decide
 * whether an impact is a blow. FixedUpdate keeps rotVel current; the collision handler reads it
 * together with the part's velocity. Fuel is charged before the blow is judged, so weak contacts
 * off the base layer cost fuel too.
 */
#include "robot/bladeLeg.h"

#include <algorithm>
#include <cmath>

#include "body/BodySettings.h"
#include "body/hitEffector.h"
#include "body/partRobot.h"
#include "core/PhysicsLayers.h"
#include "core/particleManager.h"
#include "engine/object/GameObject.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/RigidBody2D.h"
#include "robot/RobotController.h"

namespace robot {

void bladeLeg::Start() {
    if (RobotController* c = rc.get()) footBody = foot1 ? c->getFoot1() : c->getFoot2();
    // Starting from the present angle keeps the first step from taking the whole rotation for
    // spin.
    if (eng::RigidBody2D* f = footBody.get()) oldRot = f->rotation();
}

void bladeLeg::FixedUpdate() {
    eng::RigidBody2D* f = footBody.get();
    if (!f) return;
    // A turn from 100 to 107 degrees gives 7, which is above 6 and protects the part; the sign
    // tells only the direction.
    rotVel = f->rotation() - oldRot;
    oldRot = f->rotation();
    // Written each step, so protection ends on the first step that is slow enough.
    if (body::partRobot* part = pr.get()) part->invincible = std::abs(rotVel) > InvincibleSpin;
}

void bladeLeg::OnCollisionEnter2D(const eng::Collision2D& collision) {
    RobotController* c = rc.get();
    if (!c || !collision.gameObject) return;
    const int layer = collision.gameObject->layer();
    const float relativeSq = collision.relativeVelocity.sqrMagnitude();
    // A relative speed of 20 costs 400 / 200 = 2; the cap of 10 is reached at a speed of about
    // 44.7.
    if (layer != core::PhysicsLayers::Default) c->setFuel(-std::min(relativeSq / FuelDivisor, MaxFuelCost));

    const body::partRobot* part = pr.get();
    const eng::Vec2 vel = part ? part->vel : eng::Vec2{};
    // A blow needs a target with a body that is not a building, a spin above 5 degrees per step
    // and a blade speed above about 4.5.
    if (layer == core::PhysicsLayers::Building || std::abs(rotVel) <= StrikeSpin || vel.sqrMagnitude() <= StrikeSpeedSq ||
        !collision.rigidbody)
        return;
    collision.rigidbody->AddForce(vel * BlowShare, eng::ForceMode2D::Impulse);

    // Without a contact point the leg's own position stands in for it.
    const eng::Vec2 point = collision.contactCount() > 0 ? collision.GetContact(0).point : transform().position();
    body::hitEffector* effector = hitEffect.get();
    if (effector) effector->transform().setPositionAndRotation(point, transform().rotation());
    float divisor = SparkDivisor;
    // Only an object that is on the base layer and also has the ground tag counts as plain ground;
    // other objects on that layer are struck normally.
    if (layer != core::PhysicsLayers::Default || collision.gameObject->tag() != body::BodySettings::GroundTag) {
        if (effector) {
            effector->gameObject().SetActive(true);
            effector->setForce(force, gameObject().layer(), EffectorSize);
        }
    } else {
        eng::RigidBody2D* pelvis = c->getBassin();
        const float pelvisSq = pelvis ? pelvis->velocity().sqrMagnitude() : 0.f;
        // That is a blade above 30 and a pelvis above about 17.3. A missing pelvis counts as
        // still, so it gives no sparks.
        if (vel.sqrMagnitude() <= GroundBladeSpeedSq || pelvisSq <= GroundPelvisSpeedSq) return;
        divisor = GroundSparkDivisor;
    }
    if (core::particleManager* sparks = core::particleManager::instance.get())
        sparks->hitpsActivateAtPos(point.x, point.y, relativeSq / divisor);
}

}  // namespace robot
