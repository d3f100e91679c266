#pragma once
#include "engine/math/Vec2.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"

namespace eng {
class RigidBody2D;
}

namespace body {
class hitEffector;
class partRobot;
}  // namespace body

namespace robot {

class RobotController;

// A robot's foot as a spinning blade: while the foot turns fast its part cannot be damaged; an
// impact with anything off the base layer costs fuel by its speed, and a fast spinning blade
// knocks what it strikes away, lights the fighter's knock-back effector at the point and throws
// sparks (on plain ground only when both the blade and the body are fast).
class bladeLeg : public eng::Component {
public:
    // Degrees per physics step: faster than this the part is invincible; at this or slower a
    // blow has no effect beyond the fuel.
    static constexpr float InvincibleSpin = 6.f;
    static constexpr float StrikeSpin = 5.f;
    // Fuel cost: relative speed squared / FuelDivisor, at most MaxFuelCost.
    static constexpr float FuelDivisor = 200.f;
    static constexpr float MaxFuelCost = 10.f;
    // A blow needs the blade faster than this (speed squared); it hits with its velocity times
    // BlowShare.
    static constexpr float StrikeSpeedSq = 20.f;
    static constexpr float BlowShare = 15.f;
    static constexpr float EffectorSize = 10.f;
    static constexpr float SparkDivisor = 150.f;
    // On plain ground: sparks only when the blade and the pelvis are this fast (speed squared).
    static constexpr float GroundBladeSpeedSq = 900.f;
    static constexpr float GroundPelvisSpeedSq = 300.f;
    static constexpr float GroundSparkDivisor = 200.f;

    eng::Ref<RobotController> rc;
    eng::Vec2 angleRot{}, oldAngleRot{};
    eng::Ref<body::partRobot> pr;
    bool foot1 = true;
    eng::Ref<eng::RigidBody2D> footBody;
    float rotVel = 0.f;
    float oldRot = 0.f;
    eng::Ref<body::hitEffector> hitEffect;
    float force = 3000.f;

    void Start() override;
    void FixedUpdate() override;
    void OnCollisionEnter2D(const eng::Collision2D& collision) override;
};

}  // namespace robot
