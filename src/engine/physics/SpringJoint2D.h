#pragma once
#include "engine/physics/Joint2D.h"

namespace eng {

// A spring between the anchors toward `distance` (taken from the anchors' separation when the
// joint is made while autoConfigureDistance is on). frequency 0 makes it a rigid rod.
class SpringJoint2D final : public Joint2D {
public:
    // The connected anchor is given, not taken from the pose (that would make the length 0).
    SpringJoint2D() { setAutoConfigureConnectedAnchor(false); }
    float distance() const { return distance_; }
    // Switches autoConfigureDistance off.
    void setDistance(float d);
    bool autoConfigureDistance() const { return autoDistance_; }
    void setAutoConfigureDistance(bool on);
    float frequency() const { return frequency_; }
    void setFrequency(float hz);
    float dampingRatio() const { return dampingRatio_; }
    void setDampingRatio(float r);

protected:
    void createNative(physics::detail::JointBuild& build) override;

private:
    void applySpring();
    float distance_ = 1.f;
    bool autoDistance_ = true;
    float frequency_ = 1.f;
    float dampingRatio_ = 0.f;
};

}  // namespace eng
