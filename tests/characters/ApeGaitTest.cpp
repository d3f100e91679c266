// The ape's walking script and feet: the step cycle's clock and its two phases, the standing and
// walking windows (the head's among them), the jump and its speed rule, air steering and the
// turn of the stick in the air, the stick pointing down, and the feet's push.
#include <cmath>

#include "characters/ApeFixture.h"

namespace apetest {
namespace {

using characters::brakkaCont;
using characters::brakkaMove;
using Pose = brakkaMove::Pose;

// Every test here counts in single steps, because the gait clock, the jump counter and the foot's
// push all advance once per step and are checked for exact values.
class ApeGait : public ApeTest {
protected:
    // The stick is set again before each step, so it counts as held for exactly n steps; the clock
    // checks below rely on that count.
    void hold(brakkaCont* a, eng::Vec2 stick, int n) {
        for (int i = 0; i < n; ++i) {
            a->setDirection(stick);
            steps(1);
        }
    }
    // Compares the window stored on the controller, not the one on the hinge, so a pass here says
    // nothing yet about what the joint uses; the standing and walking test reads two hinges as
    // well.
    static void expectWindow(const characters::LimitRecord& r, float lo, float hi, const char* what) {
        EXPECT_FLOAT_EQ(r.min, lo) << what;
        EXPECT_FLOAT_EQ(r.max, hi) << what;
    }
    // Pass withNeck as false for a walking pose: walking leaves the neck's stored window as
    // standing wrote it, so the pose's own neck values would not match.
    static void expectPose(brakkaCont* a, const Pose& p, bool withNeck) {
        expectWindow(a->hmJambe1, p.leg1.min, p.leg1.max, "leg 1");
        expectWindow(a->hmJambe2, p.leg2.min, p.leg2.max, "leg 2");
        expectWindow(a->jmPied1, p.foot1.min, p.foot1.max, "foot 1");
        expectWindow(a->jmPied2, p.foot2.min, p.foot2.max, "foot 2");
        expectWindow(a->jmHead, p.head.min, p.head.max, "head");
        expectWindow(a->jmBody, p.body.min, p.body.max, "trunk");
        if (withNeck) expectWindow(a->jmNeck, p.neck.min, p.neck.max, "neck");
    }
};

TEST_F(ApeGait, TheStepCycleRunsOnePeriodAndRestartsUnlessTheStickPointsDown) {
    auto* a = standing();
    brakkaMove& w = walk(a);
    ASSERT_EQ(w.gaitPeriod, 100) << "until the first walking step";
    // The first step of the held stick finds no recent touch: the foot's contact comes with it.
    hold(a, {1.f, 0.f}, 1);
    EXPECT_EQ(w.time, 1);
    EXPECT_EQ(a->touch, characters::brakkaFoot::ContactTouch);
    hold(a, {1.f, 0.f}, 1);
    EXPECT_EQ(w.time, 2);
    EXPECT_EQ(w.gaitPeriod, w.TIME_CYCLE);
    // Two steps have already counted, so TIME_CYCLE - 3 more bring the clock to TIME_CYCLE - 1,
    // the last value before the restart.
    hold(a, {1.f, 0.f}, w.TIME_CYCLE - 3);
    EXPECT_EQ(w.time, w.TIME_CYCLE - 1);
    hold(a, {1.f, 0.f}, 1);
    EXPECT_EQ(w.time, 0) << "the step that reaches the period restarts the cycle";

    // The clock is at 0 here, so TIME_CYCLE + 5 steps would show 5 if the cycle still restarted
    // with the stick pointing down.
    hold(a, {1.f, -0.8f}, w.TIME_CYCLE + 5);
    EXPECT_EQ(w.time, w.TIME_CYCLE + 5) << "pointing down, the cycle runs on";
    hold(a, {0.f, 0.f}, 1);
    EXPECT_EQ(w.time, 0) << "standing stops the clock";
}

TEST_F(ApeGait, EachHalfOfTheCycleTurnsTheLimbsItsOwnWayAndALongFlightOnlyTheSecond) {
    auto* a = spawn();
    steps(1);
    brakkaMove& w = walk(a);
    w.gaitPeriod = w.TIME_CYCLE;
    // The share is the expected swing for a stick x. In the first half it is x turned round at
    // full size, in the second it is x times 1.25. With x = -1, time 14 gives 1 and time 15 gives
    // -1.25, so the halves meet between those two steps. Touch overrides the clock: at -9 the
    // first half still applies, but at -10 even time 3 gives -1.25. A centred stick gives 0.
    struct Case {
        float x;
        int time, touch;
        float share;
    };
    for (const Case c : {Case{-1.f, 0, 50, 1.f}, Case{-1.f, 14, -9, 1.f}, Case{-1.f, 15, 50, -1.25f}, Case{-1.f, 3, -10, -1.25f},
                         Case{1.f, 0, 50, -1.f}, Case{1.f, 14, -9, -1.f}, Case{1.f, 15, 50, 1.25f}, Case{1.f, 3, -10, 1.25f},
                         Case{0.f, 3, 50, 0.f}}) {
        w.time = c.time;
        a->touch = c.touch;
        EXPECT_FLOAT_EQ(w.swingShare(c.x), c.share) << "x " << c.x << " time " << c.time << " touch " << c.touch;
    }
}

TEST_F(ApeGait, StandingAndWalkingWriteTheirWindowsToEachSide) {
    auto* a = standing({-7.f, 4.9f});
    expectPose(a, brakkaMove::StandRight, true);
    // One step would not do: the first step of a held stick finds no recent touch, and the walking
    // windows come with a later one.
    hold(a, {1.f, 0.f}, 3);
    expectPose(a, brakkaMove::WalkRight, false);
    expectWindow(a->jmHead, 90.f, 90.f, "walking right the head looks straight ahead");
    expectWindow(a->jmNeck, 0.f, 30.f, "walking keeps the neck's standing window");
    hold(a, {-1.f, 0.f}, 3);
    expectPose(a, brakkaMove::WalkLeft, false);
    expectWindow(a->jmHead, -90.f, 0.f, "walking left");
    // A released stick goes back to a standing pose, but to the one for the side last walked to,
    // hence StandLeft and not the StandRight of the start.
    hold(a, {0.f, 0.f}, 2);
    expectPose(a, brakkaMove::StandLeft, true);
    // The controller applies them.
    EXPECT_FLOAT_EQ(a->hjJambe1->limits().min, brakkaMove::StandLeft.leg1.min);
    EXPECT_FLOAT_EQ(a->hjNeck->limits().max, brakkaMove::StandLeft.neck.max);
}

TEST_F(ApeGait, HoldingUpJumpsOnTheThirtyFirstStepAndNotWithoutARecentTouch) {
    auto* a = standing();
    brakkaMove& w = walk(a);
    hold(a, {0.f, 1.f}, 30);
    EXPECT_EQ(w.timeToFly, 30);
    // Taken after the thirtieth step, so the height gained below is measured from just before the
    // jump.
    const float y0 = a->getBassin()->position().y;
    hold(a, {0.f, 1.f}, 1);
    EXPECT_EQ(w.timeToFly, 0) << "jumped";
    // The bound is a share of jumpForce, so it moves with that setting.
    EXPECT_GT(a->getBassin()->velocity().y, 0.05f * static_cast<float>(w.jumpForce));
    hold(a, {0.f, 1.f}, 20);
    EXPECT_GT(a->getBassin()->position().y, y0 + 1.f) << "the ape is in the air";
    // In the air no foot touches: holding on does not jump again.
    hold(a, {0.f, 1.f}, 25);
    // The jump set the counter to 0 and 45 held steps have followed. A second jump would have set
    // it to 0 again on the way, so a count above 31 shows that the threshold passed without one.
    EXPECT_GT(w.timeToFly, 31);
}

TEST_F(ApeGait, AWeakJumpIsReplacedByATenthOfItsForceAndAStrongOneKeepsItsRise) {
    // There is no ground in this test, so the jump rule is called directly and no foot contact can
    // add to the speeds it leaves.
    auto* a = spawn({0.f, 30.f});
    releaseMap();
    seconds(2.f);
    brakkaMove& w = walk(a);
    struct Case {
        int jumpForce;
        bool replaced;
    };
    for (const Case c : {Case{100, true}, Case{3000, false}}) {
        SCOPED_TRACE(c.jumpForce);
        w.jumpForce = c.jumpForce;
        a->setDirection({0.f, 1.f});
        // Every body is stopped first, so the speeds read after the jump come from the jump itself
        // and from the 5 units of sideways speed given to the pelvis.
        for (eng::RigidBody2D* rb : a->getRobotLife()->getAllRb()) rb->setVelocity({});
        a->getBassin()->setVelocity({5.f, 0.f});
        w.jump();
        EXPECT_EQ(a->touch, brakkaMove::JumpTouchAfter);
        const eng::Vec2 v = a->getBassin()->velocity();
        if (c.replaced) {
            // A force of 100 lifts too weakly, so the velocity becomes 100 / 10 = 10 straight up,
            // for the head as well as the pelvis, and the sideways 5 is lost.
            EXPECT_FLOAT_EQ(v.x, 0.f);
            EXPECT_FLOAT_EQ(v.y, 10.f);
            EXPECT_FLOAT_EQ(a->getHead()->velocity().y, 10.f);
        } else {
            // The strong jump keeps its own rise and only damps the pelvis sideways: 5 * 0.4 = 2.
            EXPECT_NEAR(v.x, 2.f, 1e-3f) << "the pelvis keeps 0.4 of its sideways speed";
            EXPECT_GE(v.y, brakkaMove::MinRise);
        }
    }
}

TEST_F(ApeGait, LongAirborneTheApeSteersAndATurnOfTheStickStillSwingsItsLegs) {
    // With no ground below, the long fall lets touch run down past WalkTouch, the state in which
    // an ordinary held stick no longer walks.
    auto* a = spawn({0.f, 60.f});
    releaseMap();
    seconds(3.5f);
    brakkaMove& w = walk(a);
    ASSERT_LT(a->touch, brakkaMove::WalkTouch);
    // The whole ape's sideways speed (its pieces swing about its middle).
    auto speed = [a] {
        float m = 0.f, p = 0.f;
        for (eng::RigidBody2D* rb : a->getRobotLife()->getAllRb()) {
            m += rb->mass();
            p += rb->mass() * rb->velocity().x;
        }
        // Momentum over mass gives the speed of the centre of mass. Pulls between the ape's own
        // joints cancel out in it, so a gain means that something pushed the whole ape.
        return p / m;
    };
    const float vx = speed();
    hold(a, {1.f, 0.f}, 10);
    // A gaitPeriod of 100 is the value from before any walking step, so it serves as the mark that
    // none has run.
    EXPECT_EQ(w.gaitPeriod, 100) << "no walking step in the air";
    EXPECT_GT(speed(), vx + 0.5f) << "pushed along the stick";
    hold(a, {-1.f, 0.f}, 1);
    EXPECT_EQ(w.gaitPeriod, w.TIME_CYCLE) << "the turn of the stick walks";
    EXPECT_FLOAT_EQ(a->hmJambe1.min, brakkaMove::WalkLeft.leg1.min);
}

TEST_F(ApeGait, AHeldStickWakesAFootWhichCarriesThePelvisUnlessTheApeIsStunned) {
    struct Case {
        int stun;
        bool carried;
    };
    for (const Case c : {Case{0, true}, Case{50, false}}) {
        SCOPED_TRACE(c.stun);
        auto* a = standing();
        EXPECT_FALSE(a->foot[0]->enabled() || a->foot[1]->enabled()) << "a released stick wakes no foot";
        // Only the feet move the pelvis: no walking script, no arms.
        walk(a).setEnabled(false);
        // With the arms off as well, a movement of the pelvis along the stick can be put down to
        // the feet.
        a->HAND = false;
        a->stun = c.stun;
        const eng::Vec2 p0 = a->getBassin()->position();
        hold(a, {1.f, 0.f}, 1);
        // Either foot will do, since which one meets the ground depends on how the ape has
        // settled. This holds for the stunned ape too: the stun stops the carrying, not the
        // waking.
        EXPECT_TRUE(a->foot[0]->enabled() || a->foot[1]->enabled()) << "the foot on the ground wakes";
        EXPECT_EQ(a->touch, characters::brakkaFoot::ContactTouch);
        hold(a, {1.f, 0.f}, 10);
        const eng::Vec2 moved = a->getBassin()->position() - p0;
        if (c.carried) {
            EXPECT_GT(moved.x, 0.05f) << "along the stick";
            EXPECT_GT(moved.y, 0.1f) << "and up";
        } else {
            // The bounds are one-sided: a stunned ape may sag or slip back, but must not be
            // carried forward or up.
            EXPECT_LT(moved.x, 0.02f);
            EXPECT_LT(moved.y, 0.02f);
        }
        eng::Destroy(&a->gameObject());
        steps(1);
    }
}

TEST_F(ApeGait, AFootPushesElevenStepsThenRestsUntilTheNextContact) {
    auto* a = standing();
    walk(a).setEnabled(false);
    characters::brakkaFoot& foot = *a->foot[0];
    // The foot is switched on by hand in place of a contact, so the start of the push is known to
    // the step.
    foot.setEnabled(true);
    // A released stick wakes nothing, so only the push's own clock counts.
    a->setDirection({});
    for (int i = 0; i < 10; ++i) {
        steps(1);
        EXPECT_TRUE(foot.enabled()) << "step " << i + 1;
    }
    steps(1);
    EXPECT_FALSE(foot.enabled()) << "the eleventh step ends the push";
    // The clock goes back to 0 with the switch-off, so the next push has its full length again.
    EXPECT_EQ(foot.time, 0);
}

}  // namespace
}  // namespace apetest
