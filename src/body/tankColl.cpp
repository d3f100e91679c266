/*
 * Turns a part's motion into hits. FixedUpdate measures the turn per step, and a contact then uses
 * it with the part's velocity to choose a ram, a spin hit or nothing. A shove is not applied
 * inside the contact: it leaves the target in rc_hit and raises impact, and the next FixedUpdate
 * does the pushing.
 */
#include "body/tankColl.h"

#include <cmath>
#include <string>

#include "body/BodySettings.h"
#include "body/hitEffector.h"
#include "body/partRobot.h"
#include "core/PhysicsLayers.h"
#include "core/ROBOTCONT_CLASS.h"
#include "engine/math/Mathf.h"
#include "engine/object/GameObject.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/RigidBody2D.h"

namespace body {

namespace {

// Counter-clockwise for positive degrees: (0, 1) turned by 90 gives (-1, 0).
eng::Vec2 rotated(eng::Vec2 v, float degrees) {
    const float a = degrees * eng::Mathf::Deg2Rad;
    const float c = std::cos(a), s = std::sin(a);
    return {v.x * c - v.y * s, v.x * s + v.y * c};
}

}  // namespace

// Without this first reading, a body that starts at 90 degrees would seem to turn 90 in its first
// step.
void tankColl::Start() {
    if (partRobot* part = pr.get())
        if (eng::RigidBody2D* body = part->rb.get()) prevRotation = body->rotation();
    Invoke(BodySettings::CallArmInvincibility, InvincibilityDelay, [this] { armInvincibility(); });
}

void tankColl::armInvincibility() {
    invincibilityReady = true;
    // This captured value is what the part falls back to whenever it is slow; from here on
    // FixedUpdate rewrites the flag every step.
    if (partRobot* part = pr.get()) activeInvincibilty = part->invincible;
}

void tankColl::FixedUpdate() {
    partRobot* part = pr.get();
    if (!part) return;
    if (eng::RigidBody2D* body = part->rb.get()) {
        const float rotation = body->rotation();
        angularSpeed = std::fabs(rotation - prevRotation);
        prevRotation = rotation;
    }
    vel = part->vel.sqrMagnitude();
    if (impact) {
        impact = false;
        fullPush();
    }
    if (invincibilityReady)
        part->invincible = angularSpeed > invincibRot || vel > invincibSpeed ? true : activeInvincibilty;
}

void tankColl::fullPush() {
    core::ROBOTCONT_CLASS* hit = rc_hit.get();
    partRobot* part = pr.get();
    if (!hit || !part) return;
    const eng::Vec2 share = part->vel * strenghtFullPush;
    // A body the fighter answers for two accessors gets the share twice.
    for (eng::RigidBody2D* body : {hit->getCorps(), hit->getVentre(), hit->getBassin(), hit->getLeg1(), hit->getLeg2(),
                                   hit->getFoot1(), hit->getFoot2(), hit->getEpaule1(), hit->getEpaule2(),
                                   hit->getMain1(), hit->getMain2()})
        if (body) body->setVelocity(body->velocity() + share);
}

void tankColl::OnCollisionEnter2D(const eng::Collision2D& collision) {
    if (!enabled() || !collision.gameObject) return;
    if (!core::PhysicsLayers::isFighterLayer(collision.gameObject->layer())) return;
    eng::Transform* parent = collision.gameObject->transform().parent();
    core::ROBOTCONT_CLASS* hit = parent ? parent->gameObject().GetComponent<core::ROBOTCONT_CLASS>() : nullptr;
    rc_hit = hit;
    if (!hit) return;
    partRobot* part = pr.get();
    if (!part) return;
    const eng::Vec2 point = collision.contactCount() > 0 ? collision.GetContact(0).point : transform().position();

    // Squared speed: with the default 100, a speed of 11 gives 121 and rams, while exactly 10 does
    // not.
    if (part->vel.sqrMagnitude() > impactToPush) {
        if (hasFullPush) {
            // While the push is rearming, such a ram does nothing, effector included.
            if (!fullPushReady) return;
            fullPushReady = false;
            Invoke(BodySettings::CallRearmFullPush, FullPushRearm, [this] { rearmFullPush(); });
            // The whole fighter is shoved only when the fighter's pelvis moves along the ram.
            const eng::Vec2 ram = rotated(transform().up(), refUpAngle);
            // A length near zero has no usable angle and counts as aligned.
            if (ram.magnitude() < TinyLength || part->vel2.magnitude() < TinyLength ||
                eng::Mathf::Angle(ram, part->vel2) < FullPushAngle)
                impact = true;
        }
        fire(point, RamSize);
    } else if (angularSpeed > SpinHitRotation) {
        // The turn per step doubles as the effector size: 12 degrees fires at 12, against 20 for a
        // ram.
        fire(point, angularSpeed);
    }
}

void tankColl::fire(eng::Vec2 point, float size) {
    if (hitEffector* he = hitEffect.get()) he->fire(point, transform().rotation(), force, gameObject().layer(), size);
}

}  // namespace body
