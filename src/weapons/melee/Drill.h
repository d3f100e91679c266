#pragma once
#include <vector>

#include "engine/object/Ref.h"
#include "weapons/melee/meleeWeapon.h"

namespace eng {
class Collider2D;
class GameObject;
}  // namespace eng

namespace weapons {

class weaponPart;

// The drill: a cone on a segmented body that grows out of the hand once taken and hangs free on
// the hand's hinge. From 0.5 s the stick pulls it; at 1 s its turbo fires, thrusting it forward
// and making it a beam-damage thing that drags in and throws back what it touches; from 1.75 s
// the stick also turns it, and a released stick locks its turn for good. It drops 2.5 s after
// the turbo started.
class Drill : public meleeWeapon {
public:
    static constexpr float HandSideOffset = -0.45f;
    static constexpr float WeaponSideOffset = -0.22f;
    static constexpr float SteeringDelay = 0.5f;
    static constexpr float LaunchDelay = 1.f;
    static constexpr float TurningDelay = 1.75f;
    static constexpr float TurboTime = 2.5f;
    // The stick's pull, and the turn rate (degrees per second) once turning is on.
    static constexpr float StickForce = 200.f;
    static constexpr float TurnRate = 50.f;
    // The stick angle past which the drill turns one way, below which the other (the same value
    // on both sides, as the game has it).
    static constexpr float TurnAngle = 10.f;
    // The full-grown scale.
    static constexpr float GrownX = 0.68f;
    static constexpr float GrownY = 0.3f;
    static constexpr float SparkDivisor = 250.f;
    static constexpr int HandLossChildren = 0;

    eng::Ref<eng::GameObject> drillTurbo;
    float speedTurbo = 0.f;
    std::vector<eng::Ref<eng::Collider2D>> cl;
    float speedAttract = 0.f;
    bool GigaDrill = false;
    float speedGrowthX = 0.f;
    float speedGrowthY = 0.f;
    bool speedAct = false;
    bool megaSpeedAct = false;
    eng::Ref<weaponPart> weapPart;

    Drill() : meleeWeapon(HandLossChildren) {}

    void activateWeap(eng::RigidBody2D* hand, core::ROBOTCONT_CLASS* owner, bool firstHand) override;
    void removeWeap() override;
    // Timed steps (nothing once the drill is dropped).
    void enableSteering();
    void prepareLaunch();
    void enableTurning();

    void Start() override;
    void FixedUpdate() override;
    void OnCollisionEnter2D(const eng::Collision2D& collision) override;
};

}  // namespace weapons
