#pragma once
#include <cstdint>

#include "engine/object/Component.h"
#include "engine/physics/PhysicsTypes.h"

namespace eng {

class Collider2D;
class RigidBody2D;
namespace physics {
class World;
}

// Where an effector's force starts from, or what it pushes.
enum class EffectorSelection2D { Rigidbody, Collider };

// The base of the effectors: each step, before the world step, it acts once on every dynamic
// body that overlaps one of the colliders on its object (usually a trigger) and lies on a
// layer of colliderMask (or, with useColliderMask off, a layer the matrix lets it meet).
// Drag slows those bodies while they are inside.
class Effector2D : public Component {
public:
    uint32_t colliderMask() const { return colliderMask_; }
    void setColliderMask(uint32_t m) { colliderMask_ = m; }
    bool useColliderMask() const { return useColliderMask_; }
    void setUseColliderMask(bool on) { useColliderMask_ = on; }
    float drag() const { return drag_; }
    void setDrag(float d) { drag_ = d; }
    float angularDrag() const { return angularDrag_; }
    void setAngularDrag(float d) { angularDrag_ = d; }

    void OnEnable() override;
    void OnDisable() override;

protected:
    // Acts on one body: `target` is the body's collider that overlaps `source`.
    virtual void applyTo(RigidBody2D& body, Collider2D& target, Collider2D& source, float dt) = 0;
    void applyDrag(RigidBody2D& body) const;

private:
    friend class physics::World;
    uint32_t colliderMask_ = kAllLayers;
    bool useColliderMask_ = true;
    float drag_ = 0.f;
    float angularDrag_ = 0.f;
    physics::World* world_ = nullptr;
    size_t index_ = static_cast<size_t>(-1);
};

}  // namespace eng
