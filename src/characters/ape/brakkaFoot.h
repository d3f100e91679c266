#pragma once
#include "characters/common/footDrive.h"
#include "engine/object/Ref.h"

namespace characters {

class brakkaCont;

// One foot of the ape. A contact while the stick is held wakes it; for a few physics steps it
// then carries the pelvis along the stick and holds it up by the controller's lift.
class brakkaFoot : public footDrive {
public:
    // The push is stronger while the pelvis is still slower than this along the stick.
    static constexpr float SlowSpeed = 2.f;
    // Share of the pelvis's own sideways speed kept: v / SpeedKeep.
    static constexpr float SpeedKeep = 1.1f;
    // The stick pointing down (at or below this) stops the lift.
    static constexpr float CrouchStick = -0.7f;

    eng::Ref<brakkaCont> rc;
    float changeDirSPeed = 1.45f;
    float baseDirSPeed = 1.f;
    float maxSpeed = 10.f;

    void Start() override;
    void OnCollisionEnter2D(const eng::Collision2D& collision) override;
    void OnCollisionStay2D(const eng::Collision2D& collision) override;

protected:
    bipedCreatureCont* owner() const override;
    PelvisDrive pelvisDrive(const eng::RigidBody2D& pelvis) const override;

private:
    void contact();
};

}  // namespace characters
