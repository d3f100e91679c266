/*
 * Static entry points that let game code set gravity, cast rays, test overlaps and switch
 * collisions off without holding a module pointer. The struct has no data of its own, so settings
 * and bodies stay with the module that module() returns. Queries hand back raw Collider2D pointers
 * that the caller does not own. After objects are moved by hand, SyncTransforms has to come before
 * a query that should see the new poses.
 */
#pragma once
#include <cstdint>
#include <span>
#include <vector>

#include "engine/math/Vec2.h"
#include "engine/physics/PhysicsQueries.h"
#include "engine/physics/PhysicsTypes.h"

namespace eng {

class Collider2D;
class Physics2DModule;

// The facade of the current engine's physics module (settings and queries). With no module
// installed the calls log once and answer nothing.
struct Physics2D {
    static Physics2DModule* module();

    static Vec2 gravity();
    static void setGravity(Vec2 g);

    static RaycastHit2D Raycast(Vec2 origin, Vec2 direction, float distance = 1e30f, uint32_t layerMask = kAllLayers);
    // A RayFilter also decides about triggers, shapes containing the start point and one body to
    // pass over, none of which a plain layer mask can express.
    static RaycastHit2D Raycast(Vec2 origin, Vec2 direction, float distance, const RayFilter& filter);
    static std::vector<RaycastHit2D> RaycastAll(Vec2 origin, Vec2 direction, float distance = 1e30f,
                                                uint32_t layerMask = kAllLayers);
    static RaycastHit2D Linecast(Vec2 start, Vec2 end, uint32_t layerMask = kAllLayers);
    static RaycastHit2D Linecast(Vec2 start, Vec2 end, const RayFilter& filter);
    static std::vector<RaycastHit2D> LinecastAll(Vec2 start, Vec2 end, uint32_t layerMask = kAllLayers);

    static Collider2D* OverlapPoint(Vec2 point, uint32_t layerMask = kAllLayers);
    static std::vector<Collider2D*> OverlapPointAll(Vec2 point, uint32_t layerMask = kAllLayers);
    static Collider2D* OverlapCircle(Vec2 center, float radius, uint32_t layerMask = kAllLayers);
    static std::vector<Collider2D*> OverlapCircleAll(Vec2 center, float radius, uint32_t layerMask = kAllLayers);
    // The size is the full width and height, not half extents, and the angle is in degrees.
    static std::vector<Collider2D*> OverlapBoxAll(Vec2 center, Vec2 size, float angle, uint32_t layerMask = kAllLayers);
    // The default filter leaves triggers out, because ContactFilter2D starts with useTriggers
    // false.
    static std::vector<Collider2D*> OverlapCollider(const Collider2D* collider, const ContactFilter2D& filter = {});
    // Fills `results` with the colliders overlapping `collider` and returns how many (at most
    // its length), without allocating.
    static int OverlapCollider(const Collider2D* collider, const ContactFilter2D& filter, std::span<Collider2D*> results);
    static ColliderDistance2D Distance(const Collider2D* a, const Collider2D* b);
    static Vec2 ClosestPoint(Vec2 point, const Collider2D* collider);

    static void IgnoreCollision(const Collider2D* a, const Collider2D* b, bool ignore = true);
    static bool GetIgnoreCollision(const Collider2D* a, const Collider2D* b);
    static void IgnoreLayerCollision(int a, int b, bool ignore = true);
    static bool GetIgnoreLayerCollision(int a, int b);
    static void SyncTransforms();
};

}  // namespace eng
