/*
 * Supplies the stick angles, hand check, sparks and drop steps that the concrete weapons combine.
 * prepareWeap has to gather the pictures before takeWeaponLayer can raise them over the hand. The
 * weapons poll handGone in their FixedUpdate and answer it with a drop, which beginDrop limits to
 * one run.
 */
#include "weapons/melee/meleeWeapon.h"

#include <algorithm>
#include <cmath>

#include "body/grabAbility.h"
#include "core/PhysicsLayers.h"
#include "core/ROBOTCONT_CLASS.h"
#include "core/particleManager.h"
#include "engine/math/Mathf.h"
#include "engine/object/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/HingeJoint2D.h"
#include "engine/physics/RigidBody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "weapons/weapComp.h"
#include "weapons/weaponPart.h"

namespace weapons {

namespace {
// Below this product of lengths the angle is taken as 0.
constexpr double kTinyLengths = 1e-15;
}  // namespace

float meleeWeapon::stickAngle(eng::Vec2 up, eng::Vec2 stick) {
    const double lengths = std::sqrt(static_cast<double>(up.sqrMagnitude())) * std::sqrt(static_cast<double>(stick.sqrMagnitude()));
    if (lengths < kTinyLengths) return 0.f;
    // The dot product is negated to measure from the down axis: with up (0, 1), a stick of (0, -1)
    // gives 0, (1, 0) gives 90 and (0, 1) gives 180. Rounding can carry the quotient just past 1,
    // where acos would return NaN, hence the clamp.
    const double c = std::clamp(-(static_cast<double>(up.x) * stick.x + static_cast<double>(up.y) * stick.y) / lengths, -1.0, 1.0);
    return static_cast<float>(std::acos(c) * 180.0 / 3.14159265358979323846);
}

float meleeWeapon::drillStickAngle(eng::Vec2 up, eng::Vec2 stick) {
    const float a = stickAngle(up, stick);
    // The cross product gives the side. With up (0, 1) and stick (1, 0) it is -1, so this returns
    // -90 where hammerStickAngle returns 90.
    return up.x * stick.y - up.y * stick.x >= 0.f ? a : -a;
}

float meleeWeapon::hammerStickAngle(eng::Vec2 up, eng::Vec2 stick) {
    const float a = stickAngle(up, stick);
    return up.x * stick.y - up.y * stick.x > 0.f ? -a : a;
}

bool meleeWeapon::handGone() const {
    eng::RigidBody2D* h = hand.get();
    // With a limit of 1, a hand with two children still holds and one with a single child is lost.
    // Hanging further objects on the hand, or taking some off, therefore shifts this test.
    return !h || h->gameObject().transform().childCount() <= handLossChildren_;
}

eng::Vec2 meleeWeapon::ownerStick() const {
    core::ROBOTCONT_CLASS* owner = rc.get();
    return owner ? owner->getDirection() : eng::Vec2{};
}

void meleeWeapon::sparkAt(const eng::Collision2D& collision, float divisor) {
    // GetContact(0) needs at least one contact, so an empty collision gives no sparks.
    if (collision.contactCount() == 0) return;
    const eng::Vec2 at = collision.GetContact(0).point;
    if (core::particleManager* fx = core::particleManager::instance.get())
        fx->hitpsActivateAtPos(at.x, at.y, collision.relativeVelocity.sqrMagnitude() / divisor);
}

bool meleeWeapon::releaseFromHand() {
    if (!beginDrop()) return false;
    // The grab is released just while it still holds this weapon; otherwise something taken since
    // would be let go.
    if (heldByHand()) grabAb->removeGrab();
    if (eng::RigidBody2D* own = rb.get()) own->gameObject().setLayer(core::PhysicsLayers::DroppedWeapon);
    setEnabled(false);
    return true;
}

void meleeWeapon::prepareWeap() {
    // Cleared first so that a second call does not list each picture twice.
    pictures_.clear();
    for (eng::render::SpriteRenderer* picture : gameObject().GetComponentsInChildren<eng::render::SpriteRenderer>(true))
        pictures_.emplace_back(picture);
}

void meleeWeapon::takeWeaponLayer(std::span<const eng::Ref<eng::Collider2D>> colliders) {
    const int layer = gameObject().layer();
    for (const eng::Ref<eng::Collider2D>& c : colliders)
        if (eng::Collider2D* collider = c.get()) collider->gameObject().setLayer(layer);
    // Runs even when no colliders are passed, which is how the hammer uses it.
    for (const eng::Ref<eng::render::SpriteRenderer>& picture : pictures_) drawOverHand(picture.get());
}

void meleeWeapon::writeHingeLimits(float min, float max) {
    const eng::HingeJoint2D* hj = grabHinge();
    // Without a hinge the switch is passed as off.
    setHingeLimits(min, max, hj && hj->useLimits());
}

void meleeWeapon::dropWithPiece(weaponPart* body) {
    // The call is virtual, so a weapon's own removeWeap runs with its extra steps before the
    // segment falls.
    removeWeap();
    if (!body || body->parts.empty()) return;
    if (weapComp* first = body->parts.front().get()) first->destroyPart({}, nullptr);
}

}  // namespace weapons
