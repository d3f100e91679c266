/*
 * Holds the settings shared by the joint kinds and tells the physics world when the joint's
 * definition changes. Such setters go through definitionChanged, which asks the world for a
 * rebuild; createNative in the derived class makes the Box2D joint. Because that work can be
 * pending, getters that depend on the joint call settle first.
 */
#include "engine/physics/Joint2D.h"

#include <cmath>

#include "engine/object/GameObject.h"
#include "engine/physics/RigidBody2D.h"
#include "engine/physics/internal/B2Convert.h"
#include "engine/physics/internal/World.h"

namespace eng {

using physics::detail::fromB2;
using physics::detail::kNoIndex;

Joint2D::Joint2D() = default;

// A joint destroyed while it still has an index in the world must be removed there, or the world
// would keep a dangling entry.
Joint2D::~Joint2D() {
    if (world_ && native_ && native_->index != kNoIndex) world_->removeJoint(*this);
}

void Joint2D::OnEnable() {
    if (!world_) world_ = physics::World::find(engine());
    // Enabling again clears the broken state, so a joint that broke gets a new start.
    broken_ = false;
    if (world_) world_->addJoint(*this);
}

void Joint2D::OnDisable() {
    if (world_) world_->removeJoint(*this);
}

void Joint2D::definitionChanged(bool fresh, bool freshAnchor) {
    if (world_ && native_) world_->jointChanged(*this, fresh, freshAnchor);
}

void Joint2D::settle() const {
    if (world_ && world_->hasPending()) world_->settle();
}

RigidBody2D* Joint2D::attachedRigidbody() const { return gameObject().GetComponent<RigidBody2D>(); }

void Joint2D::setConnectedBody(RigidBody2D* body) {
    // The second test matters after the connected body has died: the reference then reads null,
    // yet connectedSet_ is still true, so passing null gets through and turns the lost joint into
    // a world joint.
    if (body == connected_.get() && connectedSet_ == (body != nullptr)) return;
    connected_ = Ref<RigidBody2D>(body);
    connectedSet_ = body != nullptr;
    broken_ = false;
    definitionChanged(true);
}

void Joint2D::setAnchor(Vec2 local) {
    if (local == anchor_) return;
    anchor_ = local;
    // With automatic configuration on, a moved anchor makes the old connected anchor stale, so it
    // is taken again.
    definitionChanged(false, autoConnectedAnchor_);
}

void Joint2D::setConnectedAnchor(Vec2 local) {
    connectedAnchor_ = local;
    autoConnectedAnchor_ = false;
    definitionChanged(false);
}

void Joint2D::setAutoConfigureConnectedAnchor(bool on) {
    if (on == autoConnectedAnchor_) return;
    autoConnectedAnchor_ = on;
    definitionChanged(false, on);
}

Vec2 Joint2D::worldAnchor() const { return transform().TransformPoint(anchor_); }

Vec2 Joint2D::worldConnectedAnchor() const {
    settle();
    if (RigidBody2D* c = connected_.get()) return c->transform().TransformPoint(connectedAnchor_);
    return connectedAnchor_;
}

void Joint2D::setEnableCollision(bool on) {
    if (on == enableCollision_) return;
    enableCollision_ = on;
    definitionChanged(false);
}

void Joint2D::setReferenceAngleDegrees(float deg) {
    referenceAngle_ = deg;
    autoReference_ = false;
    definitionChanged(false);
}

Vec2 Joint2D::reactionForce() const {
    settle();
    // Box2D works out the force as the step's impulse times the inverse time step, hence the
    // stored invDt.
    if (native_ && native_->joint) return fromB2(native_->joint->GetReactionForce(native_->invDt));
    return {};
}

float Joint2D::reactionTorque() const {
    settle();
    if (native_ && native_->joint) return native_->joint->GetReactionTorque(native_->invDt);
    return 0.f;
}

bool Joint2D::hasSimulation() const {
    settle();
    return native_ && native_->joint;
}

}  // namespace eng
