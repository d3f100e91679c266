#pragma once
#include <cstdint>

#include "engine/math/Vec2.h"
#include "engine/physics/PhysicsTypes.h"

namespace eng {

class Collider2D;
class RigidBody2D;

// The result of a ray or line cast. Reads false when nothing was hit. The pointers are valid
// until the next step or until the hit object is removed; keep a Ref to hold on to them.
struct RaycastHit2D {
    Collider2D* collider = nullptr;
    RigidBody2D* rigidbody = nullptr;  // null for static scenery
    Vec2 point{};
    Vec2 normal{};
    float distance = 0.f;  // from the origin, world units
    float fraction = 0.f;  // along the cast, 0..1

    explicit operator bool() const { return collider != nullptr; }
};

// Which colliders a ray query considers.
struct RayFilter {
    uint32_t layerMask = kAllLayers;
    bool hitTriggers = true;
    // A shape that contains the start point is hit at fraction 0 (normal against the cast).
    bool startInColliders = true;
    // Colliders of this body are passed over (a cast that starts inside its own body).
    const RigidBody2D* ignoreBody = nullptr;
};

// Which colliders an overlap query reports.
struct ContactFilter2D {
    uint32_t layerMask = kAllLayers;
    bool useTriggers = false;

    static ContactFilter2D Layers(uint32_t mask, bool triggers = false) { return {mask, triggers}; }
};

// The shortest separation of two colliders (0 with isOverlapped set when they overlap).
struct ColliderDistance2D {
    bool isValid = false;
    bool isOverlapped = false;
    Vec2 pointA{};
    Vec2 pointB{};
    Vec2 normal{};  // from A toward B
    float distance = 0.f;
};

}  // namespace eng
