/*
 * Flies a fist off its holder's hand, steers it towards what its nose strikes and blows it up on a
 * timer. prepareLaunch sets GigaDrill, which switches FixedUpdate from flipping the held picture
 * to pushing the body, and schedules launchFromHand and explode. OnCollisionEnter2D writes target
 * and hasTarget for FixedUpdate to steer by. The nose is the body's local down, so thrust, launch
 * speed and shove all run against up().
 */
#include "weapons/rockets/RocketPunch.h"

#include "body/BodySettings.h"
#include "core/ROBOTCONT_CLASS.h"
#include "engine/math/Mathf.h"
#include "engine/object/GameObject.h"
#include "engine/object/Object.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/HingeJoint2D.h"
#include "engine/physics/RigidBody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "weapons/rockets/RocketSettings.h"
#include "weapons/thrown/ThrownSettings.h"

namespace weapons {

namespace {
const std::string kExplode(RocketSettings::CallExplode);
const std::string kNeutral(ThrownSettings::CallBecomeNeutral);
const std::string kLaunch(ThrownSettings::CallLaunchFromHand);
}  // namespace

RocketPunch::RocketPunch() {
    WeapType = core::WeaponId::rocket;
    handSideOffset = HandSideOffset;
    weaponSideOffset = WeaponSideOffset;
}

void RocketPunch::Start() {
    ThrownWeapon::Start();
    // Its collider is on from the start: held, the fist strikes like a fist.
    setColliderOn(true);
}

void RocketPunch::prepareLaunch() {
    GigaDrill = true;
    if (eng::GameObject* flame = drillTurbo.get()) flame->SetActive(true);
    setColliderOn(true);
    if (eng::RigidBody2D* body = rb.get()) {
        body->setFreezeRotation(true);
        body->setAngularVelocity(0.f);
        body->setAngularDrag(SpinDamping);
    }
    Invoke(kLaunch, ThrowSequence::LaunchDelay, [this] { launchFromHand(); });
    removeWeap();
    // The delay counts from here, not from launchFromHand, so the wait before the launch is part
    // of the four seconds.
    Invoke(kExplode, ExplodeDelay, [this] { explode(); });
}

void RocketPunch::launchFromHand() {
    eng::RigidBody2D* body = rb.get();
    if (!body) return;
    body->setAngularVelocity(0.f);
    body->setAngularDrag(SpinDamping);
    // Multiplied, not set: a second run would grow the fist again, from 1.2 to 1.44 times its
    // first size.
    transform().setLocalScale(transform().localScale() * LaunchScale);
    body->setMass(LaunchMass);
    dirTurbo = body->up();
    body->setVelocity(-LaunchSpeed * dirTurbo);
    if (eng::RigidBody2D* h = hand.get()) h->setVelocity(body->velocity());
}

void RocketPunch::removeWeap() {
    if (!beginDrop()) return;
    releaseHand();
    Invoke(kNeutral, NeutralDelay, [this] { becomeNeutral(); });
}

void RocketPunch::FixedUpdate() {
    eng::RigidBody2D* body = rb.get();
    if (!body) return;
    if (!GigaDrill) {
        // Held: the picture faces the way the stick points.
        core::ROBOTCONT_CLASS* owner = rc.get();
        eng::render::SpriteRenderer* picture = sp.get();
        if (!owner || !picture) return;
        // Between -0.1 and 0.1 neither branch runs and the last flip stays, so a stick near the
        // centre doesn't make the picture flicker.
        const float x = owner->getDirection().x;
        if (x < -FlipDeadZone) picture->setFlipY(true);
        else if (x > FlipDeadZone) picture->setFlipY(false);
        return;
    }
    body->AddRelativeForce({0.f, -Thrust});
    eng::GameObject* t = hasTarget ? target.get() : nullptr;
    if (hasTarget && !t) hasTarget = false;  // its target is gone: it flies on
    if (!t) return;
    // v points from the target to the fist, so turning up() onto v turns the nose to the target.
    // At 30 degrees off, the turn rate is 300 degrees a second; it falls to zero as the two line
    // up.
    const eng::Vec2 v = body->position() - t->transform().position();
    body->setAngularVelocity(eng::Mathf::SignedAngle(body->up(), v) * HomingGain);
    body->AddRelativeForce({0.f, -HomingThrust});
    body->setDrag(HomingDrag);
}

void RocketPunch::OnCollisionEnter2D(const eng::Collision2D& collision) {
    eng::RigidBody2D* body = rb.get();
    if (!body || !collision.gameObject) return;
    const bool ground = body::BodySettings::isGroundTag(collision.gameObject->tag());
    if (ground) body->setFreezeRotation(false);
    const eng::Vec2 u = body->up();
    // Without a contact point v is zero and gives no angle; the hit then counts as a nose hit.
    const eng::Vec2 point = collision.contactCount() > 0 ? collision.GetContact(0).point : body->position();
    const eng::Vec2 v = body->position() - point;
    const bool nose = u.magnitude() * v.magnitude() < 1e-15f || eng::Mathf::Angle(u, v) < NoseAngle;
    if (!nose || !collision.rigidbody) return;
    collision.rigidbody->AddForce(-NoseImpulse * u, eng::ForceMode2D::Impulse);
    if (ground) return;
    // A later nose hit on another body replaces the target. Rotation must be free from here on, or
    // the homing spin could not turn the fist.
    target = collision.gameObject;
    hasTarget = true;
    body->setFreezeRotation(false);
}

void RocketPunch::explode() {
    exploded = true;
    if (eng::GameObject* ex = explosion.get()) {
        // Detached before the fist is switched off, since a child would be hidden along with it.
        ex->transform().SetParent(nullptr);
        ex->transform().setPosition(transform().position());
        ex->SetActive(true);
    }
    playOnce(explodeSFX, ExplodeVolume);
    gameObject().SetActive(false);
}

void RocketPunch::OnDestroy() {
    // A detached blast no longer goes with the fist, so it is destroyed here.
    if (eng::GameObject* ex = explosion.get(); ex && !ex->transform().parent()) eng::Destroy(ex);
}

}  // namespace weapons
