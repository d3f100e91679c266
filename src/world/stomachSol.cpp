/*
 * A strike calls check, which makes the body dynamic and enables the component; FixedUpdate then
 * pulls the block home each step until it may settle, which makes it static and disables the
 * component again.
 */
#include "world/stomachSol.h"

#include "engine/object/GameObject.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/RigidBody2D.h"

namespace world {

void stomachSol::Awake() {
    if (!rb) rb = GetComponent<eng::RigidBody2D>();
    center = rb ? rb->position() : transform().position();
}

void stomachSol::OnCollisionEnter2D(const eng::Collision2D& collision) {
    if (!rb) return;
    const eng::RigidBody2D* other = collision.rigidbody;
    const bool otherStatic = !other || other->bodyType() == eng::BodyType2D::Static;
    if (collision.gameObject && collision.gameObject->layer() == 0 && (otherStatic || other->mass() == rb->mass())) {
        eng::Physics2D::IgnoreCollision(collision.collider, collision.ownCollider);
        return;
    }
    // A strike on a block already loose restarts neither the countdown nor the pull.
    if (!enabled()) check();
}

void stomachSol::check() {
    setEnabled(true);
    timeMove = LooseSteps;
    if (rb) {
        rb->setMass(mass);
        rb->setBodyType(eng::BodyType2D::Dynamic);
    }
    forcePush = StartPush;
}

void stomachSol::FixedUpdate() {
    if (!rb) return;
    --timeMove;
    rb->AddForce((center - rb->position()) * forcePush);
    dist = (rb->position() - center).sqrMagnitude();
    if (dist > FarDistSq) rb->setVelocity(rb->velocity() * SlowFactor);
    // Both conditions must hold. The countdown reaches 0 in the 200th loose step, and 0.05 squared
    // is a distance of about 0.22; a block still farther out stays loose, its pull growing
    // further.
    if (timeMove <= 0 && dist < SettleDistSq) {
        rb->setPosition(center);
        rb->setBodyType(eng::BodyType2D::Static);
        setEnabled(false);
    } else {
        forcePush += PushGrowth;
    }
}

}  // namespace world
