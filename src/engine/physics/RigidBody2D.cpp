/*
 * Exposes a Box2D body as a component that also works while no native body exists. Most setters
 * store the value in a member and then pass it on if live() finds a body; getters prefer the
 * native value and fall back on the member or the transform. live() first settles pending
 * creation, so even a plain read can make the world build bodies. Changes to type, mass,
 * constraints and simulated state go through the world instead of straight to Box2D. Angles are
 * degrees here and radians in Box2D, converted at each call.
 */
#include "engine/physics/RigidBody2D.h"

#include <cmath>

#include "engine/core/Log.h"
#include "engine/object/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/internal/B2Convert.h"
#include "engine/physics/internal/ContactTracker.h"
#include "engine/physics/internal/World.h"

namespace eng {

using physics::detail::BodyNative;
using physics::detail::fromB2;
using physics::detail::toB2;
using physics::detail::toDeg;
using physics::detail::toRad;

// Defined here because the unique_ptr member needs the complete BodyNative, which the header only
// declares.
RigidBody2D::RigidBody2D() = default;

// Leaves the world only if the native record still has an index there, so a body without one is
// not removed again.
RigidBody2D::~RigidBody2D() {
    if (world_ && native_ && native_->index != physics::detail::kNoIndex) world_->removeBody(*this);
}

void RigidBody2D::OnEnable() {
    // The world is looked up once and kept. If none is found, the component goes on with its
    // stored values.
    if (!world_) world_ = physics::World::find(engine());
    if (world_) world_->addBody(*this);
}

void RigidBody2D::OnDisable() {
    if (world_) world_->removeBody(*this);
}

// Work pending anywhere in the world triggers a settle, not just this body's own.
void RigidBody2D::touch() const {
    if (world_ && native_ && (native_->pending || world_->hasPending())) world_->settle();
}

// The pointer is fetched after touch(), because settling may be what creates the body.
BodyNative* RigidBody2D::live() const {
    touch();
    return native_ && native_->body ? native_.get() : nullptr;
}

bool RigidBody2D::hasSimulation() const { return live() != nullptr; }

void RigidBody2D::setBodyType(BodyType2D t) {
    if (t == type_) return;
    type_ = t;
    if (live()) world_->bodyTypeChanged(*this);
}

float RigidBody2D::mass() const {
    if (BodyNative* n = live()) {
        // Mass data is recomputed lazily: a dirty flag is resolved on the first read, which is why
        // this const getter casts const away.
        if (n->massDirty) world_->applyMass(const_cast<RigidBody2D&>(*this));
        // Box2D gives static and kinematic bodies a mass of 0, so for those the stored value is
        // returned.
        if (n->body->GetType() == b2_dynamicBody) return n->body->GetMass();
    }
    return mass_;
}

void RigidBody2D::setMass(float kg) {
    // Written as !(kg > 0) so that NaN is refused too.
    if (!(kg > 0.f) || !std::isfinite(kg)) {
        Log::Warn("mass ", kg, " for '", gameObject().name(), "' ignored (it must be above 0)");
        return;
    }
    mass_ = kg;
    useAutoMass_ = false;
    if (live()) world_->applyMass(*this);
}

void RigidBody2D::setUseAutoMass(bool on) {
    useAutoMass_ = on;
    if (live()) world_->applyMass(*this);
}

float RigidBody2D::inertia() const {
    if (BodyNative* n = live()) {
        if (n->massDirty) world_->applyMass(const_cast<RigidBody2D&>(*this));
        const b2Body* b = n->body;
        b2Vec2 c = b->GetLocalCenter();
        // Box2D reports inertia about the body's origin; subtracting m·|c|² moves it to the centre
        // of mass. With mass 2, centre (3,0) and a reported 20, the result is 20 - 2·9 = 2.
        return b->GetInertia() - b->GetMass() * b2Dot(c, c);
    }
    return 0.f;
}

Vec2 RigidBody2D::centerOfMass() const {
    if (BodyNative* n = live()) {
        if (n->massDirty) world_->applyMass(const_cast<RigidBody2D&>(*this));
        return fromB2(n->body->GetLocalCenter());
    }
    // Without a native body the colliders' share is unknown, so an unset centre reads as the
    // origin.
    return customCenter_ ? *customCenter_ : Vec2{};
}

void RigidBody2D::setCenterOfMass(Vec2 local) {
    customCenter_ = local;
    if (live()) world_->applyMass(*this);
}

void RigidBody2D::resetCenterOfMass() {
    customCenter_.reset();
    if (live()) world_->applyMass(*this);
}

Vec2 RigidBody2D::worldCenterOfMass() const {
    if (BodyNative* n = live()) {
        if (n->massDirty) world_->applyMass(const_cast<RigidBody2D&>(*this));
        return fromB2(n->body->GetWorldCenter());
    }
    return GetRelativePoint(centerOfMass());
}

void RigidBody2D::setDrag(float d) {
    drag_ = d;
    // Box2D gets at least 0, while drag() returns the value as it was set.
    if (BodyNative* n = live()) n->body->SetLinearDamping(std::max(0.f, d));
}

void RigidBody2D::setAngularDrag(float d) {
    angularDrag_ = d;
    if (BodyNative* n = live()) n->body->SetAngularDamping(std::max(0.f, d));
}

void RigidBody2D::setGravityScale(float g) {
    gravityScale_ = g;
    if (BodyNative* n = live()) {
        n->body->SetGravityScale(g);
        // A sleeping body is skipped by the step and would not react to the new gravity until
        // something else woke it.
        n->body->SetAwake(true);
    }
}

void RigidBody2D::setConstraints(Constraints2D c) {
    // Bits outside FreezeAll are dropped.
    constraints_ = c & Constraints2D::FreezeAll;
    if (live()) world_->applyConstraints(*this);
}

void RigidBody2D::setFreezeRotation(bool on) {
    setConstraints(on ? (constraints_ | Constraints2D::FreezeRotation) : (constraints_ & ~Constraints2D::FreezeRotation));
}

Vec2 RigidBody2D::velocity() const {
    if (BodyNative* n = live()) return fromB2(n->body->GetLinearVelocity());
    return velocity_;
}

// On a static body Box2D ignores the new velocity, so velocity() keeps reading 0 there.
void RigidBody2D::setVelocity(Vec2 v) {
    if (!v.isFinite()) {
        Log::Warn("non-finite velocity for '", gameObject().name(), "' ignored");
        return;
    }
    velocity_ = v;
    if (BodyNative* n = live()) {
        n->restoreLinear = false;
        n->body->SetLinearVelocity(toB2(v));
    }
}

float RigidBody2D::angularVelocity() const {
    if (BodyNative* n = live()) return toDeg(n->body->GetAngularVelocity());
    return angularVelocity_;
}

void RigidBody2D::setAngularVelocity(float dps) {
    if (!std::isfinite(dps)) return;
    angularVelocity_ = dps;
    if (BodyNative* n = live()) {
        n->restoreAngular = false;
        n->body->SetAngularVelocity(toRad(dps));
    }
}

// The body's origin, which need not be its centre of mass.
Vec2 RigidBody2D::position() const {
    if (BodyNative* n = live()) return fromB2(n->body->GetPosition());
    return transform().position();
}

float RigidBody2D::rotation() const {
    if (BodyNative* n = live()) return toDeg(n->body->GetAngle());
    return transform().rotation();
}

void RigidBody2D::setPosition(Vec2 p) { SetTransform(p, rotation()); }
void RigidBody2D::setRotation(float degrees) { SetTransform(position(), degrees); }

void RigidBody2D::SetTransform(Vec2 p, float degrees) {
    if (!p.isFinite() || !std::isfinite(degrees)) {
        Log::Warn("non-finite pose for '", gameObject().name(), "' ignored");
        return;
    }
    if (BodyNative* n = live()) {
        n->body->SetTransform(toB2(p), toRad(degrees));
        n->body->SetAwake(true);
        // A teleport cancels queued moves; otherwise the next step would still head for the old
        // target.
        n->moveQueued = n->rotQueued = false;
        transform().setWorldPoseFromSimulation(p, degrees);
        // Read after the transform write, so the record matches the version that write produced.
        n->poseVersion = transform().poseVersion();
        if (n->freezeJoint) {
            // The freeze joint is rebuilt at the new pose. Pointer and kind are cleared first so
            // that applyConstraints does not meet a destroyed joint.
            world_->b2().DestroyJoint(n->freezeJoint);
            n->freezeJoint = nullptr;
            n->freezeKind = Constraints2D::None;
            world_->applyConstraints(*this);
        }
        return;
    }
    transform().setPositionAndRotation(p, degrees);
}

// Records a target without moving anything yet; a later call overwrites it. With no native body
// the request is dropped.
void RigidBody2D::MovePosition(Vec2 target) {
    if (!target.isFinite()) return;
    if (BodyNative* n = live()) {
        n->moveQueued = true;
        n->moveTarget = target;
    }
}

void RigidBody2D::MoveRotation(float degrees) {
    if (!std::isfinite(degrees)) return;
    if (BodyNative* n = live()) {
        n->rotQueued = true;
        n->rotTarget = toRad(degrees);
    }
}

// In Box2D a force accumulates until the step, while an impulse changes velocity at once. Without
// a body the two are summed in separate members, as their units differ.
void RigidBody2D::AddForce(Vec2 force, ForceMode2D mode) {
    if (!force.isFinite()) return;
    if (BodyNative* n = live()) {
        if (mode == ForceMode2D::Impulse) n->body->ApplyLinearImpulseToCenter(toB2(force), true);
        else n->body->ApplyForceToCenter(toB2(force), true);
        return;
    }
    (mode == ForceMode2D::Impulse ? pendingImpulse_ : pendingForce_) += force;
}

// Uses the rotation at the time of the call: at 90 degrees, local (1,0) pushes along world (0,1).
void RigidBody2D::AddRelativeForce(Vec2 localForce, ForceMode2D mode) { AddForce(Vec2::Rotate(localForce, rotation()), mode); }

void RigidBody2D::AddForceAtPosition(Vec2 force, Vec2 worldPoint, ForceMode2D mode) {
    if (!force.isFinite() || !worldPoint.isFinite()) return;
    // Off-centre forces also turn the body: (0,10) applied 2 to the right of the centre of mass
    // adds a torque of 20. The fallback below keeps just the linear part.
    if (BodyNative* n = live()) {
        if (mode == ForceMode2D::Impulse) n->body->ApplyLinearImpulse(toB2(force), toB2(worldPoint), true);
        else n->body->ApplyForce(toB2(force), toB2(worldPoint), true);
        return;
    }
    AddForce(force, mode);
}

void RigidBody2D::AddTorque(float torque, ForceMode2D mode) {
    if (!std::isfinite(torque)) return;
    if (BodyNative* n = live()) {
        if (mode == ForceMode2D::Impulse) n->body->ApplyAngularImpulse(torque, true);
        else n->body->ApplyTorque(torque, true);
        return;
    }
    (mode == ForceMode2D::Impulse ? pendingAngularImpulse_ : pendingTorque_) += torque;
}

void RigidBody2D::setSimulated(bool on) {
    simulated_ = on;
    if (live()) world_->applyBodyEnabled(*this);
}

void RigidBody2D::setBullet(bool on) {
    bullet_ = on;
    if (BodyNative* n = live()) n->body->SetBullet(on);
}

void RigidBody2D::setAllowSleep(bool on) {
    allowSleep_ = on;
    if (BodyNative* n = live()) n->body->SetSleepingAllowed(on);
}

// Without a native body this is false, so IsSleeping() reports true.
bool RigidBody2D::IsAwake() const {
    if (BodyNative* n = live()) return n->body->IsAwake();
    return false;
}

void RigidBody2D::WakeUp() {
    if (BodyNative* n = live()) n->body->SetAwake(true);
}

void RigidBody2D::Sleep() {
    // Putting a Box2D body to sleep also zeroes its velocities and accumulated forces.
    if (BodyNative* n = live()) n->body->SetAwake(false);
}

void RigidBody2D::setSharedMaterial(std::shared_ptr<PhysicsMaterial2D> m) {
    material_ = std::move(m);
    if (BodyNative* n = live())
        for (Collider2D* c : n->colliders) world_->colliderMaterialChanged(*c);
}

Vec2 RigidBody2D::up() const { return Vec2::Rotate({0.f, 1.f}, rotation()); }
Vec2 RigidBody2D::right() const { return Vec2::Rotate({1.f, 0.f}, rotation()); }

// Inverse of GetRelativePoint. For a body at (1,0) turned 90 degrees, local (2,0) maps to world
// (1,2), and (1,2) maps back to (2,0). The vector versions skip the translation.
Vec2 RigidBody2D::GetPoint(Vec2 worldPoint) const { return Vec2::Rotate(worldPoint - position(), -rotation()); }
Vec2 RigidBody2D::GetRelativePoint(Vec2 localPoint) const { return position() + Vec2::Rotate(localPoint, rotation()); }
Vec2 RigidBody2D::GetVector(Vec2 worldVector) const { return Vec2::Rotate(worldVector, -rotation()); }
Vec2 RigidBody2D::GetRelativeVector(Vec2 localVector) const { return Vec2::Rotate(localVector, rotation()); }

Vec2 RigidBody2D::GetPointVelocity(Vec2 worldPoint) const {
    // Adds the spin's share: at 1 rad/s, a point 2 to the right of the centre of mass gains (0,2).
    if (BodyNative* n = live()) return fromB2(n->body->GetLinearVelocityFromWorldPoint(toB2(worldPoint)));
    return velocity_;
}

std::vector<Collider2D*> RigidBody2D::attachedColliders() const {
    // Returns a copy, so later attachments do not disturb a caller's loop; the pointers are not
    // owned.
    if (BodyNative* n = live()) return std::vector<Collider2D*>(n->colliders.begin(), n->colliders.end());
    return {};
}

bool RigidBody2D::IsTouching(const Collider2D* other) const {
    if (!world_ || !other) return false;
    // attachedColliders() goes through live(), so pending work is settled before contacts are
    // queried.
    for (Collider2D* c : attachedColliders())
        if (world_->contacts().touching(c, other)) return true;
    return false;
}

bool RigidBody2D::IsTouchingLayers(uint32_t mask) const {
    if (!world_) return false;
    for (Collider2D* c : attachedColliders())
        if (world_->contacts().touchingLayers(c, mask)) return true;
    return false;
}

}  // namespace eng
