#pragma once
#include <memory>

#include "body/HAND_MOVE_DATA.h"
#include "engine/math/Vec2.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/physics/HingeJoint2D.h"

namespace eng {
class RigidBody2D;
}
namespace core {
class ROBOTCONT_CLASS;
}

namespace body {

// Aims both arms at the stick every physics step: shoulders and hands turn toward the held
// direction at a limited rate, the shoulder windows move along with the arm and the wrist
// windows open on the facing side; a released stick locks the wrists and keeps each shoulder
// within 30 degrees of where it stood. Switches itself off for good once the fighter is dead.
class abstHandMove : public eng::Component {
public:
    static constexpr float StartSpeed = 10.f;
    static constexpr float SpeedRise = 0.2f;
    static constexpr float SpeedFall = 0.1f;
    // Half-width of the shoulder window while the stick is released.
    static constexpr float RestWindow = 30.f;
    // Spin rate of a free second arm (degrees per second).
    static constexpr float FreeArmSpin = 500.f;

    eng::Ref<core::ROBOTCONT_CLASS> rc;
    eng::Ref<eng::HingeJoint2D> hjBras1, hjBras2, hjMain1, hjMain2;
    eng::JointAngleLimits2D jmMain1, jmMain2, jmBras1, jmBras2;
    bool HAND = true;
    std::shared_ptr<const HAND_MOVE_DATA> HD;
    float speedMain1 = StartSpeed;
    float speedMain2 = StartSpeed;
    float lastBras1Angle = 0.f;
    float lastBras2Angle = 0.f;
    float speedBras1 = 0.f;
    float speedBras2 = 0.f;
    float errBras1 = 0.f;
    float errBras2 = 0.f;

    // The aiming error (degrees) of a body whose down axis, turned counter-clockwise by
    // `offset`, should point along d.
    static float aimError(eng::Vec2 down, float offset, eng::Vec2 d);
    // The turn rate for an aiming error: the full rate outside the band, the error inside it.
    static float aimRate(float error, float minSpeed, float maxSpeed);
    // A wrist's window for a stick x (d.x = 0 locks it on its present angle).
    static eng::JointAngleLimits2D wristWindow(float stickX, float facingSide, float otherSide, float angle);
    // The moving shoulder window around the joint's angle, narrowed by the aiming error (sorted:
    // an error wider than the half-width would invert it).
    static eng::JointAngleLimits2D shoulderWindow(float angle, float halfWidth, float error);
    // The next speed factor on its way toward the strength level.
    static float nextSpeed(float speed, float strength) { return speed < strength ? speed + SpeedRise : speed - SpeedFall; }

    void FixedUpdate() override;

private:
    void useShoulderLimits(eng::HingeJoint2D* joint);
    // Passes the arms' aiming errors to a controller that keeps them for the grab service.
    void reportArmAngles(core::ROBOTCONT_CLASS& fighter);
    bool reportsArmAngles_ = true;
};

}  // namespace body
