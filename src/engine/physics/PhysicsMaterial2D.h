#pragma once
#include <cstdint>
#include <memory>

namespace eng {

// Friction and bounciness shared by the colliders (or bodies) it is assigned to. Changing a
// value reaches every user before the next step.
class PhysicsMaterial2D {
public:
    PhysicsMaterial2D() = default;
    PhysicsMaterial2D(float friction, float bounciness) : friction_(friction), bounciness_(bounciness) {}

    static std::shared_ptr<PhysicsMaterial2D> Make(float friction, float bounciness) {
        return std::make_shared<PhysicsMaterial2D>(friction, bounciness);
    }

    float friction() const { return friction_; }
    void setFriction(float f) {
        friction_ = f;
        ++version_;
    }
    float bounciness() const { return bounciness_; }
    void setBounciness(float b) {
        bounciness_ = b;
        ++version_;
    }
    uint64_t version() const { return version_; }

private:
    float friction_ = 0.4f;
    float bounciness_ = 0.f;
    uint64_t version_ = 1;
};

}  // namespace eng
