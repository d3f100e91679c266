// The ape's own controller steps: it starts facing the middle of the field with its head window
// turned that way, turns face, eye and mouth with the stick, keeps released arms near their last
// angles, lifts by the scaled push on a computer fighter whichever start runs first, and clamps
// a stun.
#include <algorithm>
#include <cmath>

#include "characters/ApeFixture.h"
#include "engine/physics/HingeJoint2D.h"
#include "engine/render/SpriteRenderer.h"

namespace apetest {
namespace {

using characters::brakkaCont;

class ApeController : public ApeTest {
protected:
    static void expectFacing(brakkaCont* a, bool right) {
        const float side = right ? 1.f : -1.f;
        EXPECT_EQ(a->face->flipY(), !right);
        EXPECT_EQ(a->eye->flipX(), !right);
        EXPECT_FALSE(a->mouth->flipX());
        EXPECT_FLOAT_EQ(a->eye->transform().localPosition().x, 0.6412571f);
        EXPECT_FLOAT_EQ(a->eye->transform().localPosition().y, 0.9857416f * side);
        EXPECT_FLOAT_EQ(a->mouth->transform().localPosition().x, 0.9179897f);
        EXPECT_FLOAT_EQ(a->mouth->transform().localPosition().y, -0.7605386f * side);
    }
};

TEST_F(ApeController, StartsFacingTheMiddleOfTheFieldWithItsHeadWindowTurnedThatWay) {
    struct Case {
        float x;
        bool right;
    };
    for (const Case c : {Case{-7.f, true}, Case{0.f, false}, Case{7.f, false}}) {
        SCOPED_TRACE(c.x);
        auto* a = spawn({c.x, 5.f});
        steps(1);
        const float turn = c.right ? 90.f : -90.f;
        EXPECT_EQ(a->jmHead.min, turn);
        EXPECT_EQ(a->jmHead.max, turn);
        EXPECT_FLOAT_EQ(a->hjHead->limits().min, turn) << "applied at the first step";
        expectFacing(a, c.right);
        releaseMap();
        seconds(2.f);
        EXPECT_EQ(walk(a).memoPlayDir, (eng::Vec2{c.right ? 1.f : -1.f, 0.f})) << "the walking script stands that way";
        eng::Destroy(&a->gameObject());
        steps(1);
    }
}

TEST_F(ApeController, TheStickTurnsFaceEyeAndMouthAndAStraightStickKeepsThem) {
    auto* a = spawn({-7.f, 5.f});
    steps(1);
    a->setDirection({-0.5f, 0.5f});
    steps(1);
    expectFacing(a, false);
    a->setDirection({0.f, 1.f});
    steps(1);
    expectFacing(a, false);
    a->setDirection({0.2f, -1.f});
    steps(1);
    expectFacing(a, true);
}

TEST_F(ApeController, ReleasedArmsStayWithinThirtyDegreesOfTheirLastAngles) {
    auto* a = standing();
    for (int i = 0; i < 40; ++i) {
        a->setDirection({0.8f, 0.6f});
        steps(1);
    }
    const float held1 = a->hjBras1->jointAngle(), held2 = a->hjBras2->jointAngle();
    a->setDirection({});
    steps(1);
    EXPECT_FLOAT_EQ(a->jmBras1.min, a->memoAngleBras1 - 30.f);
    EXPECT_FLOAT_EQ(a->jmBras1.max, a->memoAngleBras1 + 30.f);
    EXPECT_NEAR(a->memoAngleBras1, held1, 10.f);
    EXPECT_FLOAT_EQ(a->jmMain1.min, a->jmMain1.max) << "the hands lock";
    // The hinges' limits give a little under load.
    float widest = 0.f;
    for (int i = 0; i < 100; ++i) {
        steps(1);
        widest = std::max({widest, std::abs(a->hjBras1->jointAngle() - a->memoAngleBras1),
                           std::abs(a->hjBras2->jointAngle() - a->memoAngleBras2)});
    }
    EXPECT_LE(widest, 36.f);
    EXPECT_NEAR(a->memoAngleBras2, held2, 10.f);
}

TEST_F(ApeController, AComputerApesFeetLiftByTheScaledPushWhicheverStartsFirst) {
    state().difficultySetting = 1;
    auto* human = spawn({-10.f, 5.f}, true);
    auto* bot = spawn({10.f, 5.f}, false);
    // A foot that starts before its controller takes the push as the template set it...
    bot->foot[0]->Start();
    human->foot[0]->Start();
    EXPECT_FLOAT_EQ(bot->foot[0]->groundForce, human->force);
    // ...and the controller's start hands both feet the push it scaled.
    steps(1);
    EXPECT_FLOAT_EQ(bot->force, human->force * 0.75f);
    for (int f = 0; f < 2; ++f) {
        EXPECT_FLOAT_EQ(bot->foot[f]->groundForce, bot->force);
        EXPECT_FLOAT_EQ(human->foot[f]->groundForce, human->force);
        EXPECT_FLOAT_EQ(bot->foot[f]->speedWalk, human->foot[f]->speedWalk * 0.75f);
    }
    EXPECT_EQ(bot->MIN_SPEED_ARM, 5.f);
    EXPECT_EQ(bot->MAX_SPEED_ARM, 40.f);
}

TEST_F(ApeController, AStunIsClampedToTenToFiftyWholeStepsAndCountsDown) {
    auto* a = spawn();
    steps(1);
    struct Case {
        float seconds;
        int steps;
    };
    for (const Case c : {Case{3.f, 10}, Case{23.9f, 23}, Case{80.f, 50}}) {
        a->stunEffect(c.seconds);
        EXPECT_EQ(a->stun, c.steps) << c.seconds;
    }
    steps(5);
    EXPECT_EQ(a->stun, 45);
}

}  // namespace
}  // namespace apetest
