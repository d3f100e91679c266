#pragma once
#include "engine/object/Component.h"

namespace eng {
class RigidBody2D;
}

namespace world {

// A boat that rights itself: each step a torque against its tilt pulls it back upright.
class boatBehav : public eng::Component {
public:
    // The boat's body, on its own object.
    eng::RigidBody2D* rb = nullptr;
    float balanceForce = 100.f;
    float ratioCounterBalance = 0.5f;

    void FixedUpdate() override;

    // The torque for a tilt of `rotation` degrees.
    float rightingTorque(float rotation) const { return rotation - ratioCounterBalance * rotation * balanceForce; }
};

}  // namespace world
