// The robot's flight script on a manual clock: the fuel it burns and the landing when it runs
// out, the landing on a released stick, the legs swapping their spread, and the pushes of a
// hover step with and without fingers.
#include <cmath>

#include "engine/render/ParticleSystem.h"
#include "robot/RobotFixture.h"
#include "robot/flyBot.h"

namespace robottest {
namespace {

using robot::flyBot;
using robot::RobotController;

// Flight is reached through the stick, as in play, rather than by setting the state, so both
// scripts and the flames are in the condition that a real take-off leaves.
class RobotFlight : public RobotTest {
protected:
    // Standing on the ground, then flying after the stick has been held up past the hold.
    RobotController* flying() {
        auto* r = standing();
        // The take-off comes on the 31st held step; one step fewer would leave the robot on the
        // ground with StateRobot at 0.
        hold(r, {0.f, 1.f}, 31);
        EXPECT_EQ(r->StateRobot, 1);
        return r;
    }
    static flyBot* fly(RobotController* r) { return r->gameObject().GetComponent<flyBot>(); }
};

TEST_F(RobotFlight, EachStepBurnsTheCostDownToNothingAndEmptyTheRobotLands) {
    auto* r = flying();
    const float cost = fly(r)->costFuel;
    ASSERT_GT(cost, 0.f);
    // Two and a half costs make the third step meet a remainder of half a cost, less than it wants
    // to burn, so the clamp at zero is reached.
    r->fuel = 2.5f * cost;
    hold(r, {0.f, 1.f}, 1);
    EXPECT_NEAR(r->fuel, 1.5f * cost, 1e-5f);
    EXPECT_EQ(r->StateRobot, 1);
    hold(r, {0.f, 1.f}, 1);
    EXPECT_NEAR(r->fuel, 0.5f * cost, 1e-5f);
    EXPECT_EQ(r->StateRobot, 1);
    hold(r, {0.f, 1.f}, 1);
    EXPECT_FLOAT_EQ(r->fuel, 0.f) << "never below nothing";
    EXPECT_EQ(r->StateRobot, 0) << "lands once the tank is empty";
}

TEST_F(RobotFlight, AReleasedStickLandsInTheSameStepWithFullGravity) {
    auto* r = flying();
    hold(r, {0.3f, 1.f}, 10);
    ASSERT_EQ(r->StateRobot, 1);
    // Flight halves the gravity; checking it first proves that the 1 found after the landing was
    // really restored.
    ASSERT_FLOAT_EQ(r->getCorps()->gravityScale(), 0.5f);
    hold(r, {0.f, 0.f}, 1);
    EXPECT_EQ(r->StateRobot, 0);
    EXPECT_FALSE(fly(r)->enabled());
    // The step count goes back to zero, so the next flight starts a fresh leg cycle.
    EXPECT_EQ(fly(r)->time, 0);
    for (eng::RigidBody2D* body : life(r).getAllRb()) EXPECT_FLOAT_EQ(body->gravityScale(), 1.f) << body->gameObject().name();
    for (auto& p : r->propulsor) EXPECT_FALSE(p->isPlaying());
    for (auto& f : r->pr) EXPECT_FALSE(f->activeSelf()) << "the flame objects go out";
}

TEST_F(RobotFlight, TheLegsSwapTheirSpreadEveryMaxTimeSteps) {
    auto* r = flying();
    flyBot* f = fly(r);
    const float spread = f->rotLeg;
    const int every = f->maxTIme;
    ASSERT_GT(every, 1);
    // The flight has already counted some steps during the take-off, so only the rest of the first
    // period is held. With a period of 10 and 1 step flown, 8 more steps leave the sign alone and
    // the ninth flips it.
    const int flown = f->time;
    ASSERT_LT(flown, every);
    hold(r, {0.f, 1.f}, every - flown - 1);
    EXPECT_FLOAT_EQ(f->rotLeg, spread);
    hold(r, {0.f, 1.f}, 1);
    EXPECT_FLOAT_EQ(f->rotLeg, -spread);
    // One whole period later the sign flips back.
    hold(r, {0.f, 1.f}, every);
    EXPECT_FLOAT_EQ(f->rotLeg, spread);
}

TEST_F(RobotFlight, WithoutFingersTheFeetPushBackAndTheChestTakesTwoHalfPushesMore) {
    const eng::Vec2 stick{0.6f, 0.8f};
    const float flySpeed = 300.f, ratio = 0.5f;
    // The thrust is (0.6, 0.8) x 150 = (90, 120). With fingers and no boost the chest gets that
    // and the pelvis (180, 240). Without fingers each foot gets (-45, -60) and the chest rises to
    // (180, 240), so the two half pushes taken by the feet come back on the chest.
    const eng::Vec2 thrust = stick * (flySpeed * ratio);
    struct Case {
        bool fingerless;
        float add;
        eng::Vec2 chest, pelvis, foot;
    };
    for (const Case c : {Case{false, 1.f, thrust, thrust * 2.f, {}}, Case{false, 1.5f, thrust * 1.5f, thrust * 3.f, {}},
                         Case{true, 1.f, thrust * 2.f, thrust * 2.f, thrust * -0.5f}}) {
        SCOPED_TRACE(testing::Message() << "fingerless " << c.fingerless << " boost " << c.add);
        // The pushes come from a static function of plain values, so the sums are checked without
        // a robot or a physics step.
        const flyBot::HoverPushes p = flyBot::hoverPushes(stick, flySpeed, ratio, c.add, c.fingerless);
        EXPECT_NEAR(p.chest.x, c.chest.x, 1e-3f);
        EXPECT_NEAR(p.chest.y, c.chest.y, 1e-3f);
        EXPECT_NEAR(p.pelvis.x, c.pelvis.x, 1e-3f);
        EXPECT_NEAR(p.pelvis.y, c.pelvis.y, 1e-3f);
        EXPECT_NEAR(p.foot.x, c.foot.x, 1e-3f);
        EXPECT_NEAR(p.foot.y, c.foot.y, 1e-3f);
    }
}

}  // namespace
}  // namespace robottest
