#pragma once
#include "engine/physics/Effector2D.h"

namespace eng {

// How a point effector's force falls off with distance.
enum class EffectorForceMode2D { Constant, InverseLinear, InverseSquared };

// Pushes bodies away from a source point (a negative magnitude pulls them in). The distance
// used by the fall-off is scaled by distanceScale and never taken below 0.1.
class PointEffector2D final : public Effector2D {
public:
    float forceMagnitude() const { return forceMagnitude_; }
    void setForceMagnitude(float f) { forceMagnitude_ = f; }
    // Each application adds a random amount in [-variation, +variation].
    float forceVariation() const { return forceVariation_; }
    void setForceVariation(float v) { forceVariation_ = v; }
    float distanceScale() const { return distanceScale_; }
    void setDistanceScale(float s) { distanceScale_ = s; }
    EffectorForceMode2D forceMode() const { return forceMode_; }
    void setForceMode(EffectorForceMode2D m) { forceMode_ = m; }
    EffectorSelection2D forceSource() const { return forceSource_; }
    void setForceSource(EffectorSelection2D s) { forceSource_ = s; }
    EffectorSelection2D forceTarget() const { return forceTarget_; }
    void setForceTarget(EffectorSelection2D t) { forceTarget_ = t; }

protected:
    void applyTo(RigidBody2D& body, Collider2D& target, Collider2D& source, float dt) override;

private:
    float forceMagnitude_ = 0.f;
    float forceVariation_ = 0.f;
    float distanceScale_ = 1.f;
    EffectorForceMode2D forceMode_ = EffectorForceMode2D::Constant;
    EffectorSelection2D forceSource_ = EffectorSelection2D::Collider;
    EffectorSelection2D forceTarget_ = EffectorSelection2D::Rigidbody;
};

}  // namespace eng
