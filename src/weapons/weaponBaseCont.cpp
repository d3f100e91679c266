/*
 * Hangs a melee weapon on a hand's hinge, steers it while held and turns its contacts into sparks
 * and knock-back. activateWeap attaches first and sets the limits and drawing order only if that
 * worked. Each physics step checks the hand: once it is lost the weapon goes through removeWeap,
 * otherwise its sprite follows the owner's direction. A contact sparks first and reaches the
 * effector only past the ground and building filter.
 */
#include "weapons/weaponBaseCont.h"

#include "body/BodySettings.h"
#include "body/grabAbility.h"
#include "body/hitEffector.h"
#include "core/PhysicsLayers.h"
#include "core/ROBOTCONT_CLASS.h"
#include "core/particleManager.h"
#include "engine/object/GameObject.h"
#include "engine/object/Object.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/HingeJoint2D.h"
#include "engine/physics/RigidBody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "weapons/weapComp.h"
#include "weapons/weaponPart.h"

namespace weapons {

void weaponBaseCont::activateWeap(eng::RigidBody2D* handBody, core::ROBOTCONT_CLASS* owner, bool isFirstHand) {
    if (!attachToHand(handBody, owner, isFirstHand, anchor, connectedAnchor)) return;
    setHingeLimits(limMin, limMax, useLimits);
    drawOverHand(sp.get());
    // A breakable body's segments join the weapon on its side's layer and show over the hand.
    if (weaponPart* body = GetComponent<weaponPart>()) {
        // The layer is read after attachToHand, so the segments take whatever layer the weapon's
        // object has by then.
        body->setLayer(gameObject().layer());
        for (const eng::Ref<weapComp>& p : body->parts)
            if (weapComp* segment = p.get(); segment && segment->connected) drawOverHand(segment->sp.get());
    }
}

void weaponBaseCont::removeWeap() {
    // Its own order: release, object off, layer 7, component off; the hinge is left to the
    // release (which lets go of it when the grab held this weapon).
    if (!beginDrop()) return;
    if (heldByHand()) grabAb->removeGrab();
    gameObject().SetActive(false);
    if (eng::RigidBody2D* own = rb.get()) own->gameObject().setLayer(core::PhysicsLayers::DroppedWeapon);
    setEnabled(false);
}

bool weaponBaseCont::handLost() const {
    eng::RigidBody2D* h = hand.get();
    return !h || h->gameObject().transform().childCount() <= HandLostChildren;
}

void weaponBaseCont::FixedUpdate() {
    if (handLost()) {
        removeWeap();
        return;
    }
    eng::HingeJoint2D* hj = grabHinge();
    // A direction of exactly 0 is not positive, so the sprite is then drawn unflipped.
    if (hj && hj->enabled() && heldByHand())
        if (eng::render::SpriteRenderer* s = sp.get())
            if (core::ROBOTCONT_CLASS* owner = rc.get()) s->setFlipX(owner->getDirPower().x > 0.f);
}

void weaponBaseCont::OnCollisionEnter2D(const eng::Collision2D& collision) {
    // GetContact(0) needs at least one contact point, so a report without one ends here, before
    // the sparks.
    if (collision.contactCount() == 0) return;
    const eng::Vec2 at = collision.GetContact(0).point;
    // A relative speed of 20 gives 400 / 200, a strength of 2.
    if (core::particleManager* fx = core::particleManager::instance.get())
        fx->hitpsActivateAtPos(at.x, at.y, collision.relativeVelocity.sqrMagnitude() / SparkDivisor);
    const eng::GameObject* other = collision.gameObject;
    if (other && (body::BodySettings::isGroundTag(other->tag()) || other->layer() == core::PhysicsLayers::Building))
        return;
    body::hitEffector* effect = hitEffect.get();
    // Only this path asks for the active flag; a direct call of activatePushAtPos fires without
    // looking at it.
    if (!effect || !effect->active) return;
    activatePushAtPos(at.x, at.y);
}

void weaponBaseCont::activatePushAtPos(float x, float y) {
    body::hitEffector* effect = hitEffect.get();
    if (!effect) return;
    effect->fire({x, y}, transform().rotation(), knockbackForce, gameObject().layer(), knockbackSize);
}

void weaponBaseCont::OnDestroy() {
    // The effector is a separate object that only this weapon fires.
    if (body::hitEffector* effect = hitEffect.get()) eng::Destroy(&effect->gameObject());
}

}  // namespace weapons
