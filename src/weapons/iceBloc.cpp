/*
 * Runs an ice block from switch-on to melting with timed calls and one contact handler. The
 * collider comes on after a short delay, a suitable contact inside the grab window closes the
 * hinge, and the melt step shrinks the block until it switches itself off. An enabled hinge marks
 * the block as holding something, while pr remembers the part whose resistances were changed.
 */
#include "weapons/iceBloc.h"

#include <string>

#include "body/BodySettings.h"
#include "body/partRobot.h"
#include "core/PhysicsLayers.h"
#include "engine/object/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/HingeJoint2D.h"
#include "engine/physics/RigidBody2D.h"
#include "weapons/WeaponSettings.h"
#include "weapons/elementManager.h"

namespace weapons {

namespace {
const std::string kCollider(WeaponSettings::CallIceCollider);
const std::string kEndGrab(WeaponSettings::CallEndGrab);
const std::string kMelt(WeaponSettings::CallMeltStep);
const std::string kIceTag(body::BodySettings::IceTag);
const std::string kMeltedTag(body::BodySettings::MeltedTag);
}  // namespace

void iceBloc::OnEnable() {
    // With the collider on at 0.02 s and the grab ending at 0.1 s, a contact has about 0.08 s in
    // which to freeze something.
    if (eng::Collider2D* c = cl.get()) c->setEnabled(false);
    canGrab = true;
    Invoke(kCollider, ColliderDelay, [this] {
        if (eng::Collider2D* c = cl.get()) c->setEnabled(true);
    });
    Invoke(kEndGrab, GrabTime, [this] { canGrab = false; });
    InvokeRepeating(kMelt, MeltDelay, MeltPeriod, [this] { meltStep(); });
    gameObject().setLayer(0);
    if (gameObject().tag() != kIceTag) gameObject().setTag(kIceTag);
    if (elementManager* m = elementManager::Instance.get()) m->unlistIce(this);
}

void iceBloc::OnDisable() {
    canGrab = false;
    releaseHinge();
    gameObject().setLayer(0);
    // Switched off any other way than by melting away (pool, scene change): the part must not
    // stay brittle.
    restorePart();
    CancelInvoke();
    if (elementManager* m = elementManager::Instance.get()) m->listIce(this);
}

void iceBloc::releaseHinge() {
    if (eng::HingeJoint2D* joint = hj.get()) {
        joint->setConnectedBody(nullptr);
        joint->setEnabled(false);
    }
}

void iceBloc::restorePart() {
    if (body::partRobot* part = pr.get()) {
        part->damageRes /= Brittleness;
        part->solRes /= Brittleness;
        part->mechaRes /= Brittleness;
    }
    // meltStep restores the part and OnDisable then calls this again; without the reset the
    // resistances would be divided twice.
    pr.reset();
}

void iceBloc::OnCollisionEnter2D(const eng::Collision2D& collision) {
    eng::HingeJoint2D* joint = hj.get();
    eng::RigidBody2D* other = collision.rigidbody;
    // An enabled hinge means the block already holds something, so a second contact is ignored.
    if (!canGrab || !other || !joint || joint->enabled()) return;
    eng::GameObject& otherObject = *collision.gameObject;
    if (core::PhysicsLayers::isFighterLayer(otherObject.layer())) {
        // A fighter piece without a partRobot is still pinned below, but nothing is made brittle.
        if (body::partRobot* part = other->gameObject().GetComponent<body::partRobot>()) {
            pr = part;
            part->damageRes *= Brittleness;
            part->mechaRes *= Brittleness;
            part->solRes *= Brittleness;
        }
    } else if (!body::BodySettings::isFreezableTag(otherObject.tag())) {
        return;
    }
    joint->setConnectedBody(other);
    joint->setEnabled(true);
    gameObject().setLayer(HoldingLayer);
}

void iceBloc::FixedUpdate() {
    eng::HingeJoint2D* joint = hj.get();
    if (!joint || !joint->enabled()) return;
    eng::RigidBody2D* held = joint->connectedBody();
    // The limit is squared, so the hold breaks at about 7.07 units. Only the hinge is switched
    // off; pr is kept, and the part stays brittle until the block melts or is switched off.
    if (!held || (held->position() - transform().position()).sqrMagnitude() > LetGoDistanceSq) joint->setEnabled(false);
}

void iceBloc::meltStep() {
    eng::Transform& t = transform();
    t.setLocalScale(t.localScale() * MeltFactor);
    const float x = t.localScale().x;
    // A block switched on at scale 0.6 shrinks to 0.42, 0.294, 0.206, 0.144, 0.101 and 0.071: it
    // turns neutral at the fourth step and goes at the sixth, 2.15 s after it was switched on.
    if (x < GoneBelow) {
        restorePart();
        releaseHinge();
        gameObject().setLayer(0);
        gameObject().SetActive(false);
    } else if (x < NeutralBelow) {
        gameObject().setLayer(0);
        if (gameObject().tag() != kMeltedTag) gameObject().setTag(kMeltedTag);
    }
}

}  // namespace weapons
