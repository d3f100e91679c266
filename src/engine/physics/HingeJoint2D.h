#pragma once
#include "engine/physics/Joint2D.h"

namespace eng {

// Angle limits of a hinge in degrees (kept sorted: min <= max).
struct JointAngleLimits2D {
    float min = 0.f;
    float max = 0.f;
};

// A hinge motor: speed in degrees per second, torque limit in N·m.
struct JointMotor2D {
    float motorSpeed = 0.f;
    float maxMotorTorque = 10000.f;
};

// A revolute joint. The angle is the connected body's rotation minus the own body's rotation
// minus the reference angle: it falls when the own body turns counter-clockwise, and a
// positive motor speed turns the own body clockwise. Limit and motor changes apply at once.
class HingeJoint2D final : public Joint2D {
public:
    bool useLimits() const { return useLimits_; }
    void setUseLimits(bool on);
    JointAngleLimits2D limits() const { return limits_; }
    void setLimits(JointAngleLimits2D l);
    void setLimits(float min, float max) { setLimits(JointAngleLimits2D{min, max}); }

    bool useMotor() const { return useMotor_; }
    void setUseMotor(bool on);
    JointMotor2D motor() const { return motor_; }
    void setMotor(JointMotor2D m);
    void setMotorSpeed(float degreesPerSecond);
    // The motor torque of the last step (N·m).
    float GetMotorTorque() const;

    // Present angle and its rate (degrees, degrees per second).
    float jointAngle() const;
    float jointSpeed() const;
    // The rest angle (connected rotation minus own rotation). Taken when the joint is first
    // made, enabled or connected to another body, unless set here (which keeps it fixed).
    float referenceAngle() const { return referenceAngleDegrees(); }
    void setReferenceAngle(float degrees) { setReferenceAngleDegrees(degrees); }

protected:
    void createNative(physics::detail::JointBuild& build) override;

private:
    bool useLimits_ = false;
    JointAngleLimits2D limits_{};
    bool useMotor_ = false;
    JointMotor2D motor_{};
};

}  // namespace eng
