// The movement abilities in whole matches on the training field: a robot walking right and
// punching every 0.7 s dashes its boot, boosts and jumps back, and never ends inside a wall; a
// humanoid robot off the ground with the stick held up is held up by its chest and pulses with its
// feet.
#include <gtest/gtest.h>

#include <cmath>

#include "body/robotCont.h"
#include "engine/object/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/RigidBody2D.h"
#include "robot/FootTurbo.h"
#include "robot/RobotController.h"
#include "robot/flyingHelp.h"
#include "robot/footPulse.h"
#include "robot/miniTelep.h"
#include "robot/turboAb.h"
#include "support/MatchScenarioFixture.h"

namespace {

class MoveAbilitiesScenario : public MatchScenarioFixture {};

// The inner faces of the training field's walls.
constexpr float kWallFace = 22.f;

// The walk, the punches and the wall check share one loop, and what the abilities did is collected
// frame by frame and judged only after it.
TEST_F(MoveAbilitiesScenario, AWalkingPunchingRobotDashesBoostsAndJumpsBackInsideTheWalls) {
    bootMatch({.characters = {"robot", "kaiju"}, .pickUps = false});
    engine->runSeconds(3.f, kFrame);
    auto robots = fightersOf<robot::RobotController>();
    ASSERT_EQ(robots.size(), 1u);
    robot::RobotController* r = robots[0];
    auto* dash = r->gameObject().GetComponentInChildren<robot::FootTurbo>(true);
    auto* turbo = r->gameObject().GetComponentInChildren<robot::turboAb>(true);
    auto* jump = r->gameObject().GetComponentInChildren<robot::miniTelep>(true);
    ASSERT_TRUE(dash && turbo && jump);
    EXPECT_EQ(dash->pr.get(), r->footPart[1].get()) << "on the far boot";

    // A dash or boost can be over long before the loop ends, so each flag latches: once true it
    // stays true.
    bool dashed = false, boosted = false;
    int jumps = 0;
    float rootX = r->transform().position().x;
    // Rounded rather than cut, so a quotient just under a whole number doesn't lose a frame: with
    // frames of 1/60 s, 0.7 s gives 42, and punches fall on frames 0, 42, 84 and so on.
    const int framesPerPunch = static_cast<int>(std::lround(0.7f / kFrame));
    for (int frame = 0; frame < static_cast<int>(20.f / kFrame); ++frame) {
        r->setDirection({1.f, 0.f});
        if (frame % framesPerPunch == 0) r->punch();
        engine->runFrames(1, kFrame);
        dashed = dashed || dash->isDashing;
        boosted = boosted || turbo->enabled();
        // A jump is read as any change of the root's x since the previous frame, compared exactly.
        // This relies on walking moving the bodies and not the root; the wall check therefore
        // reads the pelvis.
        if (r->transform().position().x != rootX) ++jumps;
        rootX = r->transform().position().x;
        const float x = r->getBassin()->position().x;
        // Checked on every frame, so a brief pass through a wall fails too; a NaN position fails
        // both comparisons.
        ASSERT_TRUE(x > -kWallFace && x < kWallFace) << "the pelvis at " << x << " after " << frame << " frames";
    }
    EXPECT_TRUE(dashed) << "the boot dashed";
    EXPECT_TRUE(boosted) << "the turbo boosted";
    EXPECT_GE(jumps, 1) << "the robot jumped back";
}

TEST_F(MoveAbilitiesScenario, AHumanoidInTheAirWithTheStickUpIsHeldUpAndPulses) {
    bootMatch({.characters = {"humanoid", "humanoid"}, .pickUps = false});
    engine->runSeconds(3.f, kFrame);
    auto humanoids = fightersOf<body::robotCont>();
    ASSERT_EQ(humanoids.size(), 2u);
    body::robotCont* h = humanoids[0];
    auto* lift = h->gameObject().GetComponentInChildren<robot::flyingHelp>(true);
    auto pulses = h->gameObject().GetComponentsInChildren<robot::footPulse>(true);
    ASSERT_TRUE(lift);
    // This must stay an assert: the loop below indexes two pulses and two wasOn entries.
    ASSERT_EQ(pulses.size(), 2u) << "one on each foot";
    EXPECT_EQ(lift->numPartMax, -1) << "no lift while it stands";

    int pulsed = 0;
    bool wasOn[2] = {false, false};
    float highest = h->getBassin()->position().y;
    // Only the first humanoid is steered; the direction is set again before each frame.
    for (int frame = 0; frame < static_cast<int>(5.f / kFrame); ++frame) {
        h->setDirection({0.f, 1.f});
        engine->runFrames(1, kFrame);
        highest = std::max(highest, h->getBassin()->position().y);
        for (size_t i = 0; i < 2; ++i) {
            const bool on = pulses[i]->cl && pulses[i]->cl->enabled();
            // Counts switch-ons, not frames spent on: off, on, on, off, on adds two. A foot whose
            // cl is null counts as off.
            if (on && !wasOn[i]) ++pulsed;
            wasOn[i] = on;
        }
    }
    // Read once after the last frame, unlike the pulses and the height, so the value must still be
    // above zero when the five seconds end.
    EXPECT_GT(lift->numPartMax, 0) << "the chest was held up in the air";
    EXPECT_GE(pulsed, 1) << "a foot pulsed";
    EXPECT_GT(highest, 3.f);
}

}  // namespace
