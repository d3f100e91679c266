#pragma once
// Inside the physics wrapper only: the Box2D side of each component.
#include <box2d/box2d.h>

#include <cstdint>
#include <vector>

#include "engine/core/BlockPool.h"
#include "engine/math/Affine2.h"
#include "engine/math/Vec2.h"
#include "engine/physics/PhysicsTypes.h"

namespace eng {
class Transform;
class RigidBody2D;
class Collider2D;
class Joint2D;
class PhysicsMaterial2D;
}  // namespace eng

namespace eng::physics::detail {

inline constexpr size_t kNoIndex = static_cast<size_t>(-1);

// Lists held by the records below, their room recycled as parts come and go.
using FixtureList = std::vector<b2Fixture*, BlockAllocator<b2Fixture*>>;
using ColliderList = std::vector<Collider2D*, BlockAllocator<Collider2D*>>;

struct BodyNative {
    ENG_POOLED_ALLOCATION
    // What every step reads first, together at the front.
    b2Body* body = nullptr;
    Transform* xf = nullptr;  // the owner's, read by every step without going through it
    uint64_t poseVersion = 0;
    uint64_t scaleVersion = 0;
    int depth = 0;
    int childColliders = 0;  // colliders of this body on objects below its own
    int kinematicOrder = -1;  // place among this step's kinematic bodies, or -1
    bool pending = false;
    bool massDirty = false;
    // MovePosition / MoveRotation requested for the next step.
    bool moveQueued = false;
    bool rotQueued = false;
    // A kinematic move in the last step: its velocity is given back at the next step.
    bool restoreLinear = false;
    bool restoreAngular = false;
    bool snapPosition = false;
    bool snapAngle = false;
    // Velocities before the solver, for contact records.
    b2Vec2 preVelocity{0.f, 0.f};
    RigidBody2D* owner = nullptr;
    b2Joint* freezeJoint = nullptr;  // holds frozen position axes against the world
    Constraints2D freezeKind = Constraints2D::None;
    size_t index = kNoIndex;  // in World::bodies_
    Vec2 moveTarget{};
    float rotTarget = 0.f;  // radians
    b2Vec2 savedLinear{0.f, 0.f};
    float savedAngular = 0.f;
    ColliderList colliders;
};

struct ColliderNative {
    ENG_POOLED_ALLOCATION
    // What every step reads first, together at the front.
    Transform* xf = nullptr;  // the owner's
    b2Body* carrier = nullptr;  // own static body of scenery
    RigidBody2D* body = nullptr;
    const PhysicsMaterial2D* material = nullptr;
    uint64_t poseVersion = 0;
    uint64_t scaleVersion = 0;
    uint64_t materialVersion = 0;
    bool pending = false;
    bool childOfBody = false;  // on an object below its body's: follows the body's pose
    bool degenerate = false;
    bool loggedDegenerate = false;
    int layer = 0;
    Collider2D* owner = nullptr;
    uint32_t id = 0;
    size_t index = kNoIndex;
    FixtureList fixtures;
    Affine2 relative{};  // collider object space -> body (or carrier) frame
};

struct JointNative {
    ENG_POOLED_ALLOCATION
    Joint2D* owner = nullptr;
    b2Joint* joint = nullptr;
    size_t index = kNoIndex;
    bool pending = false;
    bool fresh = true;           // re-take the automatic anchor and distance at the next build
    bool freshReference = true;  // re-take the automatic reference angle at the next build
    uint64_t ownScaleVersion = 0;
    uint64_t connectedScaleVersion = 0;
    RigidBody2D* builtConnected = nullptr;
    float invDt = 50.f;
};

// What a joint kind needs to make its Box2D joint; filled by the world.
struct JointBuild {
    b2World* world = nullptr;
    b2Body* bodyA = nullptr;  // the joint's own body
    b2Body* bodyB = nullptr;  // the connected body, or the world's ground body
    b2Vec2 localAnchorA{0.f, 0.f};
    b2Vec2 localAnchorB{0.f, 0.f};
    b2Vec2 worldAnchorA{0.f, 0.f};
    b2Vec2 worldAnchorB{0.f, 0.f};
    float referenceAngle = 0.f;  // radians
    bool collideConnected = false;
    bool fresh = false;
    b2Joint* result = nullptr;

    void fill(b2JointDef& def) const {
        def.bodyA = bodyA;
        def.bodyB = bodyB;
        def.collideConnected = collideConnected;
    }
};

}  // namespace eng::physics::detail
