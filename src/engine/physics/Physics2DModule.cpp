/*
 * Puts the physics module into an engine and stands between callers and the physics world. Calls
 * check or clamp their arguments here, then go to the one World the module owns, which does the
 * casting, overlap tests and stepping. Settings are kept in the module and pushed to the world
 * when they change, so the two must be updated together. The engine drives the module through the
 * hooks at the end, where the fixed step arrives at Simulate.
 */
#include "engine/physics/Physics2DModule.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/object/ContactHandlerEpoch.h"
#include "engine/physics/AreaEffector2D.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/ConstantForce2D.h"
#include "engine/physics/DistanceJoint2D.h"
#include "engine/physics/EdgeCollider2D.h"
#include "engine/physics/FixedJoint2D.h"
#include "engine/physics/HingeJoint2D.h"
#include "engine/physics/PointEffector2D.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/physics/RigidBody2D.h"
#include "engine/physics/SpringJoint2D.h"
#include "engine/physics/internal/B2Convert.h"
#include "engine/physics/internal/ContactTracker.h"
#include "engine/physics/internal/World.h"

namespace eng {

namespace {
// Per-engine marker: the missing physics module has been reported.
struct MissingPhysicsReported {};
}  // namespace

namespace physics {

// Returns null when no physics module is installed, so callers have to check. The marker is stored
// as a service of the engine, which limits the error to one report per engine rather than one per
// process.
World* World::find(Engine& engine) {
    if (auto* m = engine.module<Physics2DModule>()) return &m->world();
    if (!engine.service<MissingPhysicsReported>()) {
        engine.setService(std::make_shared<MissingPhysicsReported>());
        Log::Error("physics components are used but no physics module is installed (eng::physics::install)");
    }
    return nullptr;
}

Physics2DModule& install(Engine& engine) {
    // Returning early also keeps the component types below from being registered a second time.
    if (auto* m = engine.module<Physics2DModule>()) return *m;
    // Contact records keep who hears them until this moves.
    if (!engine.service<ContactHandlerEpoch>()) engine.setService(std::make_shared<ContactHandlerEpoch>());
    auto* m = engine.addModule(std::make_unique<Physics2DModule>(engine));
    auto& types = engine.componentTypes();
    types.registerType<RigidBody2D>("RigidBody2D");
    types.registerType<BoxCollider2D>("BoxCollider2D");
    types.registerType<CircleCollider2D>("CircleCollider2D");
    types.registerType<PolygonCollider2D>("PolygonCollider2D");
    types.registerType<EdgeCollider2D>("EdgeCollider2D");
    types.registerType<HingeJoint2D>("HingeJoint2D");
    types.registerType<FixedJoint2D>("FixedJoint2D");
    types.registerType<SpringJoint2D>("SpringJoint2D");
    types.registerType<DistanceJoint2D>("DistanceJoint2D");
    types.registerType<PointEffector2D>("PointEffector2D");
    types.registerType<AreaEffector2D>("AreaEffector2D");
    types.registerType<ConstantForce2D>("ConstantForce2D");
    return *m;
}

}  // namespace physics

// The world receives a module that is still being constructed. Members declared before world_,
// such as the gravity and the collision matrix, are already initialised by then, but stepTimes_
// and overlapScratch_ are not, so the World constructor must not touch those two. Moving world_ in
// the header changes this.
Physics2DModule::Physics2DModule(Engine& engine) : engine_(engine), world_(std::make_unique<physics::World>(*this)) {
    overlapScratch_.reserve(physics::World::kScratchReserved);
}

// Defined here because the header only forward-declares World, and unique_ptr needs the complete
// type to delete it.
Physics2DModule::~Physics2DModule() = default;

// A NaN or infinite component rejects the whole vector and the previous gravity stays in force.
void Physics2DModule::setGravity(Vec2 g) {
    if (!g.isFinite()) {
        Log::Warn("non-finite gravity ignored");
        return;
    }
    gravity_ = g;
    world_->setGravity(g);
}

// Zero and negative counts become 1, so setting -3 stores 1.
void Physics2DModule::setVelocityIterations(int n) { velocityIterations_ = n < 1 ? 1 : n; }
void Physics2DModule::setPositionIterations(int n) { positionIterations_ = n < 1 ? 1 : n; }

void Physics2DModule::setSimulationLayers(uint32_t mask) {
    if (mask == simulationLayers_) return;
    simulationLayers_ = mask;
    world_->applySimulationLayers();
}

void Physics2DModule::setLayerCollisionMatrix(const LayerCollisionMatrix& m) {
    // Refiltering goes over the whole world, so setting an equal matrix stops here.
    if (m == matrix_) return;
    matrix_ = m;
    world_->refilterAll();
}

void Physics2DModule::IgnoreLayerCollision(int a, int b, bool ignore) {
    if (a < 0 || a > 31 || b < 0 || b > 31) {
        Log::Warn("IgnoreLayerCollision: layers ", a, " and ", b, " must be in 0..31");
        return;
    }
    // The matrix stores "collides", the opposite of "ignore". Ignoring a pair that collides
    // compares true with false and goes on; repeating the call compares false with false and
    // returns without refiltering.
    if (matrix_.collides(a, b) == !ignore) return;
    matrix_.set(a, b, !ignore);
    world_->refilterAll();
}

void Physics2DModule::collectBodies(std::vector<RigidBody2D*>& out) const {
    const std::vector<RigidBody2D*>& bodies = world_->bodies();
    // Grown by doubling, so a caller that keeps its buffer stops allocating.
    if (out.capacity() < bodies.size()) out.reserve(std::max(bodies.size(), 2 * out.capacity()));
    // The vector is large enough by now, so this copy does not allocate. With a capacity of 100
    // and 101 bodies, the line above reserved 200.
    out.assign(bodies.begin(), bodies.end());
}

void Physics2DModule::IgnoreCollision(const Collider2D* a, const Collider2D* b, bool ignore) { world_->setIgnore(a, b, ignore); }

bool Physics2DModule::GetIgnoreCollision(const Collider2D* a, const Collider2D* b) const {
    // The ignored pair is looked up by collider ids; a null on either side reads as not ignored.
    return a && b && world_->isIgnored(a->colliderId(), b->colliderId());
}

RaycastHit2D Physics2DModule::Raycast(Vec2 origin, Vec2 direction, float distance, const RayFilter& filter) {
    // The direction only gives the heading and its length is dropped: from (0, 0) toward (0, 5)
    // with distance 3 the cast ends at (0, 3).
    Vec2 d = direction.normalized();
    // Keeps the end point finite. The facade's default of 1e30, infinity and NaN all become 1e6,
    // while a finite negative distance turns into 0 on the next line.
    if (!std::isfinite(distance) || distance > 1e6f) distance = 1e6f;
    return world_->raycast(origin, origin + d * std::max(0.f, distance), filter);
}

std::vector<RaycastHit2D> Physics2DModule::RaycastAll(Vec2 origin, Vec2 direction, float distance, const RayFilter& filter) {
    Vec2 d = direction.normalized();
    // Same limits as in Raycast, so both cover the same segment for the same arguments.
    if (!std::isfinite(distance) || distance > 1e6f) distance = 1e6f;
    return world_->raycastAll(origin, origin + d * std::max(0.f, distance), filter);
}

RaycastHit2D Physics2DModule::Linecast(Vec2 start, Vec2 end, const RayFilter& filter) { return world_->raycast(start, end, filter); }

std::vector<RaycastHit2D> Physics2DModule::LinecastAll(Vec2 start, Vec2 end, const RayFilter& filter) {
    return world_->raycastAll(start, end, filter);
}

void Physics2DModule::LinecastAll(Vec2 start, Vec2 end, const RayFilter& filter, std::vector<RaycastHit2D>& out) {
    world_->raycastAllInto(start, end, filter, out);
}

std::vector<Collider2D*> Physics2DModule::OverlapPointAll(Vec2 point, const ContactFilter2D& filter) {
    return world_->overlapPoint(point, filter);
}

std::vector<Collider2D*> Physics2DModule::OverlapCircleAll(Vec2 center, float radius, const ContactFilter2D& filter) {
    // Written as a negated comparison so that a NaN radius also gives an empty result.
    if (!center.isFinite() || !(radius >= 0.f)) return {};
    b2CircleShape c;
    c.m_p.SetZero();
    // A radius of 0 is allowed and is tested as a tiny circle.
    c.m_radius = std::max(radius, 1e-4f);
    b2Transform xf;
    xf.Set(physics::detail::toB2(center), 0.f);
    return world_->overlapShape(c, xf, filter, nullptr);
}

std::vector<Collider2D*> Physics2DModule::OverlapBoxAll(Vec2 center, Vec2 size, float angle, const ContactFilter2D& filter) {
    // A negative size counts by its absolute value; a NaN or nearly flat one gives an empty result
    // before Box2D is handed a degenerate box.
    if (!center.isFinite() || !(std::fabs(size.x) > 1e-4f) || !(std::fabs(size.y) > 1e-4f)) return {};
    b2PolygonShape p;
    // SetAsBox takes half extents: a size of (-2, 4) becomes 1 by 2.
    p.SetAsBox(std::fabs(size.x) * 0.5f, std::fabs(size.y) * 0.5f);
    b2Transform xf;
    xf.Set(physics::detail::toB2(center), physics::detail::toRad(angle));
    return world_->overlapShape(p, xf, filter, nullptr);
}

std::vector<Collider2D*> Physics2DModule::OverlapCollider(const Collider2D* collider, const ContactFilter2D& filter) {
    return collider ? world_->overlapCollider(*collider, filter) : std::vector<Collider2D*>{};
}

int Physics2DModule::OverlapCollider(const Collider2D* collider, const ContactFilter2D& filter,
                                     std::span<Collider2D*> results) {
    if (!collider) return 0;
    world_->overlapColliderInto(*collider, filter, overlapScratch_);
    // Extra hits are dropped: five found with room for three copies three and returns 3. A result
    // equal to the span's length may therefore be incomplete. The scratch is shared by all calls
    // on this module, so two threads must not run this at once.
    const size_t n = std::min(overlapScratch_.size(), results.size());
    std::copy_n(overlapScratch_.begin(), n, results.begin());
    return static_cast<int>(n);
}

ColliderDistance2D Physics2DModule::Distance(const Collider2D* a, const Collider2D* b) {
    // With a null collider the result keeps isValid false, which tells it apart from a real
    // distance of 0.
    return a && b ? world_->distance(*a, *b) : ColliderDistance2D{};
}

Vec2 Physics2DModule::ClosestPoint(Vec2 point, const Collider2D* collider) {
    return collider ? world_->closestPoint(point, *collider) : point;
}

void Physics2DModule::SyncTransforms() {
    // The poses are moved on a settled world, and the world is settled again before the caller can
    // query it.
    world_->settle();
    world_->syncTransforms();
    world_->settle();
}

void Physics2DModule::Simulate(float dt) {
    // The negated test catches NaN along with zero and negative steps. autoSimulation_ is not
    // consulted, so a caller that switched it off can still step by hand.
    if (!(dt > 0.f) || !std::isfinite(dt)) return;
    world_->step(dt);
}

size_t Physics2DModule::contactEventsLastStep() const { return world_ ? world_->contacts().eventsLastDispatch() : 0; }

PhysicsDebugView Physics2DModule::debugView() { return world_->debugView(); }

void Physics2DModule::onBeforeFixedStep() { world_->topUpPools(); }

void Physics2DModule::onPhysicsStep(float dt) {
    if (autoSimulation_) Simulate(dt);
}

// Only the world is reset; gravity, the masks and the collision matrix stay as they were for the
// next scene.
void Physics2DModule::onSceneUnloading() { world_->reset(); }

void Physics2DModule::onObjectDestroyed(GameObject&) {}

void Physics2DModule::onLayerChanged(GameObject& go) { world_->onLayerChanged(go); }

}  // namespace eng
