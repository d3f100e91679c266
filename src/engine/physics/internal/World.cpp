/*
 * Runs a Box2D world for the components registered with it. Adding or changing a component mostly
 * fills queues, and settle() works them off in the order bodies, colliders, masses, joints, since
 * a collider needs its body, a mass its fixtures and a joint both its bodies. step() carries moved
 * transforms in, applies queued moves and forces, solves, writes poses back, then reports contacts
 * and breaks joints. Each component has a native record holding its Box2D pointers, its list index
 * (kNoIndex when unlisted) and a pending flag that keeps it from being queued twice. bodies_ and
 * bodyNatives_, like colliders_ and colliderNatives_, must stay in the same order.
 */
#include "engine/physics/internal/World.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <typeinfo>

#include "engine/core/BorrowedList.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/math/Mathf.h"
#include "engine/object/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/ConstantForce2D.h"
#include "engine/physics/Effector2D.h"
#include "engine/physics/Joint2D.h"
#include "engine/physics/Physics2DModule.h"
#include "engine/physics/RigidBody2D.h"
#include "engine/physics/internal/B2Convert.h"
#include "engine/physics/internal/ContactTracker.h"
#include "engine/physics/internal/FixtureBuilder.h"

namespace eng::physics {

using detail::BodyNative;
using detail::ColliderNative;
using detail::JointNative;
using detail::kNoIndex;
using detail::fromB2;
using detail::toB2;
using detail::toDeg;
using detail::toRad;

namespace {

// Kinematic and Static are matched by name; whatever else comes in becomes a dynamic body.
b2BodyType toB2Type(BodyType2D t) {
    switch (t) {
        case BodyType2D::Kinematic: return b2_kinematicBody;
        case BodyType2D::Static: return b2_staticBody;
        default: return b2_dynamicBody;
    }
}

// The rigid frame (position and rotation, no scale) of a transform.
Affine2 frameOf(const Transform& t) { return Affine2::TRS(t.position(), t.rotation(), {1.f, 1.f}); }

// Counts ancestors: a root object has depth 0, its grandchild depth 2. sortBodiesByDepth() relies
// on a parent having a smaller number than its children.
int depthOf(const Transform& t) {
    int d = 0;
    for (const Transform* p = t.parent(); p; p = p->parent()) ++d;
    return d;
}

// Compares the six entries one by one with an absolute tolerance of 0.00001, so the rounding left
// by multiplying with an inverse frame does not pass for a real move.
bool nearlyEqual(const Affine2& a, const Affine2& b) {
    const float e = 1e-5f;
    return std::fabs(a.a - b.a) < e && std::fabs(a.b - b.b) < e && std::fabs(a.c - b.c) < e && std::fabs(a.d - b.d) < e &&
           std::fabs(a.tx - b.tx) < e && std::fabs(a.ty - b.ty) < e;
}

// Removes in constant time by moving the last item into the gap, so list order is not kept.
// `index` refers to the removed item's own stored index and is reset to kNoIndex here; an unlisted
// item is left alone. Removing index 1 of four items puts item 3 in slot 1, tells it its index is
// now 1, and leaves three items.
template <class T>
void swapRemove(std::vector<T*>& v, size_t& index, auto&& indexOf) {
    if (index == kNoIndex || index >= v.size()) return;
    size_t last = v.size() - 1;
    if (index != last) {
        v[index] = v[last];
        indexOf(v[index]) = index;
    }
    v.pop_back();
    index = kNoIndex;
}

// The shortest turn from one angle to another, in radians.
float shortestTurn(float from, float to) {
    // The remainder lies between minus half a turn and half a turn. From 350 to 10 degrees the
    // difference is -340, which comes out as +20: forward over the zero mark rather than nearly a
    // full turn back.
    float d = std::remainder(to - from, 2.f * b2_pi);
    return d;
}

}  // namespace

// The contact tracker is made before createWorld() runs, because the new Box2D world is handed it
// as listener and filter.
World::World(Physics2DModule& module) : module_(module), contacts_(std::make_unique<ContactTracker>(*this)) {
    createWorld();
    // Room for a busy match at once: breaking parts and effectors do not grow the lists mid-step.
    for (auto* v : {&bodies_, &pendingBodies_, &massQueue_}) v->reserve(kBodiesReserved);
    bodyNatives_.reserve(kBodiesReserved);
    colliders_.reserve(kCollidersReserved);
    pendingColliders_.reserve(kCollidersReserved);
    colliderNatives_.reserve(kCollidersReserved);
    joints_.reserve(kBodiesReserved);
    pendingJoints_.reserve(kBodiesReserved);
    effectors_.reserve(kScratchReserved);
    constantForces_.reserve(kScratchReserved);
    for (auto* v : {&effectorTargets_, &detachScratch_, &subtreeScratch_}) v->reserve(kScratchReserved);
    effectorPass_.reserve(kScratchReserved);
    effectorSeen_.reserve(kScratchReserved);
    // The queues trade buffers with these at every settle, so both sides get the same room.
    settleBodies_.reserve(kBodiesReserved);
    settleColliders_.reserve(kCollidersReserved);
    settleJoints_.reserve(kBodiesReserved);
    kinematicBodies_.reserve(kScratchReserved);
    colliderTypes_.reserve(kColliderTypesKept);
    manualPairs_.reserve(kScratchReserved);
    fixtureScratch_.reserve(kScratchReserved);
    pointScratch_.reserve(kScratchReserved);
    ignores_.reserve(kScratchReserved);
    jointBreakScratch_.reserve(kScratchReserved);
    jointBreakHandlers_.reserve(kScratchReserved);
}

// teardownAll() reads velocities from the bodies, so it has to run while the Box2D world still
// exists.
World::~World() {
    teardownAll();
    world_.reset();
}

Engine& World::engine() const { return module_.engine(); }

const ColliderNative* World::nativeOf(const Collider2D& c) { return c.native_.get(); }
const BodyNative* World::nativeOf(const RigidBody2D& rb) { return rb.native_.get(); }

void World::createWorld() {
    world_ = std::make_unique<b2World>(toB2(module_.gravity()));
    reserve_ = Box2DReserve{};
    world_->SetContactListener(contacts_.get());
    world_->SetContactFilter(contacts_.get());
    world_->SetDestructionListener(contacts_.get());
    b2BodyDef gd;
    // A default body definition gives a static body at the origin without rotation, so a point in
    // its local frame has the same coordinates as in the world. buildJoint() relies on this when a
    // joint has no connected body.
    ground_ = world_->CreateBody(&gd);
}

void World::teardownAll() {
    // The Box2D world is about to go with everything in it: keep what the components need to
    // rebuild (velocities), drop every pointer into it.
    for (RigidBody2D* rb : bodies_) {
        BodyNative& n = *rb->native_;
        if (n.body) {
            rb->velocity_ = fromB2(n.body->GetLinearVelocity());
            rb->angularVelocity_ = toDeg(n.body->GetAngularVelocity());
        }
        n.body = nullptr;
        n.freezeJoint = nullptr;
        n.freezeKind = Constraints2D::None;
        n.colliders.clear();
    }
    for (Collider2D* c : colliders_) {
        ColliderNative& n = *c->native_;
        n.fixtures.clear();
        n.carrier = nullptr;
        n.body = nullptr;
    }
    // The pointers are dropped without DestroyJoint: the joints go together with the world, which
    // ~World() and reset() release right afterwards.
    for (Joint2D* j : joints_) j->native_->joint = nullptr;
    contacts_->clear();
}

// Replaces the Box2D world and queues the registered components again; they are built at the next
// settle(). Records and indexes survive, and the joints' fresh flags are left as they were, so a
// joint built earlier keeps its anchor and reference angle. Components already pending are skipped
// so they stand in their queue once.
void World::reset() {
    teardownAll();
    world_.reset();
    createWorld();
    for (RigidBody2D* rb : bodies_)
        if (!rb->native_->pending) {
            rb->native_->pending = true;
            pendingBodies_.push_back(rb);
        }
    for (Collider2D* c : colliders_)
        if (!c->native_->pending) {
            c->native_->pending = true;
            pendingColliders_.push_back(c);
        }
    for (Joint2D* j : joints_)
        if (!j->native_->pending) {
            j->native_->pending = true;
            pendingJoints_.push_back(j);
        }
}

// ---------------------------------------------------------------------------------------------
// Registration

void World::addBody(RigidBody2D& rb) {
    if (!rb.native_) rb.native_ = std::make_unique<BodyNative>();
    BodyNative& n = *rb.native_;
    n.owner = &rb;
    n.xf = &rb.transform();
    // A repeated call refreshes the owner and transform pointers above but must not list the body
    // a second time.
    if (n.index != kNoIndex) return;
    n.index = bodies_.size();
    bodies_.push_back(&rb);
    bodyNatives_.push_back(&n);
    depthDirty_ = true;
    if (!n.pending) {
        n.pending = true;
        pendingBodies_.push_back(&rb);
    }
}

void World::removeBody(RigidBody2D& rb) {
    if (!rb.native_) return;
    BodyNative& n = *rb.native_;
    // Goes first: destroying the body clears its colliders' fixtures, which can put this body on
    // the mass queue again. The erase from massQueue_ below has to come after that.
    destroyBody(rb);
    if (n.pending) {
        std::erase(pendingBodies_, &rb);
        n.pending = false;
    }
    // The record list is patched while n.index still holds the slot; swapRemove() then makes the
    // same exchange in bodies_ and resets the index. Doing it the other way round would leave the
    // two lists out of step.
    if (n.index != kNoIndex && n.index < bodyNatives_.size()) {
        bodyNatives_[n.index] = bodyNatives_.back();
        bodyNatives_.pop_back();
    }
    swapRemove(bodies_, n.index, [](RigidBody2D* b) -> size_t& { return b->native_->index; });
    std::erase(massQueue_, &rb);
    n.massDirty = false;
    // The last body now sits in the gap, which may put a child ahead of its parent, so the depth
    // order has to be restored before the next step.
    depthDirty_ = true;
}

// The flag keeps a body in the queue once however many of its colliders change, so ten rebuilt
// colliders cost one mass computation at the next settle().
void World::markMassDirty(RigidBody2D& rb) {
    if (!rb.native_ || rb.native_->massDirty) return;
    rb.native_->massDirty = true;
    massQueue_.push_back(&rb);
}

void World::addCollider(Collider2D& c) {
    if (!c.native_) c.native_ = std::make_unique<ColliderNative>();
    ColliderNative& n = *c.native_;
    n.owner = &c;
    n.xf = &c.transform();
    n.id = c.colliderId();
    if (n.index != kNoIndex) return;
    n.index = colliders_.size();
    colliders_.push_back(&c);
    colliderNatives_.push_back(&n);
    // Comes after the index is set, because colliderChanged() ignores a collider that is not
    // listed.
    colliderChanged(c);
}

void World::removeCollider(Collider2D& c) {
    if (!c.native_) return;
    ColliderNative& n = *c.native_;
    clearFixtures(n);
    if (n.pending) {
        std::erase(pendingColliders_, &c);
        n.pending = false;
    }
    // As in removeBody(), the record list is changed before swapRemove() resets n.index, to keep
    // colliderNatives_ parallel to colliders_.
    if (n.index != kNoIndex && n.index < colliderNatives_.size()) {
        colliderNatives_[n.index] = colliderNatives_.back();
        colliderNatives_.pop_back();
    }
    swapRemove(colliders_, n.index, [](Collider2D* x) -> size_t& { return x->native_->index; });
}

// Asks for a full rebuild at the next settle(). Does nothing for a collider without a record, one
// not listed, or one already queued, so callers may call it freely.
void World::colliderChanged(Collider2D& c) {
    if (!c.native_ || c.native_->index == kNoIndex || c.native_->pending) return;
    c.native_->pending = true;
    pendingColliders_.push_back(&c);
}

// A key holds one collider id in its upper 32 bits and the other in its lower 32. Forgetting id 7
// drops the key 0x0000000300000007, a pair of 3 and 7, as well as those with 7 in the upper half.
// Erasing keeps the remaining keys sorted, as isIgnored() needs.
void World::forgetCollider(uint32_t id) {
    if (ignores_.empty()) return;
    std::erase_if(ignores_, [id](uint64_t k) {
        const uint32_t a = static_cast<uint32_t>(k >> 32), b = static_cast<uint32_t>(k & 0xFFFFFFFFu);
        return a == id || b == id;
    });
}

void World::addJoint(Joint2D& j) {
    if (!j.native_) j.native_ = std::make_unique<JointNative>();
    JointNative& n = *j.native_;
    n.owner = &j;
    if (n.index != kNoIndex) return;
    n.index = joints_.size();
    joints_.push_back(&j);
    jointChanged(j, true);
}

void World::removeJoint(Joint2D& j) {
    if (!j.native_) return;
    JointNative& n = *j.native_;
    destroyJointNative(n);
    if (n.pending) {
        std::erase(pendingJoints_, &j);
        n.pending = false;
    }
    swapRemove(joints_, n.index, [](Joint2D* x) -> size_t& { return x->native_->index; });
}

// `fresh` has the next build take both the automatic anchor and the automatic reference angle
// again, `freshAnchor` the anchor alone. The flags are raised before the pending test, so a
// request made while the joint is already queued still counts; a later call without them does not
// lower them.
void World::jointChanged(Joint2D& j, bool fresh, bool freshAnchor) {
    if (!j.native_ || j.native_->index == kNoIndex) return;
    JointNative& n = *j.native_;
    if (fresh) n.fresh = n.freshReference = true;
    if (freshAnchor) n.fresh = true;
    if (n.pending) return;
    n.pending = true;
    pendingJoints_.push_back(&j);
}

// For a joint whose Box2D side goes without destroyJointNative(): the pointer is dropped, not
// destroyed. The rebuild is queued without fresh flags, so the joint returns with the anchor and
// angle it had.
void World::jointLost(JointNative& jn) {
    jn.joint = nullptr;
    if (jn.owner && jn.index != kNoIndex) jointChanged(*jn.owner, false);
}

void World::addEffector(Effector2D& e) {
    if (e.index_ != kNoIndex) return;
    e.index_ = effectors_.size();
    effectors_.push_back(&e);
}

void World::removeEffector(Effector2D& e) {
    swapRemove(effectors_, e.index_, [](Effector2D* x) -> size_t& { return x->index_; });
}

void World::addConstantForce(ConstantForce2D& f) {
    if (f.index_ != kNoIndex) return;
    f.index_ = constantForces_.size();
    constantForces_.push_back(&f);
}

void World::removeConstantForce(ConstantForce2D& f) {
    swapRemove(constantForces_, f.index_, [](ConstantForce2D* x) -> size_t& { return x->index_; });
}

// ---------------------------------------------------------------------------------------------
// Bodies

bool World::layerSimulated(int layer) const { return layer >= 0 && layer < 32 && ((module_.simulationLayers() >> layer) & 1u); }

bool World::layersMeet(int a, int b) const { return module_.layerCollisionMatrix().collides(a, b); }

// Makes the Box2D body from the component's settings and its transform's present pose. Does
// nothing when there is one already.
void World::createBody(RigidBody2D& rb) {
    BodyNative& n = *rb.native_;
    if (n.body) return;
    Transform& t = rb.transform();
    b2BodyDef d;
    d.type = toB2Type(rb.type_);
    d.position = toB2(t.position());
    d.angle = toRad(t.rotation());
    d.linearVelocity = toB2(rb.velocity_);
    d.angularVelocity = toRad(rb.angularVelocity_);
    d.linearDamping = std::max(0.f, rb.drag_);
    d.angularDamping = std::max(0.f, rb.angularDrag_);
    d.gravityScale = rb.gravityScale_;
    d.bullet = rb.bullet_;
    d.allowSleep = rb.allowSleep_;
    d.fixedRotation = rb.freezeRotation();
    d.enabled = rb.simulated_ && layerSimulated(rb.gameObject().layer());
    // The Box2D body carries the address of its record, so the record must stay in place for as
    // long as the body lives.
    d.userData.pointer = reinterpret_cast<uintptr_t>(&n);
    n.body = world_->CreateBody(&d);
    // The pose just read is stamped as seen; otherwise syncTransforms() would take it for a move
    // by game code and set it again.
    n.poseVersion = t.poseVersion();
    n.scaleVersion = t.scaleVersion();
    n.depth = depthOf(t);
    n.restoreLinear = n.restoreAngular = n.snapPosition = n.snapAngle = false;
    depthDirty_ = true;
    if (rb.pendingForce_.sqrMagnitude() > 0.f) n.body->ApplyForceToCenter(toB2(rb.pendingForce_), true);
    if (rb.pendingImpulse_.sqrMagnitude() > 0.f) n.body->ApplyLinearImpulseToCenter(toB2(rb.pendingImpulse_), true);
    if (rb.pendingTorque_ != 0.f) n.body->ApplyTorque(rb.pendingTorque_, true);
    if (rb.pendingAngularImpulse_ != 0.f) n.body->ApplyAngularImpulse(rb.pendingAngularImpulse_, true);
    rb.pendingForce_ = rb.pendingImpulse_ = Vec2{};
    rb.pendingTorque_ = rb.pendingAngularImpulse_ = 0.f;
    applyConstraints(rb);
    markMassDirty(rb);
    // Colliders on this object and below may have been built as scenery or on a body further up.
    // Rebuilding them lets findBodyFor() choose again, and joints that were waiting for this body
    // get another try.
    markSubtreeColliders(rb.gameObject());
    markJointsOf(rb);
}

void World::destroyBody(RigidBody2D& rb) {
    BodyNative& n = *rb.native_;
    if (!n.body) return;
    // Colliders leave first (so their contacts end through the listener), then look for
    // another body above them or become scenery.
    std::vector<Collider2D*>& attached = detachScratch_;
    // Works on a copy, because clearFixtures() erases the collider from n.colliders as it goes.
    attached.assign(n.colliders.begin(), n.colliders.end());
    for (Collider2D* c : attached) {
        clearFixtures(*c->native_);
        colliderChanged(*c);
    }
    n.colliders.clear();
    // Destroyed explicitly before the body: DestroyBody() would otherwise take it along and report
    // it to the destruction listener like a component's joint.
    if (n.freezeJoint) {
        world_->DestroyJoint(n.freezeJoint);
        n.freezeJoint = nullptr;
        n.freezeKind = Constraints2D::None;
    }
    // The velocities are kept in the component, so a body made again later by createBody() carries
    // on with them.
    rb.velocity_ = fromB2(n.body->GetLinearVelocity());
    rb.angularVelocity_ = toDeg(n.body->GetAngularVelocity());
    // Joints on it are said goodbye to through the destruction listener.
    b2Body* b = n.body;
    // Cleared before DestroyBody(), so code reached through the listener finds no body here
    // instead of one being destroyed.
    n.body = nullptr;
    world_->DestroyBody(b);
}

void World::markSubtreeColliders(GameObject& go) {
    go.GetComponentsInChildren<Collider2D>(subtreeScratch_, false);
    for (Collider2D* c : subtreeScratch_) colliderChanged(*c);
}

// Queues the joints attached or connected to this body that have no Box2D joint yet. Those already
// built are left alone, and no fresh flag is raised.
void World::markJointsOf(RigidBody2D& rb) {
    for (Joint2D* j : joints_) {
        if (j->native_->joint) continue;
        if (j->connected_.get() == &rb || j->attachedRigidbody() == &rb) jointChanged(*j, false);
    }
}

// Starts from the mass Box2D derives from the fixtures, then replaces mass, centre or both as the
// component asks. Bodies that are not dynamic are left as they are. With automatic mass and no
// custom centre, Box2D's own result stands.
void World::applyMass(RigidBody2D& rb) {
    if (!rb.native_ || !rb.native_->body) return;
    BodyNative& n = *rb.native_;
    n.massDirty = false;
    b2Body* b = n.body;
    if (b->GetType() != b2_dynamicBody) return;
    b->ResetMassData();
    if (rb.useAutoMass_ && !rb.customCenter_) return;
    b2MassData md;
    b->GetMassData(&md);
    const float m0 = md.mass;
    const b2Vec2 c0 = md.center;
    // Box2D gives the inertia about the body's origin; taking off mass times squared distance
    // leaves that about the centre of mass. With mass 2, centre (1, 0) and inertia 3, that is 3 -
    // 2 = 1.
    const float ic0 = md.I - m0 * b2Dot(c0, c0);
    const float m = rb.useAutoMass_ ? (m0 > 0.f ? m0 : 1.f) : rb.mass_;
    const b2Vec2 c = rb.customCenter_ ? toB2(*rb.customCenter_) : c0;
    // The inertia grows in proportion to the mass. In the example above, a set mass of 6 gives 1 *
    // (6 / 2) = 3. Without usable inertia from fixtures it falls back to that of a unit square, so
    // a mass of 3 gets 0.5.
    const float ic = (m0 > 0.f && ic0 > 1e-12f) ? ic0 * (m / m0) : m / 6.f;
    b2MassData out;
    out.mass = m;
    out.center = c;
    // Moved back to the body's origin, where SetMassData() expects it. The example ends at 3 + 6 *
    // 1 = 9 with its centre still at (1, 0); with a custom centre, the new distance is used.
    out.I = ic + m * b2Dot(c, c);
    b->SetMassData(&out);
}

// Box2D can fix rotation by itself but not position, so frozen position axes are held by a joint
// to the ground body. The joint is replaced when the set of frozen axes changes.
void World::applyConstraints(RigidBody2D& rb) {
    if (!rb.native_ || !rb.native_->body) return;
    BodyNative& n = *rb.native_;
    b2Body* b = n.body;
    const bool fixed = rb.freezeRotation();
    if (b->IsFixedRotation() != fixed) {
        b->SetFixedRotation(fixed);
        applyMass(rb);  // Box2D resets the mass data here
    }
    Constraints2D pos = rb.constraints_ & Constraints2D::FreezePosition;
    // Nothing to do when the same axes are frozen and the joint that holds them exists. A kind on
    // record without its joint falls through and is built again.
    if (pos == n.freezeKind && (pos == Constraints2D::None || n.freezeJoint)) return;
    if (n.freezeJoint) {
        world_->DestroyJoint(n.freezeJoint);
        n.freezeJoint = nullptr;
    }
    n.freezeKind = pos;
    if (pos == Constraints2D::None) return;
    const b2Vec2 at = b->GetWorldCenter();
    // Both axes frozen: a revolute joint pins the centre of mass and still lets the body turn.
    // Whether it may turn was settled by the fixed rotation above.
    if (pos == Constraints2D::FreezePosition) {
        b2RevoluteJointDef d;
        d.Initialize(ground_, b, at);
        n.freezeJoint = world_->CreateJoint(&d);
    } else {
        // A wheel joint without a spring: free along its axis, held across it, free to turn.
        b2WheelJointDef d;
        // The axis given is the one left free: freezing X passes (0, 1), so the body slides along
        // y and is held in x.
        d.Initialize(ground_, b, at, pos == Constraints2D::FreezePositionX ? b2Vec2(0.f, 1.f) : b2Vec2(1.f, 0.f));
        d.stiffness = 0.f;
        d.damping = 0.f;
        n.freezeJoint = world_->CreateJoint(&d);
    }
    b->SetAwake(true);
}

void World::applyBodyEnabled(RigidBody2D& rb) {
    if (!rb.native_ || !rb.native_->body) return;
    bool on = rb.simulated_ && layerSimulated(rb.gameObject().layer());
    if (rb.native_->body->IsEnabled() != on) rb.native_->body->SetEnabled(on);
}

void World::bodyTypeChanged(RigidBody2D& rb) {
    if (!rb.native_ || !rb.native_->body) return;
    b2Body* b = rb.native_->body;
    b2BodyType t = toB2Type(rb.type_);
    if (b->GetType() == t) return;
    b->SetType(t);
    ++colliderEpoch_;  // its triggers may have become scenery, or stopped being it
    // The saved velocities belong to a kinematic move under the old type; giving them back at the
    // next step would overwrite the motion of the new one.
    rb.native_->restoreLinear = rb.native_->restoreAngular = false;
    // SetType() recomputes the mass from the fixtures, so a set mass or centre has to be put in
    // again.
    applyMass(rb);
    b->SetAwake(true);
}

// ---------------------------------------------------------------------------------------------
// Colliders

RigidBody2D* World::findBodyFor(const Collider2D& c) const {
    // Starts at the collider's own object and climbs, so the nearest body wins. A body without its
    // Box2D side is passed over; once it is created, createBody() marks the colliders below it and
    // the search is repeated.
    for (const Transform* t = &c.transform(); t; t = t->parent()) {
        for (const auto& comp : t->gameObject().components())
            if (auto* rb = dynamic_cast<RigidBody2D*>(comp.get()))
                if (rb->native_ && rb->native_->index != kNoIndex && rb->native_->body) return rb;
    }
    return nullptr;
}

// Takes the collider out of the simulation, whether its fixtures sit on a body or on a carrier of
// its own. It is fine to call when there are none. The epoch moves in either case, so lists
// derived from the fixtures are made again.
void World::clearFixtures(ColliderNative& n) {
    ++colliderEpoch_;
    if (n.body) {
        RigidBody2D* rb = n.body;
        if (rb->native_ && rb->native_->body) {
            b2Body* b = rb->native_->body;
            std::vector<b2Fixture*>& fs = fixtureScratch_;
            // The record's list is emptied before the first DestroyFixture(): destroying a fixture
            // ends its contacts through the listener, and the list must not hold fixtures already
            // gone by then.
            fs.assign(n.fixtures.begin(), n.fixtures.end());
            n.fixtures.clear();
            for (b2Fixture* f : fs) b->DestroyFixture(f);
            std::erase(rb->native_->colliders, n.owner);
            if (n.childOfBody) --rb->native_->childColliders;
            markMassDirty(*rb);
        }
        n.body = nullptr;
    }
    n.childOfBody = false;
    if (n.carrier) {
        // The carrier was made for this collider alone, so destroying it takes the fixtures along
        // and they need no destruction of their own.
        b2Body* b = n.carrier;
        n.carrier = nullptr;
        n.fixtures.clear();
        world_->DestroyBody(b);
    }
    n.fixtures.clear();
}

void World::buildCollider(Collider2D& c) {
    ColliderNative& n = *c.native_;
    clearFixtures(n);  // moves the collider epoch
    GameObject& go = c.gameObject();
    Transform& t = c.transform();
    n.layer = go.layer();
    n.poseVersion = t.poseVersion();
    n.scaleVersion = t.scaleVersion();
    RigidBody2D* target = findBodyFor(c);
    // The frame is position and rotation without scale, because a Box2D body has no scale. Scale
    // therefore ends up in n.relative and goes into the shapes. With the body at (5, 0) and the
    // collider's object at (7, 0) scaled by 2, both unrotated, local point (1, 0) is world (9, 0)
    // and becomes (4, 0) on the body.
    Affine2 frame = target ? frameOf(target->transform()) : frameOf(t);
    n.relative = frame.inverse() * t.worldMatrix();
    // The collider's own material comes first, then its body's, and without either the collider's
    // own friction and bounciness count. colliderMaterialChanged() must keep the same order.
    const PhysicsMaterial2D* mat = c.material_ ? c.material_.get() : (target && target->material_ ? target->material_.get() : nullptr);
    n.material = mat;
    n.materialVersion = mat ? mat->version() : 0;
    // With a zero axis there is no area to build. The collider stays listed without body or
    // carrier, and the change of scale version seen in syncTransforms() brings it back here.
    if (FixtureBuilder::degenerate(n.relative)) {
        n.degenerate = true;
        // Objects that grow in from nothing pass through this on purpose, so it is no warning.
        if (!n.loggedDegenerate) {
            // The flag is not lowered when the scale recovers, so an object that shrinks and grows
            // repeatedly logs one line.
            n.loggedDegenerate = true;
            Log::Debug("collider on '", go.name(), "' has a degenerate scale and is left out of the simulation");
        }
        return;
    }
    n.degenerate = false;
    b2Body* host = nullptr;
    if (target) {
        host = target->native_->body;
        n.body = target;
        target->native_->colliders.push_back(&c);
        // A collider on the body's own object cannot move relative to it, so syncTransforms()
        // skips its pose; one further down can, and has to be watched.
        n.childOfBody = &target->gameObject() != &go;
        if (n.childOfBody) ++target->native_->childColliders;
        markMassDirty(*target);
    } else {
        b2BodyDef d;
        d.type = b2_staticBody;
        d.position = toB2(t.position());
        d.angle = toRad(t.rotation());
        d.enabled = layerSimulated(n.layer);
        n.carrier = world_->CreateBody(&d);
        host = n.carrier;
    }
    FixtureSettings s;
    s.density = std::max(0.f, c.density_);
    s.friction = mat ? mat->friction() : c.friction_;
    s.restitution = mat ? mat->bounciness() : c.bounciness_;
    s.sensor = c.isTrigger_;
    // Each fixture carries the address of the collider's record. This is how a contact's fixture
    // is traced back to its collider, and why the record must outlive its fixtures.
    s.userData = reinterpret_cast<uintptr_t>(&n);
    shapeScratch_.clear();
    c.buildShapes(shapeScratch_);
    FixtureBuilder::build(*host, shapeScratch_, n.relative, s, n.fixtures);
}

void World::colliderMaterialChanged(Collider2D& c) {
    if (!c.native_) return;
    ColliderNative& n = *c.native_;
    const PhysicsMaterial2D* mat = c.material_ ? c.material_.get() : (n.body && n.body->material_ ? n.body->material_.get() : nullptr);
    n.material = mat;
    n.materialVersion = mat ? mat->version() : 0;
    float friction = mat ? mat->friction() : c.friction_;
    float restitution = mat ? mat->bounciness() : c.bounciness_;
    for (b2Fixture* f : n.fixtures) {
        f->SetFriction(friction);
        f->SetRestitution(restitution);
    }
    // Contacts keep mixed values: refresh the ones this collider is in.
    b2Body* host = n.carrier ? n.carrier : (n.body && n.body->native_ ? n.body->native_->body : nullptr);
    // There is no host when the collider was left out or is not built yet; the values are then
    // read afresh by the next buildCollider().
    if (!host) return;
    // The list covers the host's contacts, including those of other colliders on the same body, so
    // each contact is checked for this collider before it is mixed again.
    for (b2ContactEdge* e = host->GetContactList(); e; e = e->next) {
        b2Contact* k = e->contact;
        if (World::colliderOf(k->GetFixtureA()) == &n || World::colliderOf(k->GetFixtureB()) == &n) {
            k->ResetFriction();
            k->ResetRestitution();
        }
    }
}

// ---------------------------------------------------------------------------------------------
// Joints

void World::destroyJointNative(JointNative& jn) {
    if (!jn.joint) return;
    b2Joint* j = jn.joint;
    jn.joint = nullptr;
    world_->DestroyJoint(j);
}

// Destroys the present Box2D joint and makes a new one if both ends are ready. The early returns
// leave the fresh flags raised, so the automatic anchor and angle are still taken when the joint
// is finally built.
void World::buildJoint(Joint2D& j) {
    JointNative& jn = *j.native_;
    destroyJointNative(jn);
    if (j.broken_) return;
    RigidBody2D* own = j.attachedRigidbody();
    if (!own || !own->native_ || !own->native_->body) return;  // waits for its body
    RigidBody2D* conn = j.connected_.get();
    if (j.connectedSet_ && !conn) return;  // its body is gone: unconnected until given another
    if (conn && (!conn->native_ || !conn->native_->body || conn->native_->index == kNoIndex)) return;
    if (conn == own) {
        Log::Warn("joint on '", j.gameObject().name(), "' is connected to its own body; left out");
        return;
    }
    b2Body* bA = own->native_->body;
    b2Body* bB = conn ? conn->native_->body : ground_;
    Transform& ot = j.transform();
    const Vec2 worldA = ot.TransformPoint(j.anchor_);
    // The automatic anchor is the joint's own anchor point expressed in the connected object's
    // space, or in world space without one. It is taken on a fresh build only; later rebuilds
    // reuse it, so the bodies are not re-pinned wherever they happen to be.
    if (jn.fresh && j.autoConnectedAnchor_) j.connectedAnchor_ = conn ? conn->transform().InverseTransformPoint(worldA) : worldA;
    const Vec2 worldB = conn ? conn->transform().TransformPoint(j.connectedAnchor_) : j.connectedAnchor_;
    detail::JointBuild b;
    b.world = world_.get();
    b.bodyA = bA;
    b.bodyB = bB;
    // The local anchors are in the bodies' rigid frames, while TransformPoint() above has already
    // applied the object's scale. This is why a change of scale makes syncTransforms() queue a
    // rebuild.
    b.localAnchorA = toB2(frameOf(own->transform()).inverse().apply(worldA));
    b.localAnchorB = toB2(conn ? frameOf(conn->transform()).inverse().apply(worldB) : worldB);
    b.worldAnchorA = toB2(worldA);
    b.worldAnchorB = toB2(worldB);
    if (jn.freshReference && j.autoReference_) {
        // The bodies' unbounded angles, moved to where their objects were put if they were.
        auto angleOf = [](b2Body* b, RigidBody2D* rb) {
            float a = b->GetAngle();
            return rb ? a + shortestTurn(a, toRad(rb->transform().rotation())) : a;
        };
        // Body angles count whole turns and transforms need not. A body at 370 degrees whose
        // object reads 10 has a shortest turn of 0 and stays at 370, so the reference does not
        // jump by a turn.
        j.referenceAngle_ = toDeg(angleOf(bB, conn) - angleOf(bA, own));
    }
    b.referenceAngle = toRad(j.referenceAngle_);
    b.collideConnected = j.enableCollision_;
    b.fresh = jn.fresh;
    j.createNative(b);
    jn.joint = b.result;
    if (jn.joint) jn.joint->GetUserData().pointer = reinterpret_cast<uintptr_t>(&jn);
    // From here on rebuilds keep the anchor and angle until jointChanged() raises the flags again.
    // The versions stored below are what syncTransforms() compares with.
    jn.fresh = jn.freshReference = false;
    jn.builtConnected = conn;
    jn.ownScaleVersion = ot.scaleVersion();
    jn.connectedScaleVersion = conn ? conn->transform().scaleVersion() : 0;
}

// ---------------------------------------------------------------------------------------------
// Settling and stepping

void World::settle() {
    // Box2D forbids making or destroying objects while it is stepping, and a call from within a
    // settle would disturb the batches being walked. The queues simply wait for the next call.
    if (settling_ || world_->IsLocked()) return;
    settling_ = true;
    // Each queue is swapped with a batch buffer, so both keep their room from step to step.
    for (int round = 0; round < 8 && hasPending(); ++round) {
        // Requests made while a batch is worked off land in the live queue. Those for a later kind
        // are handled in this same round, others in the next, up to eight rounds; what is left
        // after that stays queued.
        settleBodies_.clear();
        settleBodies_.swap(pendingBodies_);
        for (RigidBody2D* rb : settleBodies_) {
            rb->native_->pending = false;
            if (rb->native_->index != kNoIndex) createBody(*rb);
        }
        settleColliders_.clear();
        settleColliders_.swap(pendingColliders_);
        for (Collider2D* c : settleColliders_) {
            c->native_->pending = false;
            if (c->native_->index != kNoIndex) buildCollider(*c);
        }
        settleBodies_.clear();
        // The body batch is finished by now, so its buffer serves the mass queue. Masses come
        // after the colliders because the fixtures just built decide them, and an entry whose flag
        // was already lowered is skipped.
        settleBodies_.swap(massQueue_);
        for (RigidBody2D* rb : settleBodies_)
            if (rb->native_->massDirty) applyMass(*rb);
        settleJoints_.clear();
        settleJoints_.swap(pendingJoints_);
        for (Joint2D* j : settleJoints_) {
            j->native_->pending = false;
            if (j->native_->index != kNoIndex) buildJoint(*j);
        }
    }
    settling_ = false;
}

void World::syncTransforms() {
    // The records are walked rather than the components: each step reads only what it keeps.
    for (BodyNative* np : bodyNatives_) {
        BodyNative& n = *np;
        if (!n.body) continue;
        Transform& t = *n.xf;
        // This version also moves when an object gets another parent, which is why the depth is
        // counted again. The body itself needs no rebuild.
        if (t.scaleVersion() != n.scaleVersion) {
            n.scaleVersion = t.scaleVersion();
            int d = depthOf(t);
            if (d != n.depth) {
                n.depth = d;
                depthDirty_ = true;
            }
        }
        if (t.poseVersion() != n.poseVersion) {
            n.poseVersion = t.poseVersion();
            // Adds the shortest turn to the body's own angle instead of replacing it, so whole
            // turns already made are kept and joint angles do not leap.
            float angle = n.body->GetAngle();
            angle += shortestTurn(angle, toRad(t.rotation()));
            n.body->SetTransform(toB2(t.position()), angle);
            n.body->SetAwake(true);
            // The joint still holds the body to the old place and would drag it back, so it is
            // made again at the new one.
            if (n.freezeJoint) {
                world_->DestroyJoint(n.freezeJoint);
                n.freezeJoint = nullptr;
                n.freezeKind = Constraints2D::None;
                applyConstraints(*n.owner);
            }
        }
    }
    for (ColliderNative* np : colliderNatives_) {
        ColliderNative& n = *np;
        if (n.pending) continue;
        Collider2D* c = n.owner;
        Transform& t = *n.xf;
        if (t.scaleVersion() != n.scaleVersion) {
            colliderChanged(*c);  // rescaled or moved to another parent: rebuild
            continue;
        }
        // A collider on its body's own object moves with the body; scenery and colliders
        // below the body are looked at when their objects were moved.
        if ((n.carrier || n.childOfBody) && t.poseVersion() != n.poseVersion) {
            // Stamped before the comparison, so a pose is looked at once. An offset within
            // tolerance leaves n.relative as built, so small shifts add up against it: three
            // nudges of 0.000004 pass the limit at the third and cause a rebuild.
            n.poseVersion = t.poseVersion();
            if (n.carrier) {
                n.carrier->SetTransform(toB2(t.position()), toRad(t.rotation()));
            } else if (n.body) {
                Affine2 rel = frameOf(*n.body->native_->xf).inverse() * t.worldMatrix();
                if (!nearlyEqual(rel, n.relative)) colliderChanged(*c);
            }
        }
        // A material set on the collider or its body reaches the fixtures at once; one
        // edited in place is seen here.
        if (n.material && n.material->version() != n.materialVersion) colliderMaterialChanged(*c);
    }
    for (Joint2D* j : joints_) {
        JointNative& jn = *j->native_;
        if (!jn.joint || jn.pending) continue;
        RigidBody2D* conn = j->connected_.get();
        if (conn != jn.builtConnected && j->connectedSet_) {
            // buildJoint() then takes the Box2D joint away and leaves the component without one
            // until it is given another body.
            jointChanged(*j, false);  // its connected body is gone
            continue;
        }
        uint64_t own = j->transform().scaleVersion();
        uint64_t other = conn ? conn->transform().scaleVersion() : 0;
        if (own != jn.ownScaleVersion || other != jn.connectedScaleVersion) jointChanged(*j, false);
    }
}

// Puts parents before their children, which writeTransforms() depends on. The old indexes serve as
// tie-breakers during the sort, so they are renumbered only after it, together with the record
// list.
void World::sortBodiesByDepth() {
    depthDirty_ = false;
    for (RigidBody2D* rb : bodies_) rb->native_->depth = depthOf(rb->transform());
    // By depth, then by the present order (a stable sort that needs no room of its own).
    std::sort(bodies_.begin(), bodies_.end(), [](RigidBody2D* a, RigidBody2D* b) {
        return a->native_->depth != b->native_->depth ? a->native_->depth < b->native_->depth
                                                       : a->native_->index < b->native_->index;
    });
    for (size_t i = 0; i < bodies_.size(); ++i) {
        bodies_[i]->native_->index = i;
        bodyNatives_[i] = bodies_[i]->native_.get();
    }
}

// Turns queued MovePosition and MoveRotation requests into velocities that cover the distance in
// one step. A step length of zero or less is replaced by 0.02 to avoid dividing by zero.
void World::applyMoves(float dt) {
    const float h = dt > 0.f ? dt : 0.02f;
    const b2Vec2 g = world_->GetGravity();
    for (BodyNative* np : bodyNatives_) {
        BodyNative& n = *np;
        b2Body* b = n.body;
        if (!b) continue;
        // Gives a kinematic body back the velocity it had before its last move. If another move is
        // queued this waits, so the saved value stays the one from before the first move in a row.
        if (n.restoreLinear && !n.moveQueued) {
            b->SetLinearVelocity(n.savedLinear);
            n.restoreLinear = false;
        }
        if (n.restoreAngular && !n.rotQueued) {
            b->SetAngularVelocity(n.savedAngular);
            n.restoreAngular = false;
        }
        if (n.moveQueued) {
            n.moveQueued = false;
            // The speed that covers the whole distance in one step: 0.1 units in 0.02 s gives 5
            // units per second.
            b2Vec2 v = (1.f / h) * (toB2(n.moveTarget) - b->GetPosition());
            switch (b->GetType()) {
                case b2_kinematicBody:
                    if (!n.restoreLinear) n.savedLinear = b->GetLinearVelocity();
                    n.restoreLinear = true;
                    n.snapPosition = true;
                    b->SetLinearVelocity(v);
                    break;
                // Box2D adds gravity, then divides by 1 + h * damping, so both are undone in
                // advance. With h 0.02, damping 0.5 and gravity -10, a wanted (5, 0) is set as
                // (5.05, 0.2); the solver makes it (5.05, 0.2 - 0.2) / 1.01 = (5, 0).
                case b2_dynamicBody:
                    // Ahead of the solver's gravity and damping, so a free body lands on target.
                    b->SetLinearVelocity((1.f + h * b->GetLinearDamping()) * v - (h * b->GetGravityScale()) * g);
                    break;
                // A static body is not moved by velocity, so it is put on its target directly.
                default: b->SetTransform(toB2(n.moveTarget), b->GetAngle()); break;
            }
            b->SetAwake(true);
        }
        if (n.rotQueued) {
            n.rotQueued = false;
            float w = shortestTurn(b->GetAngle(), n.rotTarget) / h;
            switch (b->GetType()) {
                case b2_kinematicBody:
                    if (!n.restoreAngular) n.savedAngular = b->GetAngularVelocity();
                    n.restoreAngular = true;
                    n.snapAngle = true;
                    b->SetAngularVelocity(w);
                    break;
                case b2_dynamicBody: b->SetAngularVelocity((1.f + h * b->GetAngularDamping()) * w); break;
                default: b->SetTransform(b->GetPosition(), b->GetAngle() + shortestTurn(b->GetAngle(), n.rotTarget)); break;
            }
            b->SetAwake(true);
        }
        // The velocity the solver starts from: effectors, which come next, only add forces.
        n.preVelocity = b->GetLinearVelocity();
    }
}

// Adds constant forces, then lets each active effector act on the dynamic bodies that overlap its
// object's colliders. It has to run between applyMoves(), which sets velocities, and the solver,
// which uses up the forces.
void World::applyEffectors(float dt) {
    if (!constantForces_.empty()) {
        for (ConstantForce2D* f : constantForces_) {
            RigidBody2D* rb = f->gameObject().GetComponent<RigidBody2D>();
            if (!rb || !rb->native_ || !rb->native_->body) continue;
            if (f->force_.sqrMagnitude() > 0.f) rb->AddForce(f->force_);
            if (f->relativeForce_.sqrMagnitude() > 0.f) rb->AddRelativeForce(f->relativeForce_);
            if (f->torque_ != 0.f) rb->AddTorque(f->torque_);
        }
    }
    if (effectors_.empty()) return;
    std::vector<RigidBody2D*>& seen = effectorSeen_;
    std::vector<Collider2D*>& targets = effectorTargets_;
    // A copy: an effector may be added or removed while the forces are applied.
    effectorPass_.assign(effectors_.begin(), effectors_.end());
    for (Effector2D* e : effectorPass_) {
        if (!e->isActiveAndEnabled()) continue;
        // Without a mask of its own, the effector reaches the layers its object's layer collides
        // with.
        const uint32_t mask = e->useColliderMask_ ? e->colliderMask_ : module_.layerCollisionMatrix().row(e->gameObject().layer());
        seen.clear();
        const auto& comps = e->gameObject().components();
        // Walked by index with the size read anew, because the effector's code runs inside the
        // loop and the component list may grow meanwhile.
        for (size_t ci = 0; ci < comps.size(); ++ci) {
            Collider2D* src = asCollider(comps[ci].get());
            if (!src || !src->hasSimulation()) continue;
            RigidBody2D* own = src->attachedRigidbody();
            overlapColliderInto(*src, ContactFilter2D{mask, false}, targets);
            for (Collider2D* target : targets) {
                RigidBody2D* rb = target->attachedRigidbody();
                if (!rb || rb == own || !rb->isDynamic() || !rb->native_ || !rb->native_->body || !rb->native_->body->IsEnabled())
                    continue;
                // A body counts once per effector, even if several of its colliders overlap or the
                // effector has several colliders itself; otherwise it would be pushed once for
                // each pair.
                if (std::find(seen.begin(), seen.end(), rb) != seen.end()) continue;
                seen.push_back(rb);
                e->applyTo(*rb, *target, *src, dt);
                e->applyDrag(*rb);
            }
        }
    }
}

Collider2D* World::asCollider(Component* c) {
    if (!c) return nullptr;
    // A cast gives the same answer for every object of one class: the answer is kept by class.
    const std::type_info* type = &typeid(*c);
    for (const auto& [known, isCollider] : colliderTypes_)
        if (known == type) return isCollider ? static_cast<Collider2D*>(c) : nullptr;
    Collider2D* cast = dynamic_cast<Collider2D*>(c);
    // Once the list is full, further classes are cast each time instead of being added, so it
    // stays within the room reserved for it.
    if (colliderTypes_.size() < kColliderTypesKept) colliderTypes_.emplace_back(type, cast != nullptr);
    return cast;
}

// Copies the solved poses to the transforms and stamps the resulting versions, so the next
// syncTransforms() does not mistake them for moves by game code. It also numbers the kinematic
// bodies for the overlap search that follows.
void World::writeTransforms() {
    kinematicBodies_.clear();
    // Parents come before their children (the depth order), so a body's pose stamp can be
    // taken as soon as it is written: no later body is an ancestor that would move it again.
    for (BodyNative* np : bodyNatives_) {
        BodyNative& n = *np;
        b2Body* b = n.body;
        Transform& t = *n.xf;
        if (b) {
            if (n.snapPosition || n.snapAngle) {
                // A kinematic move ends exactly on its target.
                b2Vec2 p = n.snapPosition ? toB2(n.moveTarget) : b->GetPosition();
                // The angle is set by the shortest turn from where the solver left it, so the body
                // keeps its count of whole turns.
                float a = b->GetAngle();
                if (n.snapAngle) a += shortestTurn(a, n.rotTarget);
                n.snapPosition = n.snapAngle = false;
                b->SetTransform(p, a);
            }
            n.kinematicOrder = -1;
            if (b->GetType() == b2_kinematicBody) {
                n.kinematicOrder = static_cast<int>(kinematicBodies_.size());
                kinematicBodies_.push_back(b);
            }
            bool moving = b->IsAwake() && b->IsEnabled() && b->GetType() != b2_staticBody;
            // A resting body is written again only when a moving parent took it along.
            if (moving || t.poseVersion() != n.poseVersion) t.setWorldPoseFromSimulation(fromB2(b->GetPosition()), toDeg(b->GetAngle()));
        }
        n.poseVersion = t.poseVersion();
        // Colliders below the body, moved along with it, were not moved by game code.
        if (n.childColliders > 0)
            for (Collider2D* c : n.colliders) {
                ColliderNative& cn = *c->native_;
                if (cn.childOfBody && !cn.pending) cn.poseVersion = cn.xf->poseVersion();
            }
    }
}

// Needs the list and numbering of kinematic bodies just made by writeTransforms(), and has to hand
// over its pairs before the tracker dispatches.
void World::updateManualOverlaps() {
    // Box2D makes no contacts between two bodies that are not dynamic; triggers still report
    // those overlaps, found here once per step.
    std::vector<std::pair<Collider2D*, Collider2D*>>& pairs = manualPairs_;
    pairs.clear();
    // Whether any trigger sits on scenery or a kinematic body changes only with the colliders
    // or a body's type, both of which move the collider epoch.
    if (sceneryTriggersEpoch_ != colliderEpoch_) {
        sceneryTriggersEpoch_ = colliderEpoch_;
        sceneryTriggers_ = false;
        for (Collider2D* c : colliders_) {
            const ColliderNative& n = *c->native_;
            if (!c->isTrigger_ || n.fixtures.empty()) continue;
            if (n.carrier || (n.body && n.body->native_->body && n.body->native_->body->GetType() != b2_dynamicBody)) {
                sceneryTriggers_ = true;
                break;
            }
        }
    }
    kinematicOverlaps_.find(*world_, kinematicBodies_, sceneryTriggers_, colliderNatives_, colliderEpoch_, *contacts_, pairs);
    contacts_->setManualOverlaps(pairs);
}

// Finds overloaded joints first and breaks them afterwards, because the callbacks may destroy
// joints or change joints_. The references taken in between show whether a joint is still there.
void World::checkJointBreaks(float dt) {
    if (joints_.empty()) return;
    const float invDt = dt > 0.f ? 1.f / dt : 0.f;
    // The list of a step's broken joints keeps its room.
    BorrowedList<std::vector<Ref<Joint2D>>> broke(jointBreakScratch_);
    for (Joint2D* j : joints_) {
        JointNative& jn = *j->native_;
        jn.invDt = invDt;
        if (!jn.joint) continue;
        const float bf = j->breakForce_, bt = j->breakTorque_;
        // Two infinite limits cannot be exceeded, so the reaction need not be computed.
        if (std::isinf(bf) && std::isinf(bt)) continue;
        float force = jn.joint->GetReactionForce(invDt).Length();
        float torque = std::fabs(jn.joint->GetReactionTorque(invDt));
        // A limit of zero or less breaks the joint at its first check, even without load. With a
        // step length of zero the reactions come out as zero, so only such limits break then.
        if (bf <= 0.f || bt <= 0.f || force > bf || torque > bt) broke->emplace_back(j);
    }
    Engine& eng = engine();
    for (const Ref<Joint2D>& r : *broke) {
        Joint2D* j = r.get();
        // A handler of a joint broken earlier in this loop may have destroyed this one or taken
        // its Box2D joint away.
        if (!j || j->isDestroying() || !j->native_->joint) continue;
        // The joint is gone from Box2D and marked broken before the handlers run, so a rebuild
        // queued by one of them stops at the broken_ test in buildJoint().
        destroyJointNative(*j->native_);
        j->broken_ = true;
        GameObject& go = j->gameObject();
        {
            // The handlers' list keeps its room too.
            BorrowedList<std::vector<Ref<Component>>> comps(jointBreakHandlers_);
            for (const auto& c : go.components())
                if (c->handledCallbacks() & callbacks::JointBreak) comps->emplace_back(c.get());
            for (const Ref<Component>& rc : *comps) {
                Component* c = rc.get();
                if (!c || c->isDestroying()) continue;
                eng.guarded(c, "OnJointBreak2D", [c, j] { c->OnJointBreak2D(j); });
                if (!r.get()) break;
            }
        }
        // Looked up again because a handler may have destroyed the joint; its break action then no
        // longer applies.
        j = r.get();
        if (!j || j->isDestroying()) continue;
        switch (j->breakAction_) {
            case JointBreakAction2D::Disable: j->setEnabled(false); break;
            case JointBreakAction2D::Destroy: eng.destroy(j); break;
            case JointBreakAction2D::Keep: break;
        }
    }
}

void World::topUpPools() {
    if (world_) reserve_.topUp(*world_);
}

// Advances the simulation by dt. The order matters: changes must be built before the solver runs,
// poses written before overlaps are searched, and callbacks left to the end, when Box2D is no
// longer stepping.
void World::step(float dt) {
    using clock = std::chrono::steady_clock;
    const auto begin = clock::now();
    lastDt_ = dt;
    settle();
    syncTransforms();
    // A second time, because syncTransforms() queues colliders and joints whose scale, parent or
    // offset changed; they must be rebuilt before this step is solved.
    settle();
    // After both settles, since making a body also marks the order as stale, and before the loops
    // that walk the records.
    if (depthDirty_) sortBodiesByDepth();
    applyMoves(dt);
    applyEffectors(dt);
    const auto solveBegin = clock::now();
    // Iteration counts below one are raised to one, so the solver works on contacts and joints at
    // least once.
    world_->Step(dt, std::max(1, module_.velocityIterations()), std::max(1, module_.positionIterations()));
    const auto solveEnd = clock::now();
    writeTransforms();
    updateManualOverlaps();
    contacts_->dispatch();
    checkJointBreaks(dt);
    Physics2DModule::StepTimes& t = module_.stepTimes_;
    t.solverSeconds += std::chrono::duration<double>(solveEnd - solveBegin).count();
    t.totalSeconds += std::chrono::duration<double>(clock::now() - begin).count();
    ++t.steps;
}

// ---------------------------------------------------------------------------------------------
// Settings

void World::setGravity(Vec2 g) { world_->SetGravity(toB2(g)); }

// Colliders are refiltered so that contacts follow the new layer's rules. Scenery is switched
// through its carrier, while colliders on a body are switched with the body, which follows the
// layer of its own object.
void World::onLayerChanged(GameObject& go) {
    go.GetComponents<Collider2D>(subtreeScratch_);
    for (Collider2D* c : subtreeScratch_) {
        if (!c->native_ || c->native_->index == kNoIndex) continue;
        ColliderNative& n = *c->native_;
        n.layer = go.layer();
        for (b2Fixture* f : n.fixtures) f->Refilter();
        if (n.carrier) n.carrier->SetEnabled(layerSimulated(n.layer));
    }
    if (RigidBody2D* rb = go.GetComponent<RigidBody2D>()) applyBodyEnabled(*rb);
}

void World::refilterAll() {
    for (Collider2D* c : colliders_)
        for (b2Fixture* f : c->native_->fixtures) f->Refilter();
}

void World::applySimulationLayers() {
    for (RigidBody2D* rb : bodies_) applyBodyEnabled(*rb);
    for (Collider2D* c : colliders_)
        if (c->native_->carrier) c->native_->carrier->SetEnabled(layerSimulated(c->native_->layer));
}

// Keeps ignores_ sorted by inserting at the position found, which the binary search in isIgnored()
// depends on. A pair already in the wanted state returns early; otherwise the fixtures of both
// colliders are refiltered so the change reaches contacts that already exist.
void World::setIgnore(const Collider2D* a, const Collider2D* b, bool ignore) {
    if (!a || !b || a == b) return;
    uint64_t k = ContactTracker::key(a->colliderId(), b->colliderId());
    auto at = std::lower_bound(ignores_.begin(), ignores_.end(), k);
    const bool listed = at != ignores_.end() && *at == k;
    if (ignore == listed) return;
    if (ignore) ignores_.insert(at, k);
    else ignores_.erase(at);
    for (const Collider2D* c : {a, b})
        if (c->native_)
            for (b2Fixture* f : c->native_->fixtures) f->Refilter();
}

bool World::isIgnored(uint32_t a, uint32_t b) const {
    return std::binary_search(ignores_.begin(), ignores_.end(), ContactTracker::key(a, b));
}

}  // namespace eng::physics
