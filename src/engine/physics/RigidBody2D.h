#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "engine/math/Vec2.h"
#include "engine/object/Component.h"
#include "engine/physics/PhysicsMaterial2D.h"
#include "engine/physics/PhysicsTypes.h"

namespace eng {

class Collider2D;
namespace physics {
class World;
class ContactTracker;
namespace detail {
struct BodyNative;
}
}  // namespace physics

// A rigid body: drives its object's transform from the simulation after every step. Colliders
// on its object or on any child object without a body of its own join it. Angles are degrees,
// angular velocities degrees per second; rotation is unbounded (the transform wraps it).
// Mass is explicit by default (1) and survives fixture, type and constraint changes; with
// useAutoMass the colliders' density decides it.
class RigidBody2D final : public Component {
public:
    RigidBody2D();
    ~RigidBody2D() override;

    BodyType2D bodyType() const { return type_; }
    void setBodyType(BodyType2D t);
    bool isKinematic() const { return type_ == BodyType2D::Kinematic; }
    bool isDynamic() const { return type_ == BodyType2D::Dynamic; }

    float mass() const;
    // Sets an explicit mass (switches useAutoMass off). Values <= 0 are logged and ignored.
    void setMass(float kg);
    bool useAutoMass() const { return useAutoMass_; }
    void setUseAutoMass(bool on);
    // Rotational inertia about the centre of mass (kg·m²).
    float inertia() const;
    // Centre of mass in the body's local frame; set explicitly or taken from the colliders.
    Vec2 centerOfMass() const;
    void setCenterOfMass(Vec2 local);
    void resetCenterOfMass();
    Vec2 worldCenterOfMass() const;

    float drag() const { return drag_; }
    void setDrag(float d);
    float angularDrag() const { return angularDrag_; }
    void setAngularDrag(float d);
    float gravityScale() const { return gravityScale_; }
    void setGravityScale(float g);

    Constraints2D constraints() const { return constraints_; }
    void setConstraints(Constraints2D c);
    bool freezeRotation() const { return hasFlag(constraints_, Constraints2D::FreezeRotation); }
    void setFreezeRotation(bool on);

    Vec2 velocity() const;
    void setVelocity(Vec2 v);
    float angularVelocity() const;  // degrees per second, counter-clockwise positive
    void setAngularVelocity(float degreesPerSecond);

    Vec2 position() const;
    void setPosition(Vec2 p);
    float rotation() const;  // unbounded degrees
    void setRotation(float degrees);
    // Teleports the body (and its object) at once.
    void SetTransform(Vec2 p, float degrees);
    // Moves the body to the target over the next step; the last call before a step wins.
    void MovePosition(Vec2 target);
    void MoveRotation(float degrees);

    void AddForce(Vec2 force, ForceMode2D mode = ForceMode2D::Force);
    // A force given in the body's own frame.
    void AddRelativeForce(Vec2 localForce, ForceMode2D mode = ForceMode2D::Force);
    void AddForceAtPosition(Vec2 force, Vec2 worldPoint, ForceMode2D mode = ForceMode2D::Force);
    // Torque in N·m (impulse: N·m·s), counter-clockwise positive.
    void AddTorque(float torque, ForceMode2D mode = ForceMode2D::Force);

    bool simulated() const { return simulated_; }
    void setSimulated(bool on);
    bool isBullet() const { return bullet_; }
    void setBullet(bool on);
    bool allowSleep() const { return allowSleep_; }
    void setAllowSleep(bool on);
    bool IsAwake() const;
    bool IsSleeping() const { return !IsAwake(); }
    void WakeUp();
    void Sleep();

    // Shared material for the colliders attached to this body that have none of their own.
    const std::shared_ptr<PhysicsMaterial2D>& sharedMaterial() const { return material_; }
    void setSharedMaterial(std::shared_ptr<PhysicsMaterial2D> m);

    Vec2 up() const;
    Vec2 right() const;
    Vec2 GetPoint(Vec2 worldPoint) const;          // world -> body local
    Vec2 GetRelativePoint(Vec2 localPoint) const;  // body local -> world
    Vec2 GetVector(Vec2 worldVector) const;
    Vec2 GetRelativeVector(Vec2 localVector) const;
    Vec2 GetPointVelocity(Vec2 worldPoint) const;

    // The colliders attached to this body at present.
    std::vector<Collider2D*> attachedColliders() const;
    bool IsTouching(const Collider2D* other) const;
    bool IsTouchingLayers(uint32_t mask = kAllLayers) const;

    // True while the body is in the simulation (object active, component enabled).
    bool hasSimulation() const;

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class physics::World;
    friend class physics::ContactTracker;
    physics::detail::BodyNative* live() const;  // the native body (built first if it waits), or null
    void touch() const;  // settle pending creation before reading or writing the native body

    BodyType2D type_ = BodyType2D::Dynamic;
    float mass_ = 1.f;
    bool useAutoMass_ = false;
    std::optional<Vec2> customCenter_;
    float drag_ = 0.f;
    float angularDrag_ = 0.05f;
    float gravityScale_ = 1.f;
    Constraints2D constraints_ = Constraints2D::None;
    bool simulated_ = true;
    bool bullet_ = false;
    bool allowSleep_ = true;
    Vec2 velocity_{};
    float angularVelocity_ = 0.f;
    Vec2 pendingForce_{};
    Vec2 pendingImpulse_{};
    float pendingTorque_ = 0.f;
    float pendingAngularImpulse_ = 0.f;
    std::shared_ptr<PhysicsMaterial2D> material_;
    physics::World* world_ = nullptr;
    std::unique_ptr<physics::detail::BodyNative> native_;
};

}  // namespace eng
