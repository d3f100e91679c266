/*
 * Turns a punch into a flying wall that later widens and wears away under contacts. prepareLaunch
 * arms the timers, launchFromHand sends the body off and lets go of it through removeWeap, and
 * FixedUpdate does the widening once the growth timer has raised `grow`. The collider doubles as
 * the record of the throw: throwGate asks for it to be off, and prepareLaunch turns it on.
 */
#include "weapons/shields/Barrier.h"

#include <algorithm>

#include "body/grabAbility.h"
#include "engine/math/Mathf.h"
#include "engine/object/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/HingeJoint2D.h"
#include "engine/physics/RigidBody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "weapons/shields/ShieldSettings.h"

namespace weapons {

namespace {
const std::string kGrowth(ShieldSettings::CallStartGrowth);
}

Barrier::Barrier() {
    WeapType = core::WeaponId::barrier;
    handSideOffset = HandSideOffset;
    weaponSideOffset = WeaponSideOffset;
    throwing.neutralDelay = NeutralDelay;
}

void Barrier::activateWeap(eng::RigidBody2D* handBody, core::ROBOTCONT_CLASS* owner, bool isFirstHand) {
    ThrownWeapon::activateWeap(handBody, owner, isFirstHand);
    // Taken before launchFromHand enlarges the wall by ThrowScale, so the width ratio in
    // FixedUpdate includes that enlargement. It is a divisor there and must not be zero.
    baseScalex = transform().localScale().x;
}

bool Barrier::throwGate() const {
    const eng::Collider2D* c = cl.get();
    return c && !c->enabled();
}

void Barrier::prepareLaunch() {
    Invoke(kGrowth, GrowthDelay, [this] { grow = true; });
    setColliderOn(true);
    // Spin stopped and damped, launchFromHand 0.02 s later and becomeNeutral after 1 s.
    throwing.arm(*this, [this] { launchFromHand(); }, [this] { becomeNeutral(); });
}

void Barrier::launchFromHand() {
    eng::RigidBody2D* body = rb.get();
    if (!body) return;
    body->setVelocity(-ThrowSpeed * body->up());
    body->setGravityScale(0.f);
    body->setAngularVelocity(0.f);
    body->setAngularDrag(FlightDamping);
    body->setDrag(FlightDrag);
    transform().setLocalScale(transform().localScale() * ThrowScale);
    body->setMass(ThrownMass);
    removeWeap();
    if (eng::RigidBody2D* h = hand.get()) h->setVelocity(body->velocity());
}

void Barrier::removeWeap() {
    if (!beginDrop()) return;
    if (heldByHand()) {
        if (eng::HingeJoint2D* hj = grabHinge()) hj->setEnabled(false);
        grabAb->removeGrab();
    }
    // From now on a contact moves the wall to the neutral layer.
    GigaDrill = true;
}

void Barrier::FixedUpdate() {
    if (!grow) return;
    eng::render::SpriteRenderer* picture = sp.get();
    eng::Vec2 scale = transform().localScale();
    if (scale.x < sizeYMax) {
        scale.x += GrowthStep;
        transform().setLocalScale(scale);
        // With a starting scale of 1, the throw makes it 1.2 and the first step 1.26: the picture
        // gets scale 2.01 / 1.26 = 1.595 and width 1.26. Their product stays 2.01, as it does in
        // the final shape set below.
        const float widths = scale.x / baseScalex;
        if (picture) {
            eng::Transform& t = picture->transform();
            t.setLocalScale({SpriteScale / widths, t.localScale().y});
            picture->setSize({widths, picture->size().y});
        }
        return;
    }
    grow = false;
    setEnabled(false);
    if (picture) {
        eng::Transform& t = picture->transform();
        t.setLocalScale({FinalSpriteScale, t.localScale().y});
        picture->setSize({FinalSpriteWidth, picture->size().y});
    }
    if (eng::RigidBody2D* body = rb.get()) body->setFreezeRotation(true);
}

void Barrier::OnCollisionEnter2D(const eng::Collision2D& collision) {
    if (GigaDrill) gameObject().setLayer(ThrowSequence::NeutralLayer);
    // A relative speed of 50 costs 2500 / 200 = 12.5. Twenty of the weakest hits, at 5 each, bring
    // the strength to exactly 0 and the wall still stands, since the test below is `< 0`; the next
    // hit removes it.
    hp -= std::clamp(collision.relativeVelocity.sqrMagnitude() / HitDivisor, MinHit, MaxHit);
    const float left = hp / 100.f;
    if (eng::render::SpriteRenderer* indicator = spIndic.get()) indicator->setColor({1.f, left, left, 1.f});
    if (eng::render::SpriteRenderer* picture = sp.get()) picture->setColor({1.f, 1.f, 1.f, left});
    eng::RigidBody2D* body = rb.get();
    if (collision.rigidbody && body) {
        const eng::Vec2 point = collision.contactCount() > 0 ? collision.GetContact(0).point : collision.rigidbody->position();
        const eng::Vec2 d = body->position() - point;
        const eng::Vec2 right = body->right();
        float a = 0.f;
        if (right.magnitude() * d.magnitude() >= 1e-15f) {
            a = eng::Mathf::Angle(right, d);
            // The cross product gives the angle its sign: positive when the wall's centre lies on
            // the up side of the contact, so the other body touched the lower face and is pushed
            // along minus up.
            if (right.x * d.y - right.y * d.x < 0.f) a = -a;
        }
        const bool building = collision.gameObject && collision.gameObject->layer() == ThrowSequence::NeutralLayer;
        const float push = building ? BuildingPush : Push;
        collision.rigidbody->AddForce((a > 0.f ? -push : push) * body->up(), eng::ForceMode2D::Impulse);
    }
    if (hp < 0.f) gameObject().SetActive(false);
}

}  // namespace weapons
