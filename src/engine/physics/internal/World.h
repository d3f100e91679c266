#pragma once
// Inside the physics wrapper only: one scene's Box2D world and the bookkeeping that ties
// its bodies, fixtures and joints to the components.
#include <box2d/box2d.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <typeinfo>
#include <utility>
#include <vector>

#include "engine/object/Ref.h"
#include "engine/physics/ColliderShape.h"
#include "engine/physics/PhysicsDebugView.h"
#include "engine/physics/PhysicsQueries.h"
#include "engine/physics/internal/Box2DReserve.h"
#include "engine/physics/internal/KinematicOverlaps.h"
#include "engine/physics/internal/Natives.h"

namespace eng {
class Engine;
class GameObject;
class Physics2DModule;
class Effector2D;
class Component;
class ConstantForce2D;
}  // namespace eng

namespace eng::physics {

class ContactTracker;

class World {
public:
    // Room made at once for the lists a match fills (see the constructor).
    static constexpr size_t kBodiesReserved = 512;
    static constexpr size_t kCollidersReserved = 2048;
    static constexpr size_t kScratchReserved = 256;

    explicit World(Physics2DModule& module);
    // The world of the engine's physics module; null (logged once per engine) without one.
    static World* find(Engine& engine);
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    Physics2DModule& module() const { return module_; }
    Engine& engine() const;
    b2World& b2() const { return *world_; }
    b2Body* ground() const { return ground_; }
    // Grows Box2D's pools ahead of the next step (between steps only).
    void topUpPools();
    ContactTracker& contacts() const { return *contacts_; }

    // Registration by the components (OnEnable / OnDisable) and their changes.
    void addBody(RigidBody2D& rb);
    void removeBody(RigidBody2D& rb);
    void addCollider(Collider2D& c);
    void removeCollider(Collider2D& c);
    void colliderChanged(Collider2D& c);
    void colliderMaterialChanged(Collider2D& c);
    void addJoint(Joint2D& j);
    void removeJoint(Joint2D& j);
    // fresh: re-take every automatic value; freshAnchor: only the anchor and distance ones.
    void jointChanged(Joint2D& j, bool fresh, bool freshAnchor = false);
    void jointLost(detail::JointNative& jn);  // its Box2D joint went with a body
    void addEffector(Effector2D& e);
    void removeEffector(Effector2D& e);
    void addConstantForce(ConstantForce2D& f);
    void removeConstantForce(ConstantForce2D& f);
    void forgetCollider(uint32_t id);

    // Body settings reaching Box2D.
    void applyMass(RigidBody2D& rb);
    void applyConstraints(RigidBody2D& rb);
    void applyBodyEnabled(RigidBody2D& rb);
    void bodyTypeChanged(RigidBody2D& rb);

    // The bodies in the world (enabled and built), in registration order.
    const std::vector<RigidBody2D*>& bodies() const { return bodies_; }

    // Builds everything that waits (cheap when nothing does).
    void settle();
    bool hasPending() const {
        return !pendingBodies_.empty() || !pendingColliders_.empty() || !pendingJoints_.empty() || !massQueue_.empty();
    }
    // Moves bodies and scenery to where game code put their objects; rebuilds rescaled ones.
    void syncTransforms();
    void step(float dt);
    // A fresh Box2D world for a new scene; surviving components are rebuilt into it.
    void reset();

    void setGravity(Vec2 g);
    void onLayerChanged(GameObject& go);
    void refilterAll();
    void applySimulationLayers();
    void setIgnore(const Collider2D* a, const Collider2D* b, bool ignore);
    bool isIgnored(uint32_t a, uint32_t b) const;
    bool hasIgnores() const { return !ignores_.empty(); }
    bool layersMeet(int a, int b) const;

    // Queries.
    RaycastHit2D raycast(Vec2 a, Vec2 b, const RayFilter& f);
    std::vector<RaycastHit2D> raycastAll(Vec2 a, Vec2 b, const RayFilter& f);
    // The same into `out` (cleared first), keeping its buffer.
    void raycastAllInto(Vec2 a, Vec2 b, const RayFilter& f, std::vector<RaycastHit2D>& out);
    std::vector<Collider2D*> overlapShape(const b2Shape& shape, const b2Transform& xf, const ContactFilter2D& f,
                                          const Collider2D* exclude);
    std::vector<Collider2D*> overlapPoint(Vec2 p, const ContactFilter2D& f);
    std::vector<Collider2D*> overlapCollider(const Collider2D& c, const ContactFilter2D& f);
    // The same into a buffer the caller keeps (cleared first), so a step allocates nothing.
    void overlapColliderInto(const Collider2D& c, const ContactFilter2D& f, std::vector<Collider2D*>& out);
    ColliderDistance2D distance(const Collider2D& a, const Collider2D& b);
    Vec2 closestPoint(Vec2 p, const Collider2D& c);
    bool colliderContains(const Collider2D& c, Vec2 p);

    PhysicsDebugView debugView();

    static detail::ColliderNative* colliderOf(const b2Fixture* f) {
        return reinterpret_cast<detail::ColliderNative*>(const_cast<b2Fixture*>(f)->GetUserData().pointer);
    }
    static const detail::ColliderNative* nativeOf(const Collider2D& c);
    static const detail::BodyNative* nativeOf(const RigidBody2D& rb);
    uint32_t nextColliderId() { return ++lastColliderId_; }
    static detail::BodyNative* bodyOf(const b2Body* b) {
        return reinterpret_cast<detail::BodyNative*>(const_cast<b2Body*>(b)->GetUserData().pointer);
    }
    static detail::JointNative* jointOf(const b2Joint* j) {
        return reinterpret_cast<detail::JointNative*>(const_cast<b2Joint*>(j)->GetUserData().pointer);
    }

private:
    void createWorld();
    void teardownAll();
    void createBody(RigidBody2D& rb);
    void destroyBody(RigidBody2D& rb);
    void buildCollider(Collider2D& c);
    void clearFixtures(detail::ColliderNative& n);
    void buildJoint(Joint2D& j);
    void destroyJointNative(detail::JointNative& jn);
    RigidBody2D* findBodyFor(const Collider2D& c) const;
    void markSubtreeColliders(GameObject& go);
    void markMassDirty(RigidBody2D& rb);
    void markJointsOf(RigidBody2D& rb);
    void sortBodiesByDepth();
    void applyMoves(float dt);
    void applyEffectors(float dt);
    // The component as a collider, or null (a dynamic_cast, answered from colliderTypes_).
    Collider2D* asCollider(Component* c);
    // Ends kinematic moves on their targets, writes the bodies' poses to their transforms and
    // lists the kinematic bodies for the trigger overlaps.
    void writeTransforms();
    void updateManualOverlaps();
    // Appends what overlaps the shape to out, skipping what out holds already.
    void overlapShapeInto(const b2Shape& shape, const b2Transform& xf, const ContactFilter2D& f, const Collider2D* exclude,
                          std::vector<Collider2D*>& out);
    // The colliders the filter lets through that hold `p`, in the order found; the list is kept
    // for the next cast, so it holds until then.
    const std::vector<const detail::ColliderNative*>& collidersHolding(b2Vec2 p, const RayFilter& f);
    void checkJointBreaks(float dt);
    bool layerSimulated(int layer) const;

    Physics2DModule& module_;
    std::unique_ptr<ContactTracker> contacts_;
    std::unique_ptr<b2World> world_;
    Box2DReserve reserve_;
    b2Body* ground_ = nullptr;

    std::vector<RigidBody2D*> bodies_;
    std::vector<Collider2D*> colliders_;
    // Their records, index for index, for the passes of every step.
    std::vector<detail::BodyNative*> bodyNatives_;
    std::vector<detail::ColliderNative*> colliderNatives_;
    std::vector<Joint2D*> joints_;
    std::vector<Effector2D*> effectors_;
    std::vector<ConstantForce2D*> constantForces_;
    std::vector<RigidBody2D*> pendingBodies_;
    std::vector<Collider2D*> pendingColliders_;
    std::vector<Joint2D*> pendingJoints_;
    std::vector<RigidBody2D*> massQueue_;
    // Pairs told to ignore each other, by their pair key, sorted (room made at once).
    std::vector<uint64_t> ignores_;
    // Buffers reused by every step.
    std::vector<Effector2D*> effectorPass_;
    std::vector<RigidBody2D*> effectorSeen_;
    std::vector<Collider2D*> effectorTargets_;
    std::vector<std::pair<Collider2D*, Collider2D*>> manualPairs_;
    std::vector<RigidBody2D*> settleBodies_;
    std::vector<Collider2D*> settleColliders_;
    std::vector<Joint2D*> settleJoints_;
    std::vector<b2Fixture*> fixtureScratch_;
    std::vector<Collider2D*> detachScratch_;  // a body's colliders while it goes
    std::vector<Collider2D*> subtreeScratch_;  // colliders of an object (and below) being marked
    std::vector<const detail::ColliderNative*> pointScratch_;  // points found by a cast starting inside
    std::vector<Ref<Joint2D>> jointBreakScratch_;  // the joints a step broke
    std::vector<Ref<Component>> jointBreakHandlers_;  // the components told of one of them
    ShapeList shapeScratch_;
    bool depthDirty_ = true;
    bool settling_ = false;
    float lastDt_ = 0.02f;
    uint32_t lastColliderId_ = 0;
    // Grows whenever a collider's fixtures are made or cleared and when a body changes its type.
    uint64_t colliderEpoch_ = 1;
    uint64_t sceneryTriggersEpoch_ = 0;
    bool sceneryTriggers_ = false;
    // Classes of components met on effectors' objects, and whether each is a collider.
    static constexpr size_t kColliderTypesKept = 32;
    std::vector<std::pair<const std::type_info*, bool>> colliderTypes_;
    std::vector<b2Body*> kinematicBodies_;  // this step's, in body order (taken while the poses are written)
    KinematicOverlaps kinematicOverlaps_;
};

}  // namespace eng::physics
