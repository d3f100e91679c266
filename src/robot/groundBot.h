#pragma once
#include <cstdint>

#include "characters/common/jetWalk.h"
#include "engine/object/Ref.h"

namespace eng {
class HingeJoint2D;
class RigidBody2D;
struct Vec2;
}  // namespace eng

namespace robot {

class RobotController;

// The robot fighter's state script on the ground (state 0). Each physics step it balances the
// chest, swings the legs in one of two gaits while the stick is held sideways (gait B once a leg
// has been damaged), closes the legs and locks the ankles while standing, opens the hips for a
// crouch or a fall, jumps or takes off when the stick is held up, steers in the air without
// thrust, pushes the body round when it turns, and refills fuel.
class groundBot : public characters::jetWalk {
public:
    static constexpr int State = 0;
    // Gait cycles (steps) and the windows the gaits open for the ankles (degrees).
    static constexpr int GaitACycle = 80;
    static constexpr int GaitBCycle = 60;
    static constexpr float GaitAnkle = 130.f;
    // A limb stops this far inside its window.
    static constexpr float LimbMargin = 5.f;
    // The gaits run while the chest leans less than this and the stick points above CrouchStick.
    static constexpr float WalkTilt = 40.f;
    static constexpr float CrouchStick = -0.7f;
    // Air steering of the old air control: the pelvis along the stick, the feet against it.
    static constexpr float OldAirPelvis = 4000.f;
    static constexpr float OldAirFoot = -2000.f;
    // Hip windows: walking, and open for a crouch or a fall (degrees).
    static constexpr float WalkHip = 50.f;
    static constexpr float OpenHip = 90.f;
    static constexpr int AirborneTouch = -50;
    // The old air control tumbles the body while the stick points down and sideways.
    static constexpr int TumbleTouch = -99;
    static constexpr float TumbleSide = 5300.f;
    static constexpr float TumbleLift = 1060.f;
    // The fists are pushed along the stick in the air while the world's gravity is stronger
    // than this (downward); the push falls with the foot blocks left.
    static constexpr float FistPushGravity = -2.f;
    static constexpr float FistPush = 500.f;
    static constexpr float FullFoot = 12.f;
    static constexpr float FallLegShare = 0.5f;
    // Standing: the legs close at this rate while a foot touched lately; the hips and ankles.
    static constexpr int CloseLegsTouch = 40;
    static constexpr float CloseLegsRate = 100.f;
    static constexpr float StandHip = 25.f;
    static constexpr float StandAnkleNear = 5.f;
    static constexpr float StandAnkleFar = 25.f;
    // Balance: at most this much tilt is corrected at once; airborne or stunned at this share.
    static constexpr float MaxBalance = 30.f;
    static constexpr float LooseBalance = 0.4f;
    static constexpr float OldAirMaxFuel = 100.f;
    // Turn-around push and the refill.
    static constexpr int AirTouch = 20;
    static constexpr float TurnChestPush = 3000.f;
    static constexpr float TurnPelvisPush = 1000.f;
    static constexpr float AirFuel = 0.3f;
    static constexpr float GroundFuel = 0.2f;
    // Falling with the stick held for this long takes off.
    static constexpr int FallTouch = -30;
    static constexpr float FallTakeOffSteps = 5.f;

    eng::Ref<RobotController> rb;
    float speedJambe1 = 0.f, speedJambe2 = 0.f;
    float memoX = 0.f;
    float speedJambe = 200.f;
    float speedPied = 200.f;
    int time = 0;
    int timeCycle = 100;
    float velocityX = 0.f;
    int state = 0;
    int walkType = 0;
    // The limb drive the steps turn the legs and feet with (moveMember).
    using LimbDrive = void (*)(float speed, eng::RigidBody2D* body, eng::HingeJoint2D* joint);
    LimbDrive drive = &groundBot::moveMember;

    void FixedUpdate() override;

    // Turns a limb toward the window end the speed heads for, stopping 5 degrees short of it.
    static void moveMember(float speed, eng::RigidBody2D* body, eng::HingeJoint2D* joint);
    // Ground under the point (a line cast 2 units straight down on groundMask).
    bool groundCheck(eng::Vec2 from) const;
    // From now on the robot walks with gait B (a leg part's loss calls it).
    void lostStableLeg();

    void walkGaitA(float x);
    void walkGaitB(float x);

protected:
    characters::jetCreatureCont* walker() const override;
    bool groundUnder(eng::Vec2 from) const override;

private:
    void gaitClock(RobotController& c, float tilt, eng::Vec2 stick, bool oldAir);
    void hipWindows(RobotController& c, eng::Vec2 stick, bool oldAir);
    void standStill(RobotController& c);
    void balance(RobotController& c, float tilt, eng::Vec2 stick, bool oldAir);
    void turnAndRefill(RobotController& c, eng::Vec2 stick);
};

}  // namespace robot
