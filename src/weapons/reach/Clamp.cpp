/*
 * Fires a claw from the hand, latches it to what it strikes and reels the two ends together. A
 * punch leads to prepareLaunch, which arms the claw and sets the timers; launchFromHand then
 * throws it. Launch opens FixedUpdate and the collision handler, and connect switches the step
 * from the line's pull to latchedStep. The flight ends in removeWeap by expiry, by a hit without a
 * visible line, or when the chest has come close.
 */
#include "weapons/reach/Clamp.h"

#include <cmath>
#include <string>

#include "body/BodySettings.h"
#include "body/grabAbility.h"
#include "core/PhysicsLayers.h"
#include "core/ROBOTCONT_CLASS.h"
#include "core/SoundManager.h"
#include "core/particleManager.h"
#include "engine/audio/AudioSource.h"
#include "engine/math/Mathf.h"
#include "engine/object/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/HingeJoint2D.h"
#include "engine/physics/RigidBody2D.h"
#include "engine/render/LineRenderer.h"
#include "weapons/WeaponSettings.h"

namespace weapons {

namespace {
constexpr double kTinyLengths = 1e-15;
constexpr float kTinyPull = 1e-5f;
std::string call(std::string_view name) { return std::string(name); }
}  // namespace

// Angle from the reverse of up to r, signed by their cross product. With r (0, -1) and up (0, 1)
// it is 0; a claw turned 10 degrees counter-clockwise gives -10, so adding a share of the result
// to the rotation brings its up axis back in line with the hand.
float Clamp::signedAngle(eng::Vec2 r, eng::Vec2 up) {
    const double lengths = std::sqrt(static_cast<double>(r.sqrMagnitude())) * std::sqrt(static_cast<double>(up.sqrMagnitude()));
    if (lengths < kTinyLengths) return 0.f;
    const double c = std::clamp(-(static_cast<double>(r.x) * up.x + static_cast<double>(r.y) * up.y) / lengths, -1.0, 1.0);
    const float a = static_cast<float>(std::acos(c) * 180.0 / 3.14159265358979323846);
    return r.x * up.y - r.y * up.x < 0.f ? -a : a;
}

void Clamp::activateWeap(eng::RigidBody2D* handBody, core::ROBOTCONT_CLASS* owner, bool isFirstHand) {
    attachToHand(handBody, owner, isFirstHand, HandSideOffset, WeaponSideOffset, [this] { onPunchThrow(); });
    drawOverHand(sp.get());
}

void Clamp::onPunchThrow() {
    // Further punches are ignored while a launch is under way.
    if (!Launch) prepareLaunch();
}

void Clamp::prepareLaunch() {
    // If the hinge cannot be released the weapon is dropped at once, before any timer is set or
    // Launch is raised.
    if (!releaseHinge()) {
        removeWeap();
        return;
    }
    Launch = true;
    Invoke(call(WeaponSettings::CallNeutralAfterThrow), NeutralDelay, [this] { neutralAfterThrow(); });
    play(shootSFX);
    // The claw can strike something before launchFromHand runs, which is why that step checks
    // connect.
    if (eng::Collider2D* c = cl.get()) c->setEnabled(true);
    Invoke(call(WeaponSettings::CallExpireWeapon), ExpireDelay, [this] { expireWeapon(); });
    Invoke(call(WeaponSettings::CallLaunchFromHand), LaunchDelay, [this] { launchFromHand(); });
    if (eng::RigidBody2D* body = rb.get()) body->setFreezeRotation(true);
}

void Clamp::launchFromHand() {
    eng::RigidBody2D* body = rb.get();
    // The timer may fire after a drop, and a dropped claw must not be thrown.
    if (!body || dropped()) return;
    dirTurbo = transform().up();
    if (!connect) {
        // Flight goes against the up axis, which points from the claw back to the hand.
        body->setVelocity(dirTurbo * -LaunchSpeed);
        if (core::ROBOTCONT_CLASS* owner = rc.get()) {
            eng::Vec2 recoil = body->velocity() * -RecoilFactor;
            // Shortens the recoil without changing its direction. The result replaces the velocity
            // of chest and pelvis, so their earlier motion is lost.
            if (recoil.magnitude() > RecoilSpeedMax) recoil = recoil.normalized() * RecoilSpeedMax;
            if (eng::RigidBody2D* chest = owner->getCorps()) chest->setVelocity(recoil);
            if (eng::RigidBody2D* pelvis = owner->getBassin()) pelvis->setVelocity(recoil);
        }
    }
    body->setMass(FlightMass);
}

void Clamp::neutralAfterThrow() {
    // A dropped claw keeps the layer that removeWeap gave it. While on the Building layer the claw
    // is passed over by the knock-back of the chainsaw, saber and sword.
    if (!dropped()) gameObject().setLayer(core::PhysicsLayers::Building);
}

void Clamp::lightenClaw() {
    if (eng::RigidBody2D* body = rb.get()) body->setMass(LatchedMass);
}

void Clamp::expireWeapon() {
    Launch = false;
    removeWeap();
}

void Clamp::removeWeap() {
    if (!enabled() || !beginDrop()) return;
    CancelInvoke(call(WeaponSettings::CallExpireWeapon));
    if (heldByHand()) grabAb->removeGrab();
    if (eng::RigidBody2D* own = rb.get()) own->gameObject().setLayer(core::PhysicsLayers::DroppedWeapon);
    if (eng::Collider2D* c = cl.get()) c->setEnabled(false);
    // The line must go with the drop, and the latch below must be switched off so that the struck
    // body is no longer held.
    hideLine();
    if (eng::HingeJoint2D* latch = hjColl.get()) latch->setEnabled(false);
    setEnabled(false);
    gameObject().SetActive(false);
}

void Clamp::FixedUpdate() {
    if (!Launch) return;
    eng::RigidBody2D* body = rb.get();
    eng::RigidBody2D* h = hand.get();
    if (!body) return;
    if (!connect) {
        // Acts like a spring: twice the distance from the hand gives twice the force.
        if (h) body->AddForce((h->position() - body->position()) * LinePull);
        return;
    }
    latchedStep();
}

void Clamp::latchedStep() {
    eng::RigidBody2D* body = rb.get();
    eng::RigidBody2D* h = hand.get();
    core::ROBOTCONT_CLASS* owner = rc.get();
    if (!body || !h || !owner) return;
    const eng::HingeJoint2D* latch = hjColl.get();
    // Null for scenery and for a body that has gone since; the reeling below is then skipped and
    // the chest and claw forces still apply.
    eng::RigidBody2D* latched = latch ? latch->connectedBody() : nullptr;
    const eng::Vec2 r = body->position() - h->position();
    const eng::Vec2 s = owner->getDirection();
    const float theta = signedAngle(r, transform().up());
    body->MoveRotation(body->rotation() + theta * TurnShare);
    // Static and kinematic bodies are left where they are.
    if (latched && latched->isDynamic()) {
        if (!grabTerrain) {
            latched->MoveRotation(latched->rotation() + theta * TurnShare);
            // r runs from hand to claw, so subtracting it speeds the body toward the hand, more
            // the farther away it is. This adds up from step to step, which the brake on the next
            // line holds in check.
            latched->setVelocity(latched->velocity() + s - r * BodyReel);
            if (latched->velocity().sqrMagnitude() > BodySpeedSq) latched->setVelocity(latched->velocity() / BodyBrake);
        } else {
            const float ownerTurn = signedAngle(owner->getDirPower(), transform().up());
            latched->MoveRotation(latched->rotation() + theta * TurnShare + ownerTurn * OwnerTurnShare);
            const eng::Vec2 pull = r * GroundReel;
            // Ground is reeled by one unit of speed per step whatever the distance. A pull of
            // almost no length becomes zero, since it has no usable direction.
            const eng::Vec2 unit = pull.magnitude() > kTinyPull ? pull.normalized() : eng::Vec2{};
            latched->setVelocity(latched->velocity() + s - unit);
            // Limits the speed to 10000 / |v| without ever raising it.
            const eng::Vec2 v = latched->velocity();
            if (v.sqrMagnitude() > GroundSpeedSq) {
                const float speed = v.magnitude();
                // At a speed of 200 the quotient is 50 and wins; at 80 it would be 125, so 80
                // stays.
                latched->setVelocity(v.normalized() * std::min(speed, GroundSpeedScale / speed));
            }
        }
    }
    if (body->velocity().sqrMagnitude() > ClawSpeedSq) body->setVelocity(body->velocity() / ClawBrake);
    ++timeGrab;
    eng::RigidBody2D* chest = owner->getCorps();
    if (!chest) return;
    // A squared distance, to be compared with squared limits such as CloseSq.
    dist = (chest->position() - body->position()).sqrMagnitude();
    // The vector points from claw to chest, so a negative forceOnSelf draws the chest toward the
    // claw and a positive one drives it away.
    chest->AddForce((chest->position() - body->position()) * forceOnSelf);
    const bool close = dist < CloseSq;
    if (!close) {
        const eng::Vec2 toChest = (chest->position() - body->position()).normalized();
        body->AddForce(toChest * TowardChest);
        // The world (scenery, or a latched body gone since) stands still.
        const float latchedSpeedSq = latched ? latched->velocity().sqrMagnitude() : 0.f;
        // When the latched end hardly moves, the claw gets an extra push toward the chest; scenery
        // counts as speed 0 and so qualifies.
        if (latchedSpeedSq < 1.f) body->AddForce(toChest * StuckBoost);
    }
    // The step count keeps a claw that latched right beside the chest from being dropped at once.
    if (close && timeGrab > MinLatchedSteps) removeWeap();
}

void Clamp::OnCollisionEnter2D(const eng::Collision2D& collision) {
    const eng::GameObject* other = collision.gameObject;
    // Both hjColl and connect are tested so that one launch makes a single latch.
    if (!other || other->tag() == body::BodySettings::FlareTag || !enabled() || !Launch || hjColl || connect) return;
    // A collider with no body of its own is static scenery (most map ground): the latch hinge
    // then holds the claw to the world point where it struck.
    eng::RigidBody2D* target = collision.rigidbody;
    const bool scenery = !target && collision.collider && !collision.collider->isTrigger();
    if ((!target && !scenery) || target == rb.get()) return;
    if (eng::render::LineRenderer* line = lr.get(); !line || !line->enabled()) {
        removeWeap();
        return;
    }
    const bool ground = body::BodySettings::isGroundTag(other->tag());
    // A struck body that is not ground stops colliding with the claw from here on; on ground the
    // collider stays enabled.
    if (!ground)
        if (eng::Collider2D* c = cl.get()) c->setEnabled(false);
    if (collision.contactCount() > 0)
        if (core::particleManager* fx = core::particleManager::instance.get()) {
            const eng::Vec2 at = collision.GetContact(0).point;
            fx->hitpsActivateAtPos(at.x, at.y, LatchSparks);
        }
    auto* latch = gameObject().AddComponent<eng::HingeJoint2D>();
    if (target) latch->setConnectedBody(target);
    latch->setAnchor({0.f, LatchAnchorY});
    latch->setBreakForce(eng::Joint2D::kInfinity);
    latch->setEnableCollision(true);
    latch->setLimits(-LatchLimit, LatchLimit);
    // The limits are stored but switched off, so the claw can turn freely about the latch.
    latch->setUseLimits(false);
    hjColl = latch;
    grabRb = target;
    // Needs both the ground tag and layer 0, read from the body's object if there is one. Tagged
    // ground on another layer is reeled like an ordinary body.
    grabTerrain = (target ? target->gameObject().layer() : other->layer()) == 0 && ground;
    connect = true;
    Invoke(call(WeaponSettings::CallLightenClaw), LightenDelay, [this] { lightenClaw(); });
    play(connectSFX);
    // Weapon layers replace the pull on the chest; other targets leave forceOnSelf as it was.
    if (core::PhysicsLayers::isWeaponLayer(other->layer())) forceOnSelf = WeaponPull;
}

void Clamp::play(const std::shared_ptr<const eng::AudioClip>& clip) const {
    core::SoundManager::playOnce(clip);
}

}  // namespace weapons
