#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/math/Vec2.h"
#include "engine/object/Component.h"
#include "engine/physics/ColliderShape.h"
#include "engine/physics/PhysicsMaterial2D.h"
#include "engine/physics/PhysicsQueries.h"
#include "engine/physics/PhysicsTypes.h"

namespace eng {

class RigidBody2D;
namespace physics {
class World;
namespace detail {
struct ColliderNative;
}
}  // namespace physics

// The base of every collider. A collider joins the nearest body at or above its object, with
// its local offset; with no body above it, it is static scenery. Its fixtures carry its
// object's layer and follow the object's world scale (a degenerate scale switches it off
// until the scale is usable again). Disabling the component removes it from the world.
class Collider2D : public Component {
public:
    Collider2D();
    ~Collider2D() override;

    bool isTrigger() const { return isTrigger_; }
    void setIsTrigger(bool on);
    Vec2 offset() const { return offset_; }
    void setOffset(Vec2 o);
    // Density for bodies that take their mass from their colliders (useAutoMass).
    float density() const { return density_; }
    void setDensity(float d);

    // Friction and bounciness: the collider's material, else its body's, else these values.
    float friction() const;
    void setFriction(float f);
    float bounciness() const;
    void setBounciness(float b);
    const std::shared_ptr<PhysicsMaterial2D>& sharedMaterial() const { return material_; }
    void setSharedMaterial(std::shared_ptr<PhysicsMaterial2D> m);

    // The body it has joined (null for static scenery).
    RigidBody2D* attachedRigidbody() const;
    // World-space box around the collider as it is now.
    Bounds2D bounds() const;
    // Pieces in the object's local space (what the world builds fixtures from).
    std::vector<ColliderShape> shapes() const;
    // True while it has fixtures in the world.
    bool hasSimulation() const;

    bool OverlapPoint(Vec2 worldPoint) const;
    // The point of this collider nearest to a world point (the point itself when inside).
    Vec2 ClosestPoint(Vec2 worldPoint) const;
    // Colliders overlapping this one now, by the filter.
    std::vector<Collider2D*> Overlap(const ContactFilter2D& filter = {}) const;
    ColliderDistance2D Distance(const Collider2D* other) const;
    bool IsTouching(const Collider2D* other) const;
    bool IsTouchingLayers(uint32_t mask = kAllLayers) const;

    // A stable number for this collider (pair keys, logs).
    uint32_t colliderId() const;

    void OnEnable() override;
    void OnDisable() override;

protected:
    // Appends the pieces of the shape in local space, offset included.
    virtual void buildShapes(ShapeList& out) const = 0;
    // What bounds() reads of the shape, in local space with the offset: every corner, and every
    // round piece. The default builds the shapes; simple kinds give theirs directly.
    struct OutlineSink {
        void* context;
        void (*corner)(void* context, Vec2 p);
        void (*round)(void* context, Vec2 centre, float radius);
    };
    virtual void visitOutline(const OutlineSink& sink) const;
    // Subclasses call this when their geometry changes; the fixtures are rebuilt before the
    // next step (or the next query).
    void shapeChanged();

private:
    friend class physics::World;
    friend class RigidBody2D;

    bool isTrigger_ = false;
    Vec2 offset_{};
    float density_ = 1.f;
    float friction_ = 0.4f;
    float bounciness_ = 0.f;
    std::shared_ptr<PhysicsMaterial2D> material_;
    mutable uint32_t id_ = 0;
    mutable ShapeList boundsShapes_;  // room for bounds(), kept between calls
    physics::World* world_ = nullptr;
    std::unique_ptr<physics::detail::ColliderNative> native_;
};

}  // namespace eng
