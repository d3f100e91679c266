#pragma once
#include <cstdint>
#include <limits>
#include <memory>

#include "engine/math/Vec2.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/physics/PhysicsTypes.h"

namespace eng {

class RigidBody2D;
namespace physics {
class World;
namespace detail {
struct JointNative;
struct JointBuild;
}  // namespace detail
}  // namespace physics

// The base of the joint components. A joint joins the body on its own object (Box2D's body
// A) to its connected body (body B), or to the world when it has none. Anchors are in the
// objects' local spaces and follow their scale; the connected anchor of a world joint is a
// world point. Changes of enabled, anchors, connected body and collision rebuild the joint
// between steps. A joint whose reaction force or torque exceeds its break value after a step
// is taken out of the simulation, reads broken, and OnJointBreak2D reaches the components of
// its object; then breakAction applies. A joint outlives its connected body and then reads
// as unconnected (and holds nothing) until it is given a body again.
class Joint2D : public Component {
public:
    Joint2D();
    ~Joint2D() override;

    RigidBody2D* attachedRigidbody() const;
    RigidBody2D* connectedBody() const { return connected_.get(); }
    void setConnectedBody(RigidBody2D* body);

    Vec2 anchor() const { return anchor_; }
    void setAnchor(Vec2 local);
    Vec2 connectedAnchor() const { return connectedAnchor_; }
    // Switches autoConfigureConnectedAnchor off.
    void setConnectedAnchor(Vec2 local);
    bool autoConfigureConnectedAnchor() const { return autoConnectedAnchor_; }
    void setAutoConfigureConnectedAnchor(bool on);
    // The anchors in world space, as they are now.
    Vec2 worldAnchor() const;
    Vec2 worldConnectedAnchor() const;

    bool enableCollision() const { return enableCollision_; }
    void setEnableCollision(bool on);

    float breakForce() const { return breakForce_; }
    void setBreakForce(float f) { breakForce_ = f; }
    float breakTorque() const { return breakTorque_; }
    void setBreakTorque(float t) { breakTorque_ = t; }
    JointBreakAction2D breakAction() const { return breakAction_; }
    void setBreakAction(JointBreakAction2D a) { breakAction_ = a; }
    bool broken() const { return broken_; }

    // Reaction of the last step (N and N·m); zero when the joint is not in the simulation.
    Vec2 reactionForce() const;
    float reactionTorque() const;
    // True while the joint is in the simulation.
    bool hasSimulation() const;

    void OnEnable() override;
    void OnDisable() override;

    static constexpr float kInfinity = std::numeric_limits<float>::infinity();

protected:
    // Rebuilds the joint before the next step. `fresh` also re-takes the automatic values
    // (connected anchor, reference angle, distance) from the bodies' present poses.
    void definitionChanged(bool fresh = false, bool freshAnchor = false);
    // Creates the Box2D joint from the prepared build (implemented by each joint kind).
    virtual void createNative(physics::detail::JointBuild& build) = 0;
    physics::detail::JointNative* jointNative() const { return native_.get(); }
    // For hinge and fixed joints: the reference angle in degrees, kept across rebuilds.
    float referenceAngleDegrees() const { return referenceAngle_; }
    void setReferenceAngleDegrees(float deg);
    bool autoReferenceAngle() const { return autoReference_; }
    void settle() const;  // creates the joint now if it is waiting

private:
    friend class physics::World;

    Ref<RigidBody2D> connected_;
    bool connectedSet_ = false;  // a body was given (so a dead one means "lost", not "world")
    Vec2 anchor_{};
    Vec2 connectedAnchor_{};
    bool autoConnectedAnchor_ = true;
    bool enableCollision_ = false;
    float breakForce_ = kInfinity;
    float breakTorque_ = kInfinity;
    JointBreakAction2D breakAction_ = JointBreakAction2D::Disable;
    bool broken_ = false;
    float referenceAngle_ = 0.f;
    bool autoReference_ = true;
    physics::World* world_ = nullptr;
    std::unique_ptr<physics::detail::JointNative> native_;
};

}  // namespace eng
