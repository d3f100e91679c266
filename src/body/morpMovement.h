#pragma once
#include <cstdint>

#include "engine/math/Vec2.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/physics/HingeJoint2D.h"

namespace eng {
class RigidBody2D;
}

namespace core {
class joystick1;
}

namespace body {

// A prototype of two-legged walking driven straight from player 1's pad: hips and ankles swing
// through a cycle inside walking limits while the pad points sideways, and fold back into their
// rest limits while it does not.
class morpMovement : public eng::Component {
public:
    // The pad direction is scaled by this.
    static constexpr float PadScale = 4.f;
    // A limb stops this far (degrees) short of the limit it is driven toward.
    static constexpr float LimitMargin = 5.f;

    eng::Ref<core::joystick1> joystick1;
    eng::Vec2 playDir{};
    eng::Ref<eng::RigidBody2D> leg1, leg2, foot1, foot2;
    eng::Ref<eng::HingeJoint2D> hj_leg1, hj_leg2, hj_foot1, hj_foot2;
    // Limit pairs written by the controller and copied onto the hinges after every step.
    eng::JointAngleLimits2D hm_leg1{}, hm_leg2{}, jm_foot1{}, jm_foot2{};
    // Degrees per second: legs and feet while the pad is idle; feet and legs while walking.
    float speedNoMove1 = 0.f, speedNoMove2 = 0.f;
    float speedMove1 = 0.f, speedMove2 = 0.f;
    float speedMoveLeg1 = 0.f, speedMoveLeg2 = 0.f;
    int32_t time = 0;
    int32_t TIME_CYCLE = 30;
    int32_t cycleLength = 100;
    // Kept with the component; nothing reads them.
    float velocityX = 0.f;
    int state = 0;
    int walkType = 0;

    // Turns the body by speed × the step while its joint is more than the margin inside the limit
    // it moves toward (a positive speed lowers the joint angle); otherwise stops its turning.
    void moveMember(float speed, eng::RigidBody2D* body, eng::HingeJoint2D* joint);
    // One walking step in the direction's sign.
    void driveWalkCycle(float direction);
    void applyStoredLimits();

    void Start() override;
    void Update() override;
    void FixedUpdate() override;
};

}  // namespace body
