#pragma once
#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/physics/HingeJoint2D.h"
#include "engine/render/AnimationCurve.h"

namespace core {
class PlayerController;
}

namespace body {

// A prototype of motor-driven legs that only records the ankle hinges' limits at start.
class MotorTest : public eng::Component {
public:
    eng::Ref<eng::HingeJoint2D> hjJambe1, hjJambe2, hjPied1, hjPied2;
    eng::JointAngleLimits2D bow{}, box{};
    float angleJambe1 = 0.f, angleJambe2 = 0.f, anglePied1 = 0.f, anglePied2 = 0.f;
    eng::Ref<core::PlayerController> pc;
    bool boy = false;
    float speed = 0.f, speed2 = 0.f, valJambe = 0.f, piedRot = 0.f, valJambe2 = 0.f, piedRot2 = 0.f;
    eng::render::AnimationCurve jbCurve, jbCurve2, speedJambeCurve;

    // Takes a value and does nothing with it.
    void setValue(float) {}

    void Start() override;
};

}  // namespace body
