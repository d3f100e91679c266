#pragma once
#include <cstdint>

#include "engine/math/Vec2.h"
#include "characters/common/jetWalk.h"
#include "engine/object/Ref.h"

namespace eng {
class HingeJoint2D;
class RigidBody2D;
}  // namespace eng

namespace characters {

class VorgaxCont;

// The kaiju's walking script (state 0): swings legs, feet and tail in a gait cycle toward the
// stick, stands toward the last direction when it is released, keeps chest and pelvis upright,
// regenerates fuel, steers in the air, and decides on jumps and take-offs.
class vorgaxMove : public jetWalk {
public:
    // Gait windows (degrees) and the tail's rates along it, root first.
    static constexpr float TailRateShare[3] = {1.f, 0.5f, 0.25f};
    static constexpr float StandLeg = 45.f;
    static constexpr float StandFoot = 45.f;
    static constexpr float HeadTurn = 90.f;
    static constexpr float TailDown = 90.f;
    static constexpr float TailUpFirst = 15.f;
    static constexpr float TailUpStep = 15.f;
    static constexpr float GaitLegNear = 20.f, GaitLegFar = 85.f;
    static constexpr float GaitFootNear = 30.f, GaitFootFar = 90.f;
    // A limb stops this far inside its window.
    static constexpr float LimbMargin = 5.f;
    // Uprighting: only while the stick is above this; the chest leans this much with the stick.
    static constexpr float UprightStick = -0.7f;
    static constexpr float UprightLean = 0.25f;
    static constexpr float UprightMax = 30.f;
    // Air control and fuel.
    static constexpr int AirTouch = 20;
    static constexpr float AirChestPush = 3000.f;
    static constexpr float AirPelvisPush = 1000.f;
    static constexpr float AirFuel = 0.3f;
    static constexpr float GroundFuel = 0.2f;
    // Take-off while falling with the stick held.
    static constexpr int AirborneTouch = -31;
    static constexpr float TakeOffSteps = 5.f;

    eng::Vec2 memoPlayDir{1.f, 0.f};
    float headPushForce = 100.f;
    float speedMoveleg1 = 200.f, speedMoveleg2 = 200.f;
    float speedMovefoot1 = 200.f, speedMovefoot2 = 200.f;
    float speedMovetail = 150.f;
    int time = 0;
    int TIME_CYCLE = 30;
    int gaitPeriod = 100;
    int state = 0;
    float equilforce = 0.2f;
    eng::Ref<VorgaxCont> gc;
    float velocityX = 0.f;
    int walkType = 0;

    void Start() override;
    void FixedUpdate() override;

    // Advances a limb by speed (degrees per second) while its hinge is inside its window.
    static void moveMember(float speed, eng::RigidBody2D* body, eng::HingeJoint2D* hinge);
    // A line cast down from a point against the ground mask: true when ground lies there.
    bool groundCheck(eng::Vec2 position, eng::Vec2 direction, float length) const;

protected:
    jetCreatureCont* walker() const override;
    bool groundUnder(eng::Vec2 from) const override;

private:
    void gaitStep(float stickX);
    void moveTail(float sign);
    void setTailRecords(bool right);
};

}  // namespace characters
