/*
 * Holds a hinged blade that is swung without any stick force here. FixedUpdate does nothing but
 * watch for the lost hand, and contacts go to weapPart's push while its effector is ready. The
 * hinge limits and layers are written after attachToHand succeeds.
 */
#include "weapons/melee/sword.h"

#include <string>

#include "body/BodySettings.h"
#include "body/hitEffector.h"
#include "core/PhysicsLayers.h"
#include "engine/object/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Collision2D.h"
#include "weapons/WeaponSettings.h"
#include "weapons/weapComp.h"
#include "weapons/weaponPart.h"

namespace weapons {

void sword::activateWeap(eng::RigidBody2D* handBody, core::ROBOTCONT_CLASS* owner, bool isFirstHand) {
    if (!attachToHand(handBody, owner, isFirstHand, HandSideOffset, WeaponSideOffset)) return;
    writeHingeLimits(LimitMin, LimitMax);
    takeWeaponLayer(cl);
}

void sword::removeWeap() {
    // A false return means an earlier call already did the drop, so the object is not deactivated
    // again.
    if (!releaseFromHand()) return;
    gameObject().SetActive(false);
}

void sword::breakNextSegment() {
    if (i < 0 || i >= static_cast<int>(apt.size())) return;
    if (weapComp* s = apt[static_cast<size_t>(i)].get()) s->destroyPart({}, nullptr);
    // Empty entries are stepped over as well, so a gap in apt delays the next break by half a
    // second and does not end the sequence.
    ++i;
    if (i < static_cast<int>(apt.size()))
        Invoke(std::string(WeaponSettings::CallBreakNextSegment), BreakInterval, [this] { breakNextSegment(); });
}

void sword::FixedUpdate() {
    if (handGone()) dropWithPiece(weapPart.get());
}

void sword::OnCollisionEnter2D(const eng::Collision2D& collision) {
    // Placed ahead of the filters, so ground and buildings spark as well.
    sparkAt(collision, SparkDivisor);
    const eng::GameObject* other = collision.gameObject;
    if (!other || collision.contactCount() == 0) return;
    if (body::BodySettings::isGroundTag(other->tag()) || other->layer() == core::PhysicsLayers::Building) return;
    weaponPart* body = weapPart.get();
    body::hitEffector* effect = body ? body->hitEffect.get() : nullptr;
    // A spent effector ends the hit here, before weapPart is asked to push.
    if (!effect || !effect->active) return;
    const eng::Vec2 at = collision.GetContact(0).point;
    body->activatePushAtPos(at.x, at.y);
}

}  // namespace weapons
