// The pure laws of the body behaviours, as tables: balance correction, leg pose windows, foot
// drive factors, hand aiming, punch carry-over, blow shares, the assist torque and the health
// ratio.
#include <gtest/gtest.h>

#include <cmath>

#include "body/MegaPunch.h"
#include "body/absBalance.h"
#include "body/absFootMove.h"
#include "body/abstHandMove.h"
#include "body/abstPunch.h"
#include "body/abstWalk.h"
#include "body/applyForceHelp.h"
#include "body/robotCont.h"
#include "engine/math/Mathf.h"

namespace {

using body::absBalance;
using eng::Vec2;

// Static law functions are called with plain inputs and their results compared with hand-worked
// numbers, so no scene or clock is needed. Angles are in degrees, counter-clockwise positive:
// upAt(-10) is the up axis of a body leaning 10 to the right, and the balance and foot tables are
// built on it. Most tests loop over a local table, often handing a row's text or inputs to the
// assertion so that a failure names its row. No state passes between tests. The health ratio alone
// needs an object, whose block counts build up from call to call.
Vec2 upAt(float degrees) { return Vec2::Rotate(Vec2::up(), degrees); }

// The expected turn is the signed error in degrees times the step time times equilForce. A lean of
// 10 with a gain of 10 over 0.02 s gives 10 · 0.02 · 10 = 2 degrees in one step, and 0.8 off the
// ground.
TEST(BalanceLaw, CorrectionTable) {
    const float dt = 0.02f;
    body::EQUIL_DATA human;
    human.equilForce = 10.f;
    // With a ratio of 1 a full sideways stick adds as much sideways as there is up, so the chest
    // target leans 45 degrees. The belly row gets the same stick and stays at 0.
    human.xRatioCorps = 1.f;
    // Copied from human so that the flag is the one difference. The "memory down" row holds the
    // stick fully right and still expects no turn, which shows that the memo replaces the stick
    // here.
    body::EQUIL_DATA memo = human;
    memo.useMemoDir = true;
    body::EQUIL_DATA four;
    four.typeStand = body::StandType::quadripede;
    four.equilForce = 10.f;
    // The ratio shows in the last row: a memo straight up gives the target (1, 0.5), about 26.6
    // degrees from the right axis. That is under the clamp of 30, so the exact angle comes
    // through. A memo with no sideways part is taken as facing right.
    four.upwardRatio = 0.5f;
    struct Case {
        const char* what;
        const body::EQUIL_DATA* data;
        int part;
        absBalance::Input in;
        // Empty means that no correction is made at all, which differs from a turn of 0: an
        // upright body with the stick released still gets an answer, and it is 0.
        std::optional<float> turn;
    };
    const Case cases[] = {
        {"upright, stick released", &human, absBalance::Chest, {Vec2::up(), {}, {}, true}, 0.f},
        {"leaning 10 right turns back left", &human, absBalance::Chest, {upAt(-10.f), {}, {}, true}, 10.f * dt * 10.f},
        {"off the ground: 0.4 of the gain", &human, absBalance::Chest, {upAt(-10.f), {}, {}, false}, 0.4f * 10.f * dt * 10.f},
        {"the stick leans the chest target", &human, absBalance::Chest, {Vec2::up(), {1.f, 0.f}, {}, true},
         -45.f * dt * 10.f},
        {"the belly has no lean", &human, absBalance::Belly, {Vec2::up(), {1.f, 0.f}, {}, true}, 0.f},
        {"stick at the limit: none", &human, absBalance::Chest, {upAt(-10.f), {0.f, -0.7f}, {}, true}, std::nullopt},
        {"just above the limit", &human, absBalance::Chest, {upAt(-10.f), {0.f, -0.69f}, {}, true}, 2.f},
        {"memory steers with the memo", &memo, absBalance::Chest, {Vec2::up(), {}, {1.f, 0.f}, true}, -45.f * dt * 10.f},
        {"memory down: none", &memo, absBalance::Chest, {Vec2::up(), {1.f, 0.f}, {0.f, -1.f}, true}, std::nullopt},
        // Four legs: the target is (facing, up x upwardRatio), the error clamped to 30.
        {"level, facing right", &four, absBalance::Chest, {Vec2::up(), {1.f, 0.f}, {}, true}, -30.f * dt * 10.f},
        {"facing left", &four, absBalance::Chest, {Vec2::up(), {-1.f, 0.f}, {}, true}, 30.f * dt * 10.f},
        {"released: the memo's side, level", &four, absBalance::Chest, {Vec2::right(), {}, {-1.f, 0.5f}, true},
         30.f * dt * 10.f},
        {"released, memo straight down: none", &four, absBalance::Chest, {Vec2::right(), {}, {0.f, -1.f}, true},
         std::nullopt},
        {"released, memo up: up x ratio", &four, absBalance::Chest, {Vec2::right(), {}, {0.f, 1.f}, true},
         eng::Mathf::SignedAngle(Vec2::right(), {1.f, 0.5f}) * dt * 10.f},
    };
    for (const Case& c : cases) {
        const auto turn = absBalance::correction(*c.data, c.part, c.in, dt);
        // This has to be an ASSERT: on a mismatch it leaves the test before an empty expected
        // value could be dereferenced below.
        ASSERT_EQ(turn.has_value(), c.turn.has_value()) << c.what;
        if (turn) {
            EXPECT_NEAR(*turn, *c.turn, 1e-3f) << c.what;
        }
    }
}

// The angles in the rows follow from the default WALK_DATA plus a start angle of 10. Facing left
// negates both ends and swaps them, so -40 to 20 becomes -20 to 40 and min stays below max.
TEST(WalkLaw, PoseWindowsByFacing) {
    body::WALK_DATA d;
    d.startAngleCuisse = 10.f;
    // The flag affects the back shin in the run and kneel rows, where its window is the front one
    // negated: 0 to 45 becomes -45 to 0. The air row sets the flag too and keeps both shins alike.
    body::WALK_DATA immobile = d;
    immobile.cuisseImmobile = true;
    using P = body::abstWalk::Pose;
    struct Case {
        const char* what;
        const body::WALK_DATA* data;
        P pose;
        float facing;
        // There is no column for the back thigh, because the loop checks it against the front
        // thigh's window.
        eng::JointAngleLimits2D cuisse, jambe, jambeBack;
    };
    const Case cases[] = {
        {"stand right", &d, P::stand, 1.f, {-40.f, 20.f}, {0.f, 90.f}, {0.f, 90.f}},
        {"stand left mirrors", &d, P::stand, -1.f, {-20.f, 40.f}, {-90.f, 0.f}, {-90.f, 0.f}},
        {"zero facing counts as right", &d, P::stand, 0.f, {-40.f, 20.f}, {0.f, 90.f}, {0.f, 90.f}},
        {"run shin pair sorted", &d, P::run, 1.f, {-40.f, 20.f}, {0.f, 45.f}, {0.f, 45.f}},
        {"run left", &d, P::run, -1.f, {-20.f, 40.f}, {-45.f, 0.f}, {-45.f, 0.f}},
        {"run, back shin negated", &immobile, P::run, 1.f, {-40.f, 20.f}, {0.f, 45.f}, {-45.f, 0.f}},
        {"kneel, back shin negated", &immobile, P::kneel, -1.f, {-20.f, 40.f}, {-90.f, 0.f}, {0.f, 90.f}},
        {"air never negates", &immobile, P::air, 1.f, {-40.f, 20.f}, {0.f, 90.f}, {0.f, 90.f}},
    };
    for (const Case& c : cases) {
        const auto l = body::abstWalk::poseLimits(*c.data, c.pose, c.facing);
        // Exact comparison works because these limits are small whole numbers, which floats hold
        // without rounding.
        EXPECT_EQ(l.cuisse.min, c.cuisse.min) << c.what;
        EXPECT_EQ(l.cuisse.max, c.cuisse.max) << c.what;
        EXPECT_EQ(l.cuisseBack.min, c.cuisse.min) << c.what;
        EXPECT_EQ(l.cuisseBack.max, c.cuisse.max) << c.what;
        EXPECT_EQ(l.jambe.min, c.jambe.min) << c.what;
        EXPECT_EQ(l.jambe.max, c.jambe.max) << c.what;
        EXPECT_EQ(l.jambeBack.min, c.jambeBack.min) << c.what;
        EXPECT_EQ(l.jambeBack.max, c.jambeBack.max) << c.what;
    }
}

TEST(WalkLaw, StartWindowsKeepTheirOwnRightSideForm) {
    body::WALK_DATA d;
    d.startAngleCuisse = 10.f;
    // The limits are uneven on purpose. With -30 and 30, a mirrored window and the right side's
    // own form would both come out as -20 to 40, and the test could not tell them apart.
    d.angleMinStandCuisse = -20.f;
    d.angleMaxStandCuisse = 30.f;
    d.angleMinStandJambe = 5.f;
    d.angleMaxStandJambe = 80.f;
    // On the left the start angle is taken off both thigh limits: -20 - 10 = -30 and 30 - 10 = 20.
    // The shin limits pass through unchanged.
    const auto left = body::abstWalk::startLimits(d, -3.f);
    EXPECT_EQ(left.cuisse.min, -30.f);
    EXPECT_EQ(left.cuisse.max, 20.f);
    EXPECT_EQ(left.jambe.min, 5.f);
    EXPECT_EQ(left.jambe.max, 80.f);
    // Right of the centre (and at it) the thigh window is start ± the upper limit, not a mirror.
    for (float x : {0.f, 3.f}) {
        // Here the window is 10 - 30 = -20 to 10 + 30 = 40, so the lower limit of -20 plays no
        // part. A mirror of the left side would end at 30 instead. The shin does mirror: 5 to 80
        // becomes -80 to -5.
        const auto right = body::abstWalk::startLimits(d, x);
        EXPECT_EQ(right.cuisse.min, -20.f);
        EXPECT_EQ(right.cuisse.max, 40.f);
        EXPECT_EQ(right.jambe.min, -80.f);
        EXPECT_EQ(right.jambe.max, -5.f);
        EXPECT_EQ(right.jambeBack.min, -80.f);
    }
}

// A positive speed lowers the angle, so it is held against the lower limit: with -30 the limb
// turns above -25 and stops at -25 itself. Near the far limit it may still turn away, as at 29. A
// speed of 0 is judged like a negative one, against the upper limit, hence true at 24 and false at
// 26.
TEST(WalkLaw, LimbStopsFiveDegreesShortOfTheLimitItTurnsToward) {
    const eng::JointAngleLimits2D l{-30.f, 30.f};
    struct Case {
        float speed, angle;
        bool turns;
    } cases[] = {{100.f, 0.f, true},   {100.f, -24.9f, true}, {100.f, -25.f, false}, {100.f, 29.f, true},
                 {-100.f, 24.9f, true}, {-100.f, 25.f, false}, {0.f, 24.f, true},     {0.f, 26.f, false}};
    for (const Case& c : cases) EXPECT_EQ(body::abstWalk::limbTurns(c.speed, c.angle, l), c.turns) << c.speed << " " << c.angle;
}

TEST(WalkLaw, GlideForceCarriesTheVerticalFactorTwice) {
    body::WALK_DATA d;
    d.xForceRatio = 2.f;
    d.yForceRaio = 0.5f;
    d.yForceMinusRatio = 3.f;
    // Up: F·d.y·yForceRaio·yForceRaio; down: F·d.y·yForceMinusRatio·yForceRaio.
    Vec2 up = body::abstWalk::glideForce(d, {1.f, 1.f}, 100.f, 1.f, 1.f);
    // Sideways the ratio enters once: 100 · 1 · 2 = 200. Upward the factor of 0.5 enters twice,
    // 100 · 0.5 · 0.5 = 25, where a single use would give 50.
    EXPECT_FLOAT_EQ(up.x, 200.f);
    EXPECT_FLOAT_EQ(up.y, 25.f);
    Vec2 down = body::abstWalk::glideForce(d, {0.f, -1.f}, 100.f, 1.f, 0.25f);
    // Downward one of the two factors gives way to yForceMinusRatio: 100 · 3 · 0.5 = 150, and the
    // last argument scales that to 37.5.
    EXPECT_FLOAT_EQ(down.y, -100.f * 3.f * 0.5f * 0.25f);
    // No vertical motion: no sideways push.
    EXPECT_FLOAT_EQ(body::abstWalk::glideForce(d, {1.f, 0.f}, 100.f, 0.f, 1.f).x, 0.f);
}

// The boost of 1.45 holds while the speed along the stick's side is below 2, and motion the other
// way counts as below it. At exactly 2 the factor is back to 1, as it is with no stick.
TEST(FootLaw, SpeedFactorAndContactTable) {
    body::SPEED_DATA s;
    struct Speed {
        float stick, vx, factor;
    } speeds[] = {{1.f, 0.f, 1.45f}, {1.f, 1.99f, 1.45f}, {1.f, 2.f, 1.f},    {1.f, -5.f, 1.45f},
                  {-1.f, 0.f, 1.45f}, {-1.f, -2.f, 1.f},  {-1.f, 3.f, 1.45f}, {0.f, 0.f, 1.f}};
    for (const Speed& c : speeds) EXPECT_FLOAT_EQ(body::absFootMove::speedFactor(s, c.stick, c.vx), c.factor);
    // Two separate conditions are tabled. The 79 and 80 degree rows keep the stick held, so the
    // surface's slope alone decides; the last two rows use flat ground, so the foot's own tilt of
    // 75 matters, and holding the stick waives it.
    struct Contact {
        const char* what;
        Vec2 normal, footUp;
        bool held, counts;
    } contacts[] = {
        {"flat ground", Vec2::up(), Vec2::up(), false, true},
        {"a wall 80 degrees off", upAt(80.f), upAt(80.f), true, false},
        {"79 degrees still counts", upAt(79.f), upAt(79.f), true, true},
        {"foot on its side, stick released", Vec2::up(), upAt(75.f), false, false},
        {"foot on its side, stick held", Vec2::up(), upAt(75.f), true, true},
    };
    for (const Contact& c : contacts)
        EXPECT_EQ(body::absFootMove::contactCounts(s, c.normal, c.footUp, c.held), c.counts) << c.what;
}

TEST(HandAimLaw, RatesWindowsAndErrors) {
    // Beyond the threshold of 7 the rate is the full 55 with the error's sign; up to and including
    // 7 it is the error itself, so the arm slows as it nears the aim.
    EXPECT_EQ(body::abstHandMove::aimRate(20.f, 7.f, 55.f), 55.f);
    EXPECT_EQ(body::abstHandMove::aimRate(-7.5f, 7.f, 55.f), -55.f);
    EXPECT_EQ(body::abstHandMove::aimRate(7.f, 7.f, 55.f), 7.f);
    EXPECT_EQ(body::abstHandMove::aimRate(-3.f, 7.f, 55.f), -3.f);
    // A hanging arm (down axis straight down) aiming right is 90 degrees off, counter-clockwise.
    EXPECT_NEAR(body::abstHandMove::aimError(Vec2::down(), 0.f, Vec2::right()), 90.f, 1e-3f);
    // The second argument turns the arm's axis before the error is measured: 90 degrees on from
    // straight down already points right, which leaves 0.
    EXPECT_NEAR(body::abstHandMove::aimError(Vec2::down(), 90.f, Vec2::right()), 0.f, 1e-3f);
    EXPECT_NEAR(body::abstHandMove::aimError(Vec2::down(), 0.f, Vec2::left()), -90.f, 1e-3f);

    // The sign of the first argument picks the side that opens wide: positive gives -45 to 10,
    // negative its mirror. At 0 both ends equal the last argument, which pins the joint at that
    // angle.
    auto w = body::abstHandMove::wristWindow(1.f, 45.f, 10.f, 3.f);
    EXPECT_EQ(w.min, -45.f);
    EXPECT_EQ(w.max, 10.f);
    w = body::abstHandMove::wristWindow(-1.f, 45.f, 10.f, 3.f);
    EXPECT_EQ(w.min, -10.f);
    EXPECT_EQ(w.max, 45.f);
    w = body::abstHandMove::wristWindow(0.f, 45.f, 10.f, 3.f);
    EXPECT_EQ(w.min, 3.f);
    EXPECT_EQ(w.max, 3.f);

    // The window is centred on the first argument and its half-width shrinks by the error: 45 - 5
    // = 40 around 10. With an error of 60 the half-width is -15, giving 25 and -5 before sorting.
    w = body::abstHandMove::shoulderWindow(10.f, 45.f, 5.f);
    EXPECT_EQ(w.min, -30.f);
    EXPECT_EQ(w.max, 50.f);
    // An error wider than the half-width inverts the window: it is sorted.
    w = body::abstHandMove::shoulderWindow(10.f, 45.f, 60.f);
    EXPECT_EQ(w.min, -5.f);
    EXPECT_EQ(w.max, 25.f);
    // A speed at its base steps 0.1 below it, and one already below jumps to 0.1 above, so the
    // value moves around the base instead of resting on it.
    EXPECT_FLOAT_EQ(body::abstHandMove::nextSpeed(10.f, 10.f), 9.9f);
    EXPECT_FLOAT_EQ(body::abstHandMove::nextSpeed(9.9f, 10.f), 10.1f);
}

// Just the part of the belly's motion along the hand is carried, so x stays 0 even in the slanted
// rows. At 100 degrees the share is 4 · cos 100 ≈ -0.69, which slows the stroke from 15 to about
// 14.31. From 110 degrees on nothing is taken off.
TEST(PunchLaw, BodyMotionCarriesOverAlongTheStroke) {
    const Vec2 up = Vec2::up();  // the stroke runs down the hand
    const Vec2 stroke = up * -15.f;
    struct Case {
        const char* what;
        Vec2 belly, result;
    } cases[] = {
        {"running along the stroke adds its speed", {0.f, -4.f}, {0.f, -19.f}},
        {"running backward leaves it", {0.f, 4.f}, {0.f, -15.f}},
        {"sideways adds nothing", {4.f, 0.f}, {0.f, -15.f}},
        {"mildly against it (100 degrees) takes its share off", Vec2::Rotate({0.f, -4.f}, 100.f),
         {0.f, -15.f - 4.f * std::cos(100.f * eng::Mathf::Deg2Rad)}},
        {"at 110 degrees it is left", Vec2::Rotate({0.f, -4.f}, 110.f), {0.f, -15.f}},
        {"still: nothing", {}, {0.f, -15.f}},
    };
    for (const Case& c : cases) {
        const Vec2 v = body::abstPunch::carryOver(stroke, up, c.belly);
        EXPECT_NEAR(v.x, c.result.x, 1e-3f) << c.what;
        EXPECT_NEAR(v.y, c.result.y, 1e-3f) << c.what;
    }
}

TEST(BlowLaw, CleanBlowAndShares) {
    // Both conditions must hold: the blow lies within 40 degrees of the direction, and its squared
    // speed reaches 90. Here the angle is 0 and the square is 100.
    EXPECT_TRUE(body::MegaPunch::cleanBlow(Vec2::right(), {10.f, 0.f}, 40.f, 90.f));
    EXPECT_FALSE(body::MegaPunch::cleanBlow(Vec2::right(), {9.f, 0.f}, 40.f, 90.f));  // 81 < 90
    EXPECT_FALSE(body::MegaPunch::cleanBlow(Vec2::right(), Vec2::Rotate({10.f, 0.f}, 41.f), 40.f, 90.f));
    EXPECT_FLOAT_EQ(body::MegaPunch::punchShare({5.f, 0.f}, 1.f), 0.2f);
    EXPECT_FLOAT_EQ(body::MegaPunch::punchShare({6.f, 0.f}, 2.f), 0.2f);
}

// The rows fit the rotation wrapped to above -180 and up to 180, plus aim times k: 370 wraps to
// 10, and 10 + 5 · 2 = 20. Both 540 and -180 wrap to +180, so a body exactly upside down is pushed
// the same way from either side.
TEST(AssistLaw, TorqueTakesTheRotationWrapped) {
    struct Case {
        float rotation, aim;
        int k;
        float torque;
    } cases[] = {{10.f, 5.f, 2, 20.f}, {370.f, 5.f, 2, 20.f}, {-370.f, 0.f, 1, -10.f}, {540.f, 0.f, 1, 180.f},
                 {-180.f, 0.f, 1, 180.f}, {720.f, -3.f, 3, -9.f}};
    for (const Case& c : cases)
        EXPECT_FLOAT_EQ(body::applyForceHelp::assistTorque(c.rotation, c.aim, c.k), c.torque) << c.rotation;
}

// The ratio is the remaining blocks over the total plus 0.0001, and never less than 0.5 in these
// rows: 15 of 40 would be 0.375 but gives 0.5. The small addend also keeps the division defined
// when no block was registered.
TEST(AssembledFighterLaw, HealthRatioFromTheBlockCount) {
    struct Case {
        int registered, destroyed;
        float ratio;
    } cases[] = {{40, 12, 28.f / 40.0001f}, {40, 25, 0.5f}, {100, 0, 100.f / 100.0001f}, {0, 0, 0.5f}};
    for (const Case& c : cases) {
        body::robotCont f;
        f.addPartRobot(c.registered);
        // Losses are reported one block at a time as -1. They lower the remaining count but not
        // NUM_PART_TOTAL, which the check below expects to equal the registered number.
        for (int i = 0; i < c.destroyed; ++i) f.addPartRobot(-1);
        // A count of 0 must change neither the total nor the ratio.
        f.addPartRobot(0);
        EXPECT_FLOAT_EQ(f.NUM_PART_TOTAL, static_cast<float>(c.registered));
        EXPECT_FLOAT_EQ(f.getRatioHp(), c.ratio);
    }
}

}  // namespace
