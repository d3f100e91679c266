#pragma once
#include "characters/common/LimitRecord.h"
#include "engine/math/Vec2.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"

namespace eng {
class HingeJoint2D;
class RigidBody2D;
}  // namespace eng

namespace characters {

class brakkaCont;

// The ape's walking script (its only state script). Every physics step it writes the leg, foot,
// head, trunk and neck windows the controller applies; with the stick centred it holds a
// standing pose toward the last direction, otherwise it swings legs and feet through a
// two-phase step cycle (or steers in the air when no foot has touched for long); it keeps belly
// and pelvis leaning with the facing, pushes the head along the stick, and jumps when the stick
// is held up.
class brakkaMove : public eng::Component {
public:
    // One pose: the windows of the legs, feet, head, trunk and neck (degrees).
    struct Pose {
        LimitRecord leg1, leg2, foot1, foot2, head, body, neck;
    };
    // Standing toward a side.
    static constexpr Pose StandRight{{-90.f, 45.f}, {-70.f, 45.f}, {0.f, 60.f}, {0.f, 80.f}, {0.f, 90.f}, {-30.f, -5.f}, {0.f, 30.f}};
    static constexpr Pose StandLeft{{-45.f, 90.f}, {-45.f, 70.f}, {-60.f, 0.f}, {-80.f, 0.f}, {-90.f, 0.f}, {5.f, 30.f}, {-30.f, 0.f}};
    // Walking toward a side (the neck keeps its window).
    static constexpr Pose WalkRight{{-110.f, -30.f}, {-70.f, -10.f}, {30.f, 90.f}, {30.f, 80.f}, {90.f, 90.f}, {-30.f, -5.f}, {}};
    static constexpr Pose WalkLeft{{30.f, 110.f}, {10.f, 70.f}, {-90.f, -30.f}, {-80.f, -30.f}, {-90.f, 0.f}, {5.f, 30.f}, {}};
    // A limb stops this far inside its window.
    static constexpr float LimbMargin = 5.f;
    // The swing back runs this much faster than the swing forward.
    static constexpr float ReturnShare = 1.25f;
    // Jump: the stick held above this for more than FlyHold steps, a foot touch no older than
    // JumpTouch, the pelvis upright (its up axis above UprightPelvis).
    static constexpr float FlyStick = 0.7f;
    static constexpr int FlyHold = 30;
    static constexpr int JumpTouch = -39;
    static constexpr float UprightPelvis = 0.5f;
    // After a jump the ape counts as airborne; the pelvis keeps this share of its sideways speed,
    // and a jump rising slower than MinRise is replaced by this share of the jump.
    static constexpr int JumpTouchAfter = -50;
    static constexpr float JumpKeepSideways = 0.4f;
    static constexpr float MinRise = 16.f;
    static constexpr float WeakJumpShare = 0.1f;
    // The stick pointing down (at or below this): the cycle does not restart and nothing is
    // balanced.
    static constexpr float CrouchStick = -0.7f;
    // Walking steps run while a foot touched no longer than this ago (or on a turn of the stick);
    // the first half of the cycle needs a touch no older than FirstHalfTouch.
    static constexpr int WalkTouch = -50;
    static constexpr int FirstHalfTouch = -9;
    // Air steering: sideways push per stick, and the brake per unit of sideways speed.
    static constexpr float AirPush = 500.f;
    static constexpr float AirBrake = -25.f;
    // Balance: the belly leans half as far as the pelvis; at most this much angle is corrected.
    static constexpr float BellyLean = 0.5f;
    static constexpr float MaxBalance = 30.f;
    static constexpr float HeadPush = 100.f;

    eng::Ref<brakkaCont> kc;
    eng::Vec2 memoPlayDir{1.f, 0.f};
    float speedMoveleg1 = 200.f, speedMoveleg2 = 200.f;
    float speedMovefoot1 = 200.f, speedMovefoot2 = 200.f;
    int time = 0;
    int TIME_CYCLE = 30;
    int gaitPeriod = 100;
    float lastStickX = 0.f;
    float equilforce = 0.2f;
    int jumpForce = 150;
    int timeToFly = 0;

    void Start() override;
    void FixedUpdate() override;

    // Turns a limb toward its hinge's window end, stopping 5 degrees short of it.
    static void moveMember(float speed, eng::RigidBody2D* body, eng::HingeJoint2D* hinge);
    void jump();
    // One walking step with the stick's x.
    void walkStep(float x);
    // The share of each limb's rate a walking step turns it by at this point of the cycle: the
    // base rate one way through the first half while a foot touched lately, 1.25 times it the
    // other way otherwise (0 with the stick centred).
    float swingShare(float x) const;

private:
    void writePose(const Pose& pose, bool withNeck);
    void stand();
    void balance();
};

}  // namespace characters
