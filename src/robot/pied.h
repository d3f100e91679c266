#pragma once
#include "characters/common/footDrive.h"
#include "engine/math/Vec2.h"
#include "engine/object/Ref.h"

namespace eng {
class RigidBody2D;
}

namespace robot {

class RobotController;

// One foot of the robot fighter. A contact with walkable ground (one that begins or goes on)
// wakes it: the robot counts as standing, and for the next 11 physics steps the foot carries the
// pelvis along the stick, faster from a standstill, and holds it up by the controller's lift.
// A wall never counts, nor a steep face under a tilted foot while the stick rests.
class pied : public characters::footDrive {
public:
    // A contact counts while its normal is less than this far from up, and, with the stick at
    // rest, less than SteepToFoot from the foot's own up axis (degrees).
    static constexpr float MaxGroundAngle = 80.f;
    static constexpr float SteepToFoot = 75.f;
    // The drive: faster while the pelvis is still slower than SlowSpeed along the stick; it
    // keeps its own sideways speed / SpeedKeep, capped at MaxSpeed; no lift while crouching.
    static constexpr float SlowSpeed = 2.f;
    static constexpr float SlowFactor = 1.45f;
    static constexpr float SpeedKeep = 1.1f;
    static constexpr float MaxSpeed = 10.f;
    static constexpr float CrouchStick = -0.7f;
    // The pelvis is carried while it or the foot stands up at least this much (up axis y).
    static constexpr float UprightY = 0.5f;

    eng::Ref<RobotController> rc;
    eng::Vec2 pointCol{};
    eng::Ref<eng::RigidBody2D> rb;

    void Start() override;
    void OnCollisionEnter2D(const eng::Collision2D& collision) override;
    void OnCollisionStay2D(const eng::Collision2D& collision) override;

protected:
    characters::bipedCreatureCont* owner() const override;
    characters::PelvisDrive pelvisDrive(const eng::RigidBody2D& pelvis) const override;

private:
    void contact(const eng::Collision2D& collision);
};

}  // namespace robot
