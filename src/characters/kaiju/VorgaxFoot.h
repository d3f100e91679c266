#pragma once
#include "characters/common/footDrive.h"
#include "engine/math/Vec2.h"
#include "engine/object/Ref.h"

namespace eng {
class RigidBody2D;
}

namespace characters {

class VorgaxCont;

// One jet foot of the kaiju. A ground contact wakes it; for a few physics steps it then drives
// the pelvis along the ground by the stick and holds it up by the controller's ground push.
class VorgaxFoot : public footDrive {
public:
    // The speed rule of the drive.
    static constexpr float MaxGroundAngle = 80.f;
    static constexpr float SteepToFoot = 75.f;
    static constexpr float SlowSpeed = 2.f;
    static constexpr float SpeedKeep = 1.1f;
    static constexpr float MaxSpeed = 10.f;
    static constexpr float CrouchStick = -0.7f;

    eng::Ref<VorgaxCont> rc;
    eng::Vec2 pointCol{};
    float ADD_SPEED_MIN = 1.f;
    float ADD_SPEED_MAX = 1.45f;
    eng::Ref<eng::RigidBody2D> rb;

    void Awake() override;
    void OnCollisionEnter2D(const eng::Collision2D& collision) override;

protected:
    bipedCreatureCont* owner() const override;
    PelvisDrive pelvisDrive(const eng::RigidBody2D& pelvis) const override;
};

}  // namespace characters
