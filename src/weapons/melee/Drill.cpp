/*
 * Grows a drill from zero size on the owner's hand, lets the stick push and turn it, and launches
 * it under its own thrust before it is removed. Start schedules three stages, and each raises one
 * flag: speedAct for pushing, megaSpeedAct for turning, GigaDrill for thrust and impacts.
 * FixedUpdate reads these flags, grows the drill and removes it when the hand is gone.
 */
#include "weapons/melee/Drill.h"

#include <string>

#include "body/BodySettings.h"
#include "core/PhysicsLayers.h"
#include "engine/object/GameObject.h"
#include "engine/object/Time.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/RigidBody2D.h"
#include "weapons/WeaponSettings.h"
#include "weapons/weaponPart.h"

namespace weapons {

void Drill::activateWeap(eng::RigidBody2D* handBody, core::ROBOTCONT_CLASS* owner, bool isFirstHand) {
    if (!attachToHand(handBody, owner, isFirstHand, HandSideOffset, WeaponSideOffset)) return;
    takeWeaponLayer(cl);
    transform().setLocalScale({0.f, 0.f});
}

void Drill::Start() {
    Invoke(std::string(WeaponSettings::CallEnableSteering), SteeringDelay, [this] { enableSteering(); });
    Invoke(std::string(WeaponSettings::CallPrepareLaunch), LaunchDelay, [this] { prepareLaunch(); });
    Invoke(std::string(WeaponSettings::CallEnableTurning), TurningDelay, [this] { enableTurning(); });
}

void Drill::enableSteering() {
    // The timer can come due after the drop, and the flag then stays down.
    if (!dropped()) speedAct = true;
}

void Drill::enableTurning() {
    if (!dropped()) megaSpeedAct = true;
}

void Drill::prepareLaunch() {
    if (dropped()) return;
    GigaDrill = true;
    if (eng::GameObject* turbo = drillTurbo.get()) turbo->SetActive(true);
    Invoke(std::string(WeaponSettings::CallRemoveWeap), TurboTime, [this] { removeWeap(); });
    const std::string beam(body::BodySettings::FlareTag);
    gameObject().setTag(beam);
    // A collider may sit on an object other than the drill's own, so each of those is tagged too.
    for (const eng::Ref<eng::Collider2D>& c : cl)
        if (eng::Collider2D* collider = c.get()) collider->gameObject().setTag(beam);
}

void Drill::removeWeap() {
    // Both the turbo timer and a lost hand lead here; when the release reports false, nothing is
    // switched off.
    if (!releaseFromHand()) return;
    if (eng::GameObject* turbo = drillTurbo.get()) turbo->SetActive(false);
    gameObject().SetActive(false);
}

void Drill::FixedUpdate() {
    eng::RigidBody2D* body = rb.get();
    if (body && speedAct) {
        const eng::Vec2 stick = ownerStick();
        body->AddForce(stick * StickForce);
        // Nested in the speedAct test, so turning also waits for steering to be enabled.
        if (megaSpeedAct) {
            if (stick.sqrMagnitude() > 0.f) {
                const float a = drillStickAngle(transform().up(), stick);
                const float turn = TurnRate * eng::Time::fixedDeltaTime();
                // The turn per step is the same however far the angle is from TurnAngle, and
                // exactly at TurnAngle there is none.
                if (a > TurnAngle) body->MoveRotation(body->rotation() + turn);
                else if (a < TurnAngle) body->MoveRotation(body->rotation() - turn);
            } else {
                // With the stick at rest the rotation is locked, so contacts cannot spin the
                // drill.
                body->setConstraints(eng::Constraints2D::FreezeRotation);
            }
        }
    }
    if (body && GigaDrill) body->AddRelativeForce({0.f, speedTurbo});
    if (handGone()) {
        removeWeap();
        return;
    }
    eng::Vec2 s = transform().localScale();
    // Each axis is tested before it grows, so it can end up to one step past its limit: a limit of
    // 1 with a step of 0.3 would go 0.9, 1.2 and stop.
    if (s.x < GrownX) s.x += speedGrowthX;
    if (s.y < GrownY) s.y += speedGrowthY;
    transform().setLocalScale(s);
}

void Drill::OnCollisionEnter2D(const eng::Collision2D& collision) {
    if (!GigaDrill) return;
    const eng::GameObject* other = collision.gameObject;
    if (!other) return;
    // Applies to whatever body is hit, regardless of its tag; the sign of speedAttract decides
    // which way along the drill's axis it is driven.
    if (eng::RigidBody2D* target = collision.rigidbody) target->AddForce(transform().up() * speedAttract, eng::ForceMode2D::Impulse);
    const std::string& tag = other->tag();
    const bool push = !body::BodySettings::isGroundTag(tag) &&
                      (tag == body::BodySettings::FlareTag || tag == body::BodySettings::DamageTag) &&
                      other->layer() != core::PhysicsLayers::Building;
    // The contact count is tested because GetContact(0) needs at least one contact.
    if (weaponPart* body = weapPart.get(); push && body && collision.contactCount() > 0) {
        const eng::Vec2 at = collision.GetContact(0).point;
        body->activatePushAtPos(at.x, at.y);
    }
    sparkAt(collision, SparkDivisor);
}

}  // namespace weapons
