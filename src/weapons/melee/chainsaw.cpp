/*
 * Adds the owner's stick force to the blade each physics step, then checks the hand; once that is
 * gone, the weapon is dropped and the first segment of weapPart breaks off. Contacts pass a tag
 * and layer filter before weapPart pushes anything. Colliders take the weapon's layer after
 * attachToHand has succeeded.
 */
#include "weapons/melee/chainsaw.h"

#include <string>

#include "body/BodySettings.h"
#include "core/PhysicsLayers.h"
#include "engine/object/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/RigidBody2D.h"
#include "weapons/WeaponSettings.h"
#include "weapons/weapComp.h"
#include "weapons/weaponPart.h"

namespace weapons {

void chainsaw::activateWeap(eng::RigidBody2D* handBody, core::ROBOTCONT_CLASS* owner, bool isFirstHand) {
    if (!attachToHand(handBody, owner, isFirstHand, HandSideOffset, WeaponSideOffset)) return;
    takeWeaponLayer(cl);
}

void chainsaw::removeWeap() { releaseFromHand(); }

void chainsaw::breakNextSegment() {
    if (i < 0 || i >= static_cast<int>(apt.size())) return;
    if (weapComp* s = apt[static_cast<size_t>(i)].get()) s->destroyPart({}, nullptr);
    // Advances even when the reference was empty, so a missing segment costs one interval but does
    // not stop the chain. Three segments go at 0, 0.5 and 1 s, and no fourth call is queued.
    ++i;
    if (i < static_cast<int>(apt.size()))
        Invoke(std::string(WeaponSettings::CallBreakNextSegment), BreakInterval, [this] { breakNextSegment(); });
}

void chainsaw::FixedUpdate() {
    if (eng::RigidBody2D* body = rb.get()) body->AddForce(ownerStick() * StickForce);
    if (handGone()) dropWithPiece(weapPart.get());
}

void chainsaw::OnCollisionEnter2D(const eng::Collision2D& collision) {
    const eng::GameObject* other = collision.gameObject;
    if (other && collision.contactCount() > 0) {
        const std::string& tag = other->tag();
        const bool target = !body::BodySettings::isGroundTag(tag) &&
                            (tag == body::BodySettings::FlareTag || tag == body::BodySettings::DamageTag) &&
                            other->layer() != core::PhysicsLayers::Building;
        if (weaponPart* body = weapPart.get(); target && body) {
            const eng::Vec2 at = collision.GetContact(0).point;
            body->activatePushAtPos(at.x, at.y);
        }
    }
    // Stands outside the filter, so ground contacts spark too: a relative speed of 20 gives 400 /
    // 100 = 4.
    sparkAt(collision, SparkDivisor);
}

}  // namespace weapons
