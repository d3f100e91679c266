#pragma once
#include "engine/physics/Joint2D.h"

namespace eng {

// Keeps the anchors at `distance` (a rope when maxDistanceOnly: never farther, may be nearer).
class DistanceJoint2D final : public Joint2D {
public:
    // The connected anchor is given, not taken from the pose (that would make the length 0).
    DistanceJoint2D() { setAutoConfigureConnectedAnchor(false); }
    float distance() const { return distance_; }
    // Switches autoConfigureDistance off.
    void setDistance(float d);
    bool autoConfigureDistance() const { return autoDistance_; }
    void setAutoConfigureDistance(bool on);
    bool maxDistanceOnly() const { return maxDistanceOnly_; }
    void setMaxDistanceOnly(bool on);

protected:
    void createNative(physics::detail::JointBuild& build) override;

private:
    void applyLength();
    float distance_ = 1.f;
    bool autoDistance_ = true;
    bool maxDistanceOnly_ = false;
};

}  // namespace eng
