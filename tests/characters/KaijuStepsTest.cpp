// Two rules of the kaiju's steps: the gait clock runs through one period and starts again,
// and the arm windows computed from the aim stay the right way round.
#include <cmath>

#include "characters/KaijuFixture.h"
#include "engine/physics/HingeJoint2D.h"

namespace kaijutest {
namespace {

class KaijuSteps : public KaijuTest {};

TEST_F(KaijuSteps, TheGaitClockRunsOnePeriodAndStartsAgain) {
    ground();
    auto* k = spawn({0.f, 4.9f});
    releaseMap();
    seconds(2.5f);
    characters::vorgaxMove& w = walk(k);
    ASSERT_EQ(w.time, 0);
    ASSERT_EQ(w.gaitPeriod, 100) << "until the first gait step";
    k->setDirection({1.f, 0.f});
    steps(1);
    EXPECT_EQ(w.time, 1);
    EXPECT_EQ(w.gaitPeriod, w.TIME_CYCLE);
    EXPECT_EQ(w.state, 1);
    steps(w.TIME_CYCLE - 2);
    EXPECT_EQ(w.time, w.TIME_CYCLE - 1);
    steps(1);
    EXPECT_EQ(w.time, 0) << "the step that reaches the period starts the clock again";
    steps(1);
    EXPECT_EQ(w.time, 1);
    w.time = -5;
    steps(1);
    EXPECT_EQ(w.time, 0) << "a negative clock is set to the period, which starts it again";
    EXPECT_EQ(k->hmJambe1.min, -85.f) << "facing right the legs swing forward";
    k->setDirection({});
    steps(1);
    EXPECT_EQ(w.time, 0);
}

TEST_F(KaijuSteps, ArmWindowsNarrowedPastZeroStayTheRightWayRound) {
    auto* k = spawn();
    settle();
    // A stick opposite the arms' aim: the window [a - 45 + d, a + 45 - d] crosses itself.
    k->setDirection({0.f, 1.f});
    steps(1);
    ASSERT_GT(std::abs(k->diff1BrasNoLimit), 45.f);
    EXPECT_LE(k->jmBras1.min, k->jmBras1.max);
    EXPECT_LE(k->jmBras2.min, k->jmBras2.max);
    const eng::JointAngleLimits2D applied = k->hjBras1->limits();
    EXPECT_FLOAT_EQ(applied.min, k->jmBras1.min);
    EXPECT_FLOAT_EQ(applied.max, k->jmBras1.max);
}

}  // namespace
}  // namespace kaijutest
