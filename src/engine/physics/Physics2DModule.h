#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <vector>

#include "engine/math/Vec2.h"
#include "engine/object/EngineModule.h"
#include "engine/physics/LayerCollisionMatrix.h"
#include "engine/physics/LayerNames.h"
#include "engine/physics/PhysicsDebugView.h"
#include "engine/physics/PhysicsQueries.h"

namespace eng {

class Engine;
class Collider2D;
class GameObject;
class RigidBody2D;
namespace physics {
class World;
}

// The 2D physics of an engine: the settings, the layer names and collision matrix (which
// outlive scenes) and one world per scene, stepped in the fixed step. Install it with
// eng::physics::install(engine) and find it with engine.module<Physics2DModule>().
class Physics2DModule final : public EngineModule {
public:
    explicit Physics2DModule(Engine& engine);
    ~Physics2DModule() override;

    Engine& engine() const { return engine_; }

    Vec2 gravity() const { return gravity_; }
    void setGravity(Vec2 g);
    int velocityIterations() const { return velocityIterations_; }
    void setVelocityIterations(int n);
    int positionIterations() const { return positionIterations_; }
    void setPositionIterations(int n);
    // Bodies (and scenery) whose object lies on a layer outside this mask are left out.
    uint32_t simulationLayers() const { return simulationLayers_; }
    void setSimulationLayers(uint32_t mask);
    // Defaults of the ray queries that take a plain layer mask.
    bool queriesHitTriggers() const { return queriesHitTriggers_; }
    void setQueriesHitTriggers(bool on) { queriesHitTriggers_ = on; }
    bool queriesStartInColliders() const { return queriesStartInColliders_; }
    void setQueriesStartInColliders(bool on) { queriesStartInColliders_ = on; }
    // Turns the stepping off (the world is still built and can be queried).
    bool autoSimulation() const { return autoSimulation_; }
    void setAutoSimulation(bool on) { autoSimulation_ = on; }

    LayerNames& layerNames() { return layerNames_; }
    const LayerNames& layerNames() const { return layerNames_; }
    const LayerCollisionMatrix& layerCollisionMatrix() const { return matrix_; }
    void setLayerCollisionMatrix(const LayerCollisionMatrix& m);
    void IgnoreLayerCollision(int a, int b, bool ignore = true);
    bool GetIgnoreLayerCollision(int a, int b) const { return !matrix_.collides(a, b); }
    // Switches collisions between two colliders off (or back on); refilters at once.
    void IgnoreCollision(const Collider2D* a, const Collider2D* b, bool ignore = true);
    bool GetIgnoreCollision(const Collider2D* a, const Collider2D* b) const;

    RayFilter rayFilter(uint32_t layerMask) const { return {layerMask, queriesHitTriggers_, queriesStartInColliders_}; }
    RaycastHit2D Raycast(Vec2 origin, Vec2 direction, float distance, const RayFilter& filter);
    std::vector<RaycastHit2D> RaycastAll(Vec2 origin, Vec2 direction, float distance, const RayFilter& filter);
    RaycastHit2D Linecast(Vec2 start, Vec2 end, const RayFilter& filter);
    std::vector<RaycastHit2D> LinecastAll(Vec2 start, Vec2 end, const RayFilter& filter);
    // The same into `out` (cleared first): allocates nothing once `out` has grown to the
    // busiest cast.
    void LinecastAll(Vec2 start, Vec2 end, const RayFilter& filter, std::vector<RaycastHit2D>& out);
    std::vector<Collider2D*> OverlapPointAll(Vec2 point, const ContactFilter2D& filter);
    std::vector<Collider2D*> OverlapCircleAll(Vec2 center, float radius, const ContactFilter2D& filter);
    std::vector<Collider2D*> OverlapBoxAll(Vec2 center, Vec2 size, float angle, const ContactFilter2D& filter);
    std::vector<Collider2D*> OverlapCollider(const Collider2D* collider, const ContactFilter2D& filter);
    // The same into the caller's array: the count found, at most its length; allocates nothing
    // once the module's scratch has grown to the busiest query.
    int OverlapCollider(const Collider2D* collider, const ContactFilter2D& filter, std::span<Collider2D*> results);
    ColliderDistance2D Distance(const Collider2D* a, const Collider2D* b);
    Vec2 ClosestPoint(Vec2 point, const Collider2D* collider);

    // Replaces `out` with the bodies in the world (the caller keeps the buffer between calls).
    void collectBodies(std::vector<RigidBody2D*>& out) const;

    // Builds what is waiting and moves bodies to where their objects were put, as the step
    // does first (queries otherwise see the poses of the last step).
    void SyncTransforms();
    // One step of dt seconds, as the fixed step runs it.
    void Simulate(float dt);

    PhysicsDebugView debugView();
    // Time the steps took, as a whole and inside Box2D's own step (the rest is this layer's).
    struct StepTimes {
        double totalSeconds = 0.0;
        double solverSeconds = 0.0;
        uint64_t steps = 0;
    };
    const StepTimes& stepTimes() const { return stepTimes_; }
    // Contact and trigger events the last step delivered: only those some component handles.
    size_t contactEventsLastStep() const;
    physics::World& world() { return *world_; }

    void onBeforeFixedStep() override;
    void onPhysicsStep(float dt) override;
    void onSceneUnloading() override;
    void onObjectDestroyed(GameObject& go) override;
    void onLayerChanged(GameObject& go) override;

private:
    friend class physics::World;
    Engine& engine_;
    Vec2 gravity_{0.f, -9.81f};
    int velocityIterations_ = 8;
    int positionIterations_ = 3;
    uint32_t simulationLayers_ = 0xFFFFFFFFu;
    bool queriesHitTriggers_ = true;
    bool queriesStartInColliders_ = true;
    bool autoSimulation_ = true;
    LayerNames layerNames_;
    LayerCollisionMatrix matrix_;
    std::unique_ptr<physics::World> world_;
    StepTimes stepTimes_;
    std::vector<Collider2D*> overlapScratch_;
};

namespace physics {
// Adds the physics module to the engine (once; a second call returns the first).
Physics2DModule& install(Engine& engine);
}  // namespace physics

}  // namespace eng
