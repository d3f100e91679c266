/*
 * Hangs a weapon on a fighter's hand by writing into that hand's grab and its hinge, and takes it
 * off again. The attach prepares the weapon if nobody did, then stores hand and owner before its
 * checks, so a weapon left loose still knows both. A drop passes the beginDrop guard once,
 * releases the grab only while it holds this body, and disables the component, which also ends the
 * punch subscription.
 */
#include "weapons/WEAPON_CLASS.h"

#include "body/grabAbility.h"
#include "core/PhysicsLayers.h"
#include "core/ROBOTCONT_CLASS.h"
#include "engine/core/Log.h"
#include "engine/object/GameObject.h"
#include "engine/physics/HingeJoint2D.h"
#include "engine/physics/RigidBody2D.h"
#include "engine/render/SpriteRenderer.h"

namespace weapons {

using core::PhysicsLayers;

int WEAPON_CLASS::weaponLayerFor(int ownerLayer, int currentLayer) {
    const int w = PhysicsLayers::weaponLayerOf(ownerLayer);
    return w >= 0 ? w : currentLayer;
}

uint32_t WEAPON_CLASS::otherTeamsMask(int ownLayer) {
    const int own = PhysicsLayers::teamOf(ownLayer);
    uint32_t mask = 0;
    // For a layer of team 1 this collects the fighter and weapon bits of teams 0, 2 and 3; a value
    // matching no t skips nothing.
    for (int t = 0; t < 4; ++t) {
        if (t == own) continue;
        mask |= 1u << PhysicsLayers::TeamFighter[t];
        mask |= 1u << PhysicsLayers::TeamWeapon[t];
    }
    return mask;
}

eng::HingeJoint2D* WEAPON_CLASS::grabHinge() const {
    body::grabAbility* g = grabAb.get();
    return g ? g->hjColl.get() : nullptr;
}

bool WEAPON_CLASS::heldByHand() const {
    body::grabAbility* g = grabAb.get();
    eng::RigidBody2D* own = rb.get();
    // Without the test of own, a weapon with no body would match an empty grab, null against null,
    // and count as held.
    return g && own && g->grabRb.get() == own;
}

void WEAPON_CLASS::prepare() {
    if (prepared_) return;
    // Set before prepareWeap runs, so a nested call from there returns at once.
    prepared_ = true;
    punchListener_ = std::make_shared<std::function<void()>>();
    prepareWeap();
}

bool WEAPON_CLASS::attachToHand(eng::RigidBody2D* handBody, core::ROBOTCONT_CLASS* owner, bool isFirstHand,
                                float handSideOffset, float weaponSideOffset, std::function<void()> onPunch) {
    prepare();
    // 1. The held state.
    hand = handBody;
    rc = owner;
    firstHand = isFirstHand;
    if (!owner) {
        eng::Log::Warn("weapon '", gameObject().name(), "': attached with no owner; it stays loose");
        return false;
    }
    // 2. The punch handler, kept for its removal.
    if (onPunch) {
        // The old token has to be used up before the add below overwrites it, since only one is
        // remembered.
        removePunchHandler();
        // The prepared listener is reused while no event holds it any more.
        if (!punchListener_ || punchListener_.use_count() > 1) punchListener_ = std::make_shared<std::function<void()>>();
        *punchListener_ = std::move(onPunch);
        punchToken_ = owner->onPunch.add(this, std::shared_ptr<const std::function<void()>>(punchListener_));
    }
    // 3. The side's weapon layer.
    gameObject().setLayer(weaponLayerFor(owner->gameObject().layer(), gameObject().layer()));
    // 4. The grab of the same hand.
    grabAb = owner->getGrab(isFirstHand ? 0 : 1);
    body::grabAbility* g = grabAb.get();
    eng::HingeJoint2D* hj = g ? g->hjColl.get() : nullptr;
    // The punch handler and the layer are already set here, and a false return leaves both as they
    // are.
    if (!g || !hj) {
        eng::Log::Warn("weapon '", gameObject().name(), "': the hand has no grab ", g ? "hinge" : "service",
                       "; it stays loose");
        return false;
    }
    // 5. Fill the grab.
    g->grabbedColl = &gameObject();
    hj->setConnectedBody(rb.get());
    // Read after step 3, so the grab records the team's weapon layer and not the one the weapon
    // was built with.
    g->grabLayer = gameObject().layer();
    g->grabType = body::grabAbility::WeaponGrab;
    g->grabRb = rb;
    // 6. Shape the hinge.
    hj->setAnchor({0.f, owner->getHandOffset() + handSideOffset});
    hj->setConnectedAnchor({0.f, weaponSideOffset});
    hj->setAutoConfigureConnectedAnchor(false);
    hj->setBreakForce(eng::Joint2D::kInfinity);
    // 8. On.
    hj->setEnabled(true);
    return true;
}

void WEAPON_CLASS::setHingeLimits(float min, float max, bool use) {
    eng::HingeJoint2D* hj = grabHinge();
    if (!hj) return;
    // Changed on a copy and written back, so whatever else the limits hold is kept.
    eng::JointAngleLimits2D l = hj->limits();
    l.min = min;
    l.max = max;
    hj->setLimits(l);
    hj->setUseLimits(use);
}

bool WEAPON_CLASS::beginDrop() {
    if (dropped_) return false;
    dropped_ = true;
    return true;
}

void WEAPON_CLASS::dropFromHand() {
    if (!beginDrop()) return;
    if (heldByHand()) {
        if (eng::HingeJoint2D* hj = grabHinge()) hj->setEnabled(false);
        grabAb->removeGrab();
    }
    // The layer is set through the body, so a weapon without one keeps its layer.
    if (eng::RigidBody2D* own = rb.get()) own->gameObject().setLayer(PhysicsLayers::DroppedWeapon);
    setEnabled(false);
    gameObject().SetActive(false);
}

void WEAPON_CLASS::removePunchHandler() {
    if (!punchToken_) return;
    // An owner that is already gone is skipped, and the token is cleared either way, so a later
    // call stops at the first test.
    if (core::ROBOTCONT_CLASS* owner = rc.get()) owner->onPunch.remove(punchToken_);
    punchToken_ = {};
}

void WEAPON_CLASS::drawOverHand(eng::render::SpriteRenderer* picture) const {
    eng::RigidBody2D* h = hand.get();
    if (!picture || !h) return;
    if (const auto* handPicture = h->gameObject().GetComponent<eng::render::SpriteRenderer>()) {
        picture->setSortingLayerName(handPicture->sortingLayerName());
        // A hand drawn at order 12 puts the weapon at 13 in the same sorting layer; a hand without
        // a picture changes nothing.
        picture->setSortingOrder(handPicture->sortingOrder() + 1);
    }
}

void WEAPON_CLASS::OnDisable() { removePunchHandler(); }

}  // namespace weapons
