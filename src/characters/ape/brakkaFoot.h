#pragma once
#include "engine/object/Component.h"
#include "engine/object/Ref.h"

namespace characters {

class brakkaCont;

// One foot of the ape. A contact while the stick is held wakes it; for a few physics steps it
// then carries the pelvis along the stick and holds it up by the controller's lift.
class brakkaFoot : public eng::Component {
public:
    // Steps of one push (it ends on the step the clock passes this).
    static constexpr int DriveSteps = 10;
    static constexpr int ContactTouch = 50;
    // The push is stronger while the pelvis is still slower than this along the stick.
    static constexpr float SlowSpeed = 2.f;
    // Share of the pelvis's own sideways speed kept: v / SpeedKeep.
    static constexpr float SpeedKeep = 1.1f;
    // The stick pointing down (at or below this) stops the lift.
    static constexpr float CrouchStick = -0.7f;

    eng::Ref<brakkaCont> rc;
    int time = 0;
    float groundForce = 0.f;
    float addSpeed = 1.f;
    float speedWalk = 0.3f;
    float changeDirSPeed = 1.45f;
    float baseDirSPeed = 1.f;
    float maxSpeed = 10.f;

    void Start() override;
    void FixedUpdate() override;
    void OnCollisionEnter2D(const eng::Collision2D& collision) override;
    void OnCollisionStay2D(const eng::Collision2D& collision) override;

private:
    void contact();
};

}  // namespace characters
