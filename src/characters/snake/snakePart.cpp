/*
 * Turns a segment's contacts into knock-back, slams and floor signals. A collision records the
 * fighter hit and may leave a slam pending; the next physics step carries it out if the segment is
 * moving roughly forward. That step also measures the spin that later contacts are judged by.
 */
#include "characters/snake/snakePart.h"

#include <cmath>

#include "body/hitEffector.h"
#include "body/partRobot.h"
#include "characters/common/CreatureSettings.h"
#include "characters/common/hitBodies.h"
#include "characters/snake/snakeCont.h"
#include "core/PhysicsLayers.h"
#include "engine/math/Mathf.h"
#include "engine/object/GameObject.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/RigidBody2D.h"

namespace characters {

namespace {

// The controller on the parent of a fighter's piece (none for anything else).
core::ROBOTCONT_CLASS* fighterOf(const eng::GameObject& other) {
    if (!core::PhysicsLayers::isFighterLayer(other.layer())) return nullptr;
    eng::Transform* parent = other.transform().parent();
    return parent ? parent->gameObject().GetComponent<core::ROBOTCONT_CLASS>() : nullptr;
}

}  // namespace

void snakePart::Start() {
    // Without this, a segment placed at 90 degrees would seem to have spun 90 degrees in its first
    // step.
    if (eng::RigidBody2D* body = pr ? pr->rb.get() : nullptr) oldRot = body->rotation();
}

void snakePart::FixedUpdate() {
    body::partRobot* part = pr.get();
    eng::RigidBody2D* body = part ? part->rb.get() : nullptr;
    if (!body) return;
    const eng::Vec2 f = body->up() * -1.f;
    const eng::Vec2 v = part->vel;
    // A zero vector has no direction, so the angle is set to 0, which passes the slam's angle
    // test.
    angleVel = f.magnitude() < TinyLength || v.magnitude() < TinyLength ? 0.f : eng::Mathf::Angle(f, v);
    if (impact) {
        // Cleared whether or not the slam happens: a head moving sideways loses this slam rather
        // than saving it for later.
        impact = false;
        if (angleVel < SlamAngle) slam();
    }
    const float rotation = body->rotation();
    angularVel = rotation - oldRot;
    oldRot = rotation;
    // Written every step, so the tail end's protection lasts only while it turns more than 5
    // degrees a step, which is 250 degrees a second at 0.02 s.
    if (partSn == SnakePartKind::tail) part->invincible = std::fabs(angularVel) > SpinPerStep;
}

void snakePart::slam() {
    core::ROBOTCONT_CLASS* hit = rc_hit.get();
    body::partRobot* part = pr.get();
    if (!hit || !part) return;
    // Added to what each body already has: a head moving at (10, 0) gives every body of the
    // fighter (8, 0) more.
    const eng::Vec2 share = part->vel * SlamShare;
    for (eng::RigidBody2D* b : hitBodies(*hit))
        if (b) b->setVelocity(b->velocity() + share);
}

void snakePart::OnCollisionEnter2D(const eng::Collision2D& collision) {
    if (!enabled() || !collision.gameObject) return;
    // Only the fighter this contact hit may be slammed (not one hit long before, elsewhere).
    rc_hit = fighterOf(*collision.gameObject);

    const bool head = partSn == SnakePartKind::head;
    const bool tail = partSn == SnakePartKind::tail;
    // Compared squared to save a root; 90 is a speed of about 9.5.
    const bool fast = pr && pr->vel.sqrMagnitude() > FastSpeedSq;
    if ((fast && head) || (std::fabs(angularVel) > SpinPerStep && (head || tail))) {
        // canPunch limits only the slam. The knock-back below fires on every qualifying contact,
        // even while the slam re-arms.
        if (fast && head && canPunch) {
            canPunch = false;
            impact = true;
            Invoke(CreatureSettings::call(CreatureSettings::CallRearmSlam), SlamRearm, [this] { rearmSlam(); });
        }
        pos = collision.contactCount() > 0 ? collision.GetContact(0).point : transform().position();
        if (body::hitEffector* he = hitEffect.get()) he->fire(pos, transform().rotation(), force, gameObject().layer(), HitSize);
    }
    // Reached by segments of every kind, striking or not, so a body segment touching the floor
    // also switches gravity off.
    floorContact(collision);
}

void snakePart::floorContact(const eng::Collision2D& collision) {
    snakeCont* c = snakeC.get();
    // A dead snake's chain simply falls.
    if (!c || !c->isAlive()) return;
    const eng::GameObject& other = *collision.gameObject;
    if (!CreatureSettings::isSnakeFloorTag(other.tag()) && other.layer() != core::PhysicsLayers::Building) return;
    const eng::Vec2 n = collision.contactCount() > 0 ? collision.GetContact(0).normal : eng::Vec2{};
    // Keeps out walls, whose normals lie 90 degrees from up, and ceilings at 180, while a 45
    // degree slope counts as floor. A missing normal is accepted as floor.
    if (n.magnitude() >= TinyLength && eng::Mathf::Angle(n, {0.f, 1.f}) >= FloorAngle) return;
    // Restarts the countdown that snakeCont::FixedUpdate watches to switch gravity back on.
    c->timeGround = snakeCont::FloorTime;
    c->GravitySet(false);
}

}  // namespace characters
