#pragma once
#include "engine/physics/Joint2D.h"

namespace eng {

// A weld: holds the two bodies at their relative pose. frequency 0 is rigid; above 0 the
// angular hold is a spring of that frequency (Hz) and damping ratio.
class FixedJoint2D final : public Joint2D {
public:
    float frequency() const { return frequency_; }
    void setFrequency(float hz);
    float dampingRatio() const { return dampingRatio_; }
    void setDampingRatio(float r);
    float referenceAngle() const { return referenceAngleDegrees(); }
    void setReferenceAngle(float degrees) { setReferenceAngleDegrees(degrees); }

protected:
    void createNative(physics::detail::JointBuild& build) override;

private:
    void applySpring();
    float frequency_ = 0.f;
    float dampingRatio_ = 0.f;
};

}  // namespace eng
