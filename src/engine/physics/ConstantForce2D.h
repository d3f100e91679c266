#pragma once
#include "engine/math/Vec2.h"
#include "engine/object/Component.h"

namespace eng {

namespace physics {
class World;
}

// Applies a steady force (world and body-relative) and torque to the body on its object
// every step.
class ConstantForce2D final : public Component {
public:
    Vec2 force() const { return force_; }
    void setForce(Vec2 f) { force_ = f; }
    Vec2 relativeForce() const { return relativeForce_; }
    void setRelativeForce(Vec2 f) { relativeForce_ = f; }
    float torque() const { return torque_; }
    void setTorque(float t) { torque_ = t; }

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class physics::World;
    Vec2 force_{};
    Vec2 relativeForce_{};
    float torque_ = 0.f;
    physics::World* world_ = nullptr;
    size_t index_ = static_cast<size_t>(-1);
};

}  // namespace eng
