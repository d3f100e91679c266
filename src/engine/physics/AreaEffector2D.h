#pragma once
#include "engine/physics/Effector2D.h"

namespace eng {

// Pushes bodies inside its area in one direction: forceAngle degrees from the world's x axis,
// or from the effector's own x axis when useGlobalAngle is off.
class AreaEffector2D final : public Effector2D {
public:
    float forceAngle() const { return forceAngle_; }
    void setForceAngle(float degrees) { forceAngle_ = degrees; }
    bool useGlobalAngle() const { return useGlobalAngle_; }
    void setUseGlobalAngle(bool on) { useGlobalAngle_ = on; }
    float forceMagnitude() const { return forceMagnitude_; }
    void setForceMagnitude(float f) { forceMagnitude_ = f; }
    float forceVariation() const { return forceVariation_; }
    void setForceVariation(float v) { forceVariation_ = v; }
    EffectorSelection2D forceTarget() const { return forceTarget_; }
    void setForceTarget(EffectorSelection2D t) { forceTarget_ = t; }
    // The force direction in world space, as it is now.
    Vec2 forceDirection() const;

protected:
    void applyTo(RigidBody2D& body, Collider2D& target, Collider2D& source, float dt) override;

private:
    float forceAngle_ = 0.f;
    bool useGlobalAngle_ = false;
    float forceMagnitude_ = 0.f;
    float forceVariation_ = 0.f;
    EffectorSelection2D forceTarget_ = EffectorSelection2D::Rigidbody;
};

}  // namespace eng
