// The robot's ground script on flat ground and a manual clock: the jump and take-off thresholds,
// the refill, the old air control's capacity, the gait tables seen through a recording limb
// drive, and the limb drive's margin.
#include <vector>

#include "core/GAME_STATE.h"
#include "engine/physics/HingeJoint2D.h"
#include "engine/render/ParticleSystem.h"
#include "robot/RobotFixture.h"
#include "robot/flyBot.h"
#include "robot/groundBot.h"

namespace robottest {
namespace {

using robot::groundBot;
using robot::RobotController;

// The tests drive the ground script through the stick and read its counters and the robot's stored
// joint windows; the gait test also swaps the function that moves the limbs.
class RobotGround : public RobotTest {
protected:
    static groundBot* walk(RobotController* r) { return r->gameObject().GetComponent<groundBot>(); }
    static bool flamesPlaying(RobotController* r) {
        for (auto& p : r->propulsor)
            if (p && p->isPlaying()) return true;
        return false;
    }
    // Holds the stick up for 30 steps with the fuel pinned at `fuel`.
    void holdUpThirtySteps(RobotController* r, float fuel) {
        // Capacity and fuel get the same value, so the refill during the hold cannot lift the fuel
        // over the limit being tested.
        r->fuel = r->maxFuel = fuel;
        hold(r, {0.f, 1.f}, 30);
        // A failed ASSERT here leaves only this helper, not the test that called it.
        ASSERT_EQ(walk(r)->timeToFly, 30);
        ASSERT_EQ(r->StateRobot, 0);
    }
};

TEST_F(RobotGround, AtTheFuelLimitTheHeldStickJumpsOnStep31AndJustAboveItTakesOff) {
    auto* r = standing();
    holdUpThirtySteps(r, 50.f);
    EXPECT_LT(r->getCorps()->velocity().y, 2.f) << "no jump before step 31";
    // Step 31 decides between jump and flight, by the fuel. At exactly 50 the robot jumps, the
    // count returns to 0 and the state stays on the ground.
    hold(r, {0.f, 1.f}, 1);
    EXPECT_EQ(walk(r)->timeToFly, 0) << "the jump starts the count again";
    EXPECT_GT(r->getCorps()->velocity().y, 4.f) << "the jump's impulse on chest and belly";
    EXPECT_EQ(r->StateRobot, 0) << "50 is not above the take-off limit";
    EXPECT_FALSE(flamesPlaying(r));

    // A second robot, 12 units away, takes the other branch, so nothing left over from the first
    // one's jump can influence it.
    auto* other = spawn({12.f, 4.9f});
    seconds(3.f);
    holdUpThirtySteps(other, 50.1f);
    hold(other, {0.f, 1.f}, 1);
    EXPECT_EQ(other->StateRobot, 1) << "takes off on step 31";
    EXPECT_TRUE(other->gameObject().GetComponent<robot::flyBot>()->enabled());
    EXPECT_FALSE(walk(other)->enabled());
    EXPECT_TRUE(flamesPlaying(other));
    // The halved gravity is looked for one step after the take-off, not in the take-off step
    // itself.
    hold(other, {0.f, 1.f}, 1);
    for (eng::RigidBody2D* body : life(other).getAllRb()) EXPECT_FLOAT_EQ(body->gravityScale(), 0.5f) << body->gameObject().name();
}

TEST_F(RobotGround, WithoutALiveJetTheStickHeldUpNeverTakesOff) {
    auto* r = standing();
    r->propulsor1 = r->propulsor2 = 0;
    // 150 steps are almost five times the hold that normally leads to a jump or a flight.
    hold(r, {0.f, 1.f}, 150);
    EXPECT_EQ(r->StateRobot, 0);
    EXPECT_FALSE(flamesPlaying(r));
}

TEST_F(RobotGround, FuelRefillsFasterLongAfterATouchAndNeverPastTheCapacity) {
    auto* r = standing();
    // The counter falls by one before the refill: 21 is still a recent touch, 20 is not.
    struct Case {
        int touch;
        float gain;
    };
    for (const Case c : {Case{21, 0.2f}, Case{20, 0.3f}}) {
        r->fuel = 10.f;
        r->touch = c.touch;
        steps(1);
        EXPECT_NEAR(r->fuel, 10.f + c.gain, 1e-4f) << "touch " << c.touch;
    }
    // The tank lacks 0.1, less than the smallest gain of 0.2, so an unclamped refill would
    // overshoot the capacity.
    r->fuel = r->maxFuel - 0.1f;
    steps(1);
    EXPECT_FLOAT_EQ(r->fuel, r->maxFuel);

    state().OLD_AIR_CONTROL = true;
    r->maxFuel = 40.f;
    steps(1);
    EXPECT_FLOAT_EQ(r->maxFuel, 100.f) << "the old air control restores the capacity every ground step";
    state().OLD_AIR_CONTROL = false;
}

// The hip check reads the limits from the joint itself, while the ankle checks read the windows
// stored on the robot. Equal min and max leave an ankle no play, which is what locks it.
TEST_F(RobotGround, StandingClosesTheHipsToASortedWindowAndLocksTheAnklesToTheFacing) {
    auto* r = standing();
    hold(r, {0.f, 0.f}, 1);
    EXPECT_FLOAT_EQ(r->hjJambe1->limits().min, -25.f) << "applied";
    EXPECT_FLOAT_EQ(r->hjJambe1->limits().max, 25.f);
    struct Case {
        float facing, foot1, foot2;
    };
    // Turning round mirrors the angles and swaps the feet: 5 and 25 become -25 and -5. Foot 1 thus
    // takes the negative of foot 2's angle, and min never exceeds max.
    for (const Case c : {Case{1.f, 5.f, 25.f}, Case{-1.f, -25.f, -5.f}}) {
        // The facing is set directly because a centred stick gives none.
        walk(r)->memoX = c.facing;
        hold(r, {0.f, 0.f}, 1);
        EXPECT_FLOAT_EQ(r->jmPied1.min, c.foot1);
        EXPECT_FLOAT_EQ(r->jmPied1.max, c.foot1);
        EXPECT_FLOAT_EQ(r->jmPied2.min, c.foot2);
        EXPECT_FLOAT_EQ(r->jmPied2.max, c.foot2);
    }
}

// ---- Gait tables ---------------------------------------------------------------------------------

struct LimbCall {
    float speed;
    eng::RigidBody2D* body;
};
// The drive is a plain function pointer and cannot capture anything, so the record has to be a
// global. It outlives each case and must be cleared before the next one.
std::vector<LimbCall> limbCalls;
// Only notes the call; no limb is turned, so the pose stays the same from case to case.
void recordLimb(float speed, eng::RigidBody2D* body, eng::HingeJoint2D*) { limbCalls.push_back({speed, body}); }

// The sign each limb is driven with: leg 1, leg 2, foot 1, foot 2.
struct Signs {
    // A 0 means that the limb was not driven, which no row of the table expects.
    int leg1, leg2, foot1, foot2;
    bool operator==(const Signs&) const = default;
};

Signs signsOf(RobotController* r) {
    Signs s{0, 0, 0, 0};
    // If a limb were driven twice the later call would win, which is why the test also counts the
    // calls.
    for (const LimbCall& c : limbCalls) {
        const int sign = c.speed > 0.f ? 1 : -1;
        if (c.body == r->jambe1.get()) s.leg1 = sign;
        if (c.body == r->jambe2.get()) s.leg2 = sign;
        if (c.body == r->pied1.get()) s.foot1 = sign;
        if (c.body == r->pied2.get()) s.foot2 = sign;
    }
    return s;
}

TEST_F(RobotGround, TheGaitsDriveEachLimbTheWayTheirTablesSay) {
    auto* r = standing();
    groundBot* w = walk(r);
    w->drive = &recordLimb;
    struct Case {
        int gait;
        float x;
        int time;
        Signs signs;
        float ankleMin, ankleMax;
    };
    // Times 20 and 60 lie on the edges of the band and count as outside it. At 30 the legs are in
    // the first half (1, -1) and the feet in the band (1, -1); at 60 the legs are in the second
    // half (-1, 1) and the feet are back to (-1, 1). The sign of x changes only the ankle window,
    // never the limb signs.
    const Case cases[] = {
        // Gait A: legs by the half of the 80-step cycle, feet by the band 20 < time < 60.
        {0, 1.f, 10, {1, -1, -1, 1}, 0.f, 130.f},   {0, 1.f, 30, {1, -1, 1, -1}, 0.f, 130.f},
        {0, 1.f, 50, {-1, 1, 1, -1}, 0.f, 130.f},   {0, 1.f, 70, {-1, 1, -1, 1}, 0.f, 130.f},
        {0, -1.f, 10, {1, -1, -1, 1}, -130.f, 0.f}, {0, -1.f, 30, {1, -1, 1, -1}, -130.f, 0.f},
        {0, -1.f, 50, {-1, 1, 1, -1}, -130.f, 0.f}, {0, -1.f, 70, {-1, 1, -1, 1}, -130.f, 0.f},
        {0, 1.f, 20, {1, -1, -1, 1}, 0.f, 130.f},   {0, 1.f, 60, {-1, 1, -1, 1}, 0.f, 130.f},
        // Gait B: by the half of the 60-step cycle, the same both ways.
        {1, 1.f, 10, {1, -1, -1, 1}, 0.f, 130.f},   {1, 1.f, 40, {-1, 1, 1, -1}, 0.f, 130.f},
        {1, -1.f, 10, {1, -1, -1, 1}, -130.f, 0.f}, {1, -1.f, 40, {-1, 1, 1, -1}, -130.f, 0.f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "gait " << c.gait << " x " << c.x << " time " << c.time);
        limbCalls.clear();
        w->time = c.time;
        if (c.gait == 0) w->walkGaitA(c.x);
        else w->walkGaitB(c.x);
        // Four calls together with four non-zero signs mean one call for each limb.
        EXPECT_EQ(limbCalls.size(), 4u);
        EXPECT_EQ(signsOf(r), c.signs);
        EXPECT_EQ(w->timeCycle, c.gait == 0 ? 80 : 60);
        EXPECT_FLOAT_EQ(r->jmPied1.min, c.ankleMin);
        EXPECT_FLOAT_EQ(r->jmPied2.max, c.ankleMax);
    }
    limbCalls.clear();
    w->walkGaitA(0.f);
    EXPECT_TRUE(limbCalls.empty()) << "a centred stick drives nothing";

    // A damaged leg switches to gait B, which the physics step then runs.
    w->lostStableLeg();
    limbCalls.clear();
    r->touch = 50;
    // Time 5 lies in the first half of the cycle, where both gaits give the same signs. The cycle
    // length of 60 is therefore what proves that gait B ran.
    w->time = 5;
    hold(r, {1.f, 0.f}, 1);
    EXPECT_EQ(w->timeCycle, 60);
    EXPECT_EQ(signsOf(r), (Signs{1, -1, -1, 1}));
}

TEST_F(RobotGround, TheLimbDriveStopsFiveDegreesShortOfTheLimitItHeadsFor) {
    auto* r = standing();
    eng::HingeJoint2D* hip = r->hjJambe1.get();
    eng::RigidBody2D* leg = r->jambe1.get();
    // The windows are built around the angle the hip has after settling, so the test doesn't
    // depend on the exact pose.
    const float angle = hip->jointAngle();
    struct Case {
        float speed, min, max;
        bool turns;
    };
    // A positive speed heads for min and a negative one for max. With 5.1 degrees left the limb
    // still turns; with 4.9 it stops, however much room the other side has.
    for (const Case c : {Case{100.f, angle - 5.1f, angle + 60.f, true}, Case{100.f, angle - 4.9f, angle + 60.f, false},
                         Case{-100.f, angle - 60.f, angle + 5.1f, true}, Case{-100.f, angle - 60.f, angle + 4.9f, false}}) {
        SCOPED_TRACE(testing::Message() << "speed " << c.speed << " window " << c.min - angle << ".." << c.max - angle);
        hip->setLimits(c.min, c.max);
        // A spin of 7 serves as a marker. No step runs before the check, so it is still 7 if the
        // drive only queued a rotation and 0 if the drive stopped the leg.
        leg->setAngularVelocity(7.f);
        groundBot::moveMember(c.speed, leg, hip);
        if (c.turns) EXPECT_FLOAT_EQ(leg->angularVelocity(), 7.f) << "a rotation move is queued, the spin left alone";
        else EXPECT_FLOAT_EQ(leg->angularVelocity(), 0.f);
    }
}

}  // namespace
}  // namespace robottest
