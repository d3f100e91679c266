// The shark on a manual clock: its answers to the contract, the swim time that a contact or a
// water-world map gives and the fifth it pushes with once it runs out, the boost, the released
// stick, the eye at the start, the bite's dash, the fins' losses and its death.
#include <cmath>
#include <string>
#include <vector>

#include "body/abstractLife.h"
#include "body/biteAttack.h"
#include "body/grabAbility.h"
#include "body/partRobot.h"
#include "body/parts.h"
#include "characters/SharkFixture.h"
#include "core/NotImplementedError.h"
#include "core/mapSettings.h"
#include "engine/core/Log.h"
#include "engine/object/GameObject.h"
#include "engine/physics/RigidBody2D.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"

namespace sharktest {
namespace {

using characters::sharkCont;

// Seconds in one physics step. The expected momenta are force times this value, so it has to match
// the step that steps(1) advances.
constexpr float kDt = 0.02f;

// Bubbles are switched through the active state of their game object, so the emission rate alone
// does not tell whether they show.
bool bubbling(sharkCont* s) { return s->propulse->gameObject().activeSelf(); }
float bubbleRate(sharkCont* s) { return s->propulse->emission.rateOverTime.constantMax; }

// Breaks a part's blocks from the last one back (each holds none of those left) until `left` stay.
void breakDownTo(body::partRobot* part, int left) {
    // The count of active blocks is read again before each break, so the loop stops as soon as
    // `left` remain. Empty slots and blocks already gone are passed over, and a part already at or
    // below `left` is not touched.
    for (int i = static_cast<int>(part->bloc.size()) - 1; i >= 0 && part->blocActive > left; --i)
        if (body::parts* b = part->bloc[static_cast<size_t>(i)].get(); b && !b->isGone()) b->destroyPart({}, nullptr);
}

TEST_F(SharkTest, TheContractIsAnsweredWithTheSharksBodies) {
    auto* s = spawn();
    ASSERT_EQ(s->parts.size(), 9u);
    EXPECT_EQ(s->getHead(), s->rbHead.get());
    EXPECT_EQ(s->getBassin(), s->rbBodyEnd.get());
    EXPECT_EQ(s->getVentre(), s->rbBodyMid.get());
    EXPECT_EQ(s->getCorps(), s->rbBodyMid.get());
    EXPECT_EQ(s->getMain1(), s->rbHead.get());
    EXPECT_EQ(s->getMain2(), s->rbHead.get());
    EXPECT_EQ(s->getFoot1(), s->rbAileron1.get());
    EXPECT_EQ(s->getFoot2(), s->rbAileron2.get());
    EXPECT_EQ(s->getEpaule1(), s->rbHand1.get());
    EXPECT_EQ(s->getEpaule2(), s->rbHand2.get());
    EXPECT_EQ(s->getLeg1(), s->rbAileron1.get());
    EXPECT_EQ(s->getLeg2(), s->rbAileron2.get());
    ASSERT_NE(s->getGrab(0), nullptr);
    // There is one mouth and no hands, so both hand numbers have to give the same grab.
    EXPECT_EQ(s->getGrab(1), s->getGrab(0));
    EXPECT_EQ(s->getGrab(0)->gameObject().GetComponent<eng::RigidBody2D>(), s->rbBodyJaw1.get()) << "the mouth grabs";
    EXPECT_EQ(s->getHandPart(0), s->jawPart.get());
    EXPECT_EQ(s->getNumFinger1(), 3);
    EXPECT_EQ(s->getNumFinger2(), 0);
    EXPECT_FLOAT_EQ(s->getHandOffset(), -0.5f);
    EXPECT_THROW(s->setDiff1BrasNoLimit(1.f), core::NotImplementedError);
    EXPECT_THROW(s->setDiff2BrasNoLimit(1.f), core::NotImplementedError);
    EXPECT_THROW(s->setGroundTime(5), core::NotImplementedError);
    // The swim time is set to zero first so that the contact's effect shows: it refills the
    // counter to 400, here with an arbitrary vector.
    s->timeGround = 0;
    EXPECT_FALSE(s->getGroundTime());
    s->setGroundColl({3.f, 4.f});
    EXPECT_EQ(s->timeGround, 400);
    EXPECT_TRUE(s->getGroundTime());
}

TEST_F(SharkTest, ATemplateWithoutItsVitalPartsIsReported) {
    std::vector<std::string> errors;
    engine->logger().setSink([&errors](eng::LogLevel level, const std::string& line) {
        if (level == eng::LogLevel::Error) errors.push_back(line);
    });
    spawnCreature([] {
        eng::GameObject* root = content::buildShark();
        // Five parts leave the indices 0 to 4, so part 6 is missing while the vital parts 0 and 3
        // are still there. That is why exactly one error is expected.
        root->GetComponent<sharkCont>()->parts.resize(5);
        return root;
    });
    // The sink holds a reference to the local list, so it is removed before that list goes out of
    // scope.
    engine->logger().setSink({});
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("no vital part 6"), std::string::npos) << errors[0];
}

TEST_F(SharkTest, SwimTimeLasts399StepsAfterAContactThenTheSharkPushesWithAFifthWithoutBubbles) {
    auto* s = floating();
    const eng::Vec2 along = s->heading();
    ASSERT_GT(along.x, 0.99f) << "it faces the centre";
    // From rest the head pushes 1.5 times its speed, the tail end 0.2 of it backward.
    const float full = s->speed * (1.5f - 0.2f) * kDt;

    s->setGroundColl({});
    eng::Vec2 p = stepPush(s, along);
    EXPECT_NEAR(p.x, full * along.x, full * 0.02f);
    EXPECT_TRUE(bubbling(s));
    EXPECT_NEAR(bubbleRate(s), 5.f * 399.f / 400.f, 1e-4f);
    // The contact sets 400 and a step takes one off before the result is read, so the first step
    // shows 399. With these 397 steps and the one after them 399 have passed and the counter
    // stands at 1. stepPush stops the shark each time, so the boost from rest applies throughout
    // and the momenta can be compared.
    for (int i = 0; i < 397; ++i) stepPush(s, s->heading());
    p = stepPush(s, s->heading());
    EXPECT_EQ(s->timeGround, 1);
    EXPECT_NEAR(p.magnitude(), full, full * 0.02f) << "the 399th step still swims";
    EXPECT_NEAR(bubbleRate(s), 5.f / 400.f, 1e-5f);
    EXPECT_NEAR(s->propulse->emission.rateOverDistance.constantMax, 1.f / 400.f, 1e-6f);

    p = stepPush(s, s->heading());
    EXPECT_EQ(s->timeGround, 0);
    EXPECT_NEAR(p.magnitude(), full * 0.2f, full * 0.01f) << "the 400th is out of swim time";
    EXPECT_FALSE(bubbling(s));
    stepPush(s, s->heading());
    EXPECT_FALSE(bubbling(s));

    // A contact gives both back at once.
    s->setGroundColl({});
    p = stepPush(s, s->heading());
    EXPECT_NEAR(p.magnitude(), full, full * 0.02f);
    EXPECT_TRUE(bubbling(s));
}

TEST_F(SharkTest, OnAWaterWorldTheSwimTimeNeverRunsOut) {
    // The settings are in place before the shark is spawned, and their zero gravity agrees with
    // the one floating() sets.
    auto* settings = eng::GameObject::Create("map")->AddComponent<core::mapSettings>();
    settings->gravity = {0.f, 0.f};
    settings->waterWorld = true;
    auto* s = floating();
    ASSERT_EQ(core::mapSettings::instance(), settings);
    // Starting from zero, an ordinary map would leave the shark a fifth of its push and no
    // bubbles. The 600 steps are also more than the 400 a contact gives, so full thrust at the end
    // cannot come from leftover time.
    s->timeGround = 0;
    const float full = s->speed * 1.3f * kDt;
    for (int i = 0; i < 600; ++i) stepPush(s, s->heading());
    const eng::Vec2 p = stepPush(s, s->heading());
    EXPECT_NEAR(p.magnitude(), full, full * 0.02f);
    EXPECT_TRUE(bubbling(s));
    EXPECT_NEAR(bubbleRate(s), 5.f, 1e-4f);
}

TEST_F(SharkTest, TheBoostFollowsTheHeadsSpeedAndHowFarItMovesFromItsHeading) {
    struct Case {
        eng::Vec2 v;
        float boost;
    };
    const eng::Vec2 h{1.f, 0.f};
    // The boost changes where the squared speed is 40, about 6.32. The cases sit a thousandth to
    // either side of it, and a degree to either side of 130, so that rounding cannot decide them.
    // Below that speed the direction does not matter; above it, moving more than 130 degrees off
    // the heading doubles the push.
    const float slow = std::sqrt(40.f);
    auto turned = [](float degrees, float speed) {
        const float r = degrees * 3.14159265f / 180.f;
        return eng::Vec2{std::cos(r) * speed, std::sin(r) * speed};
    };
    for (const Case c : {Case{{0.f, 0.f}, 1.5f}, Case{{slow * 0.999f, 0.f}, 1.5f}, Case{{-slow * 0.999f, 0.f}, 1.5f},
                         Case{{slow * 1.001f, 0.f}, 1.f}, Case{turned(129.f, 10.f), 1.f}, Case{turned(131.f, 10.f), 2.f},
                         Case{turned(-131.f, 10.f), 2.f}, Case{{-10.f, 0.f}, 2.f}}) {
        SCOPED_TRACE(testing::Message() << c.v.x << ", " << c.v.y);
        EXPECT_FLOAT_EQ(sharkCont::boost(h, c.v), c.boost);
    }
}

TEST_F(SharkTest, WithTheStickReleasedNothingPushesTurnsOrFloats) {
    auto* s = floating();
    // Swimming lightens every body.
    stepPush(s, {1.f, 0.f});
    for (auto& b : s->rb) EXPECT_FLOAT_EQ(b->gravityScale(), 0.5f);
    const float turn = s->rbHead->rotation();
    const eng::Vec2 p = stepPush(s, {});
    EXPECT_NEAR(p.magnitude(), 0.f, 1e-4f);
    EXPECT_FALSE(bubbling(s));
    for (auto& b : s->rb) EXPECT_FLOAT_EQ(b->gravityScale(), 1.f);
    EXPECT_FLOAT_EQ(s->angleHead, 0.f);
    EXPECT_NEAR(s->rbHead->rotation(), turn, 0.01f) << "the head stops turning";

    // Facing right, a stick held straight up is a quarter turn counter-clockwise still to make.
    const eng::Vec2 h = s->heading();
    // Swapping the components and negating the new x turns the heading by 90 degrees
    // counter-clockwise, whatever small tilt the shark has.
    s->setDirection({-h.y, h.x});
    steps(1);
    EXPECT_NEAR(s->angleHead, 90.f, 1.f);
    // The value is a fifth of the angle still to turn: 90 / 5 = 18.
    EXPECT_NEAR(s->getDiff1BrasNoLimit(), 18.f, 0.2f);
}

TEST_F(SharkTest, TheEyeLooksTowardTheCentreAndTheSideTheStickHolds) {
    struct Case {
        const char* name;
        float x;
        bool flipped;
        float sign;
        eng::Vec2 memo;
    };
    for (const Case c : {Case{"left of the centre", -6.f, false, 1.f, {1.f, 0.f}}, Case{"right of it", 6.f, true, -1.f, {-1.f, 0.f}}}) {
        SCOPED_TRACE(c.name);
        auto* s = spawn({c.x, 8.f});
        steps(1);
        const eng::Transform& eye = s->spEye->transform();
        EXPECT_EQ(s->spEye->flipX(), c.flipped);
        EXPECT_NEAR(eye.localPosition().x, 0.543f * c.sign, 1e-5f);
        EXPECT_NEAR(eye.localPosition().y, -0.7781f, 1e-5f);
        // Angles that differ by whole turns are the same pose, so the difference is folded into
        // -180 to 180 first. For the mirrored eye, 206.056 and -153.944 then both pass.
        EXPECT_NEAR(std::remainder(eye.localRotation() - 153.944f * c.sign, 360.f), 0.f, 1e-3f);
        EXPECT_EQ(s->getDirPower(), c.memo);
        EXPECT_GT(s->heading().x * c.memo.x, 0.99f) << "it starts facing the centre";
        EXPECT_EQ(s->rbBodyMid->constraints(), eng::Constraints2D::FreezePosition) << "held in place, free to turn";
    }
    auto* s = spawn({-6.f, 8.f});
    releaseMap();
    seconds(2.f);
    for (auto& b : s->rb) EXPECT_EQ(b->constraints(), eng::Constraints2D::None);
    s->setDirection({-1.f, 0.2f});
    steps(1);
    EXPECT_TRUE(s->spEye->flipX()) << "swimming left it looks left";
    // With no sideways part in the stick there is no new side to choose, so the flip from the step
    // before has to remain.
    s->setDirection({0.f, 1.f});
    steps(1);
    EXPECT_TRUE(s->spEye->flipX()) << "straight up keeps the look";
}

TEST_F(SharkTest, TheBitesDashNeedsSwimTime) {
    auto* s = floating();
    auto* bite = s->gameObject().GetComponent<body::biteAttack>();
    ASSERT_NE(bite, nullptr);
    ASSERT_EQ(s->getDirPower(), (eng::Vec2{1.f, 0.f}));
    // The shark is stopped and the stick released first, so the momentum after the six steps comes
    // from the bite and not from swimming.
    auto dashOf = [&]() {
        stop(s);
        s->setDirection({});
        s->punch();
        EXPECT_TRUE(bite->biting());
        steps(6);
        return momentum(s).x;
    };
    s->setGroundColl({});
    EXPECT_GT(dashOf(), 10.f) << "it lunges along the remembered direction";
    // The second measurement needs a new bite, and the pause lets the first one run out before
    // punch() is called again.
    seconds(1.f);
    s->timeGround = 0;
    EXPECT_NEAR(dashOf(), 0.f, 0.05f) << "out of swim time it only snaps";
}

TEST_F(SharkTest, ALostFinBlockSlowsTheSharkButNeverPastStill) {
    auto* s = floating();
    const float speed = s->speed;
    // With a lower starting speed the loss below could run into the floor at zero, and the exact
    // difference of 25 would no longer hold.
    ASSERT_GE(speed, 4.f * sharkCont::SpeedLoss) << "a fin block is a share of the speed";
    breakDownTo(s->parts[4].get(), s->parts[4]->blocActive - 1);
    EXPECT_FLOAT_EQ(s->speed, speed - 25.f);
    breakDownTo(s->parts[1].get(), 1);
    EXPECT_FLOAT_EQ(s->speed, speed - 25.f) << "a jaw is no fin";
    // Far more losses than the speed can bear. Without a floor at zero the speed would turn
    // negative and the thrust would point backward.
    for (int i = 0; i < 40; ++i) s->reduceSpeed();
    EXPECT_FLOAT_EQ(s->speed, 0.f);
    EXPECT_NEAR(stepPush(s, s->heading()).magnitude(), 0.f, 1e-4f) << "no thrust backward";
}

TEST_F(SharkTest, ItDiesWhenAVitalPartIsDownToItsCountAndOnlyThen) {
    struct Case {
        int part;
        // The lowest block count the part can have with the shark still alive; one block fewer
        // kills it.
        int survives;
    };
    for (const Case c : {Case{0, 3}, Case{3, 2}, Case{6, 3}}) {
        SCOPED_TRACE(c.part);
        // A new shark is spawned for each part, so the list is emptied of the one from the
        // previous case.
        gm->robotInMatch.clear();
        auto* s = floating();
        // Losses elsewhere first: the jaws, the fins.
        for (int other : {1, 2, 4, 5, 7, 8}) breakDownTo(s->parts[static_cast<size_t>(other)].get(), 0);
        breakDownTo(s->parts[static_cast<size_t>(c.part)].get(), c.survives);
        ASSERT_EQ(s->parts[static_cast<size_t>(c.part)]->blocActive, c.survives);
        ASSERT_TRUE(s->isAlive());
        // A step with the stick held leaves the bodies lightened, so the gravity scale of 1
        // checked at the end has to come from dying.
        stepPush(s, {1.f, 0.f});
        gm->endGame = true;
        breakDownTo(s->parts[static_cast<size_t>(c.part)].get(), c.survives - 1);
        EXPECT_TRUE(s->isAlive()) << "nothing once the match is over";
        gm->endGame = false;
        // The fatal block was broken while the match was over and had no effect, so the check is
        // run again by hand with the match back on.
        s->loseMainPart();
        EXPECT_FALSE(s->isAlive());
        EXPECT_FALSE(s->enabled());
        EXPECT_FALSE(s->spEye->enabled());
        EXPECT_FALSE(bubbling(s));
        for (auto& b : s->rb) EXPECT_FLOAT_EQ(b->gravityScale(), 1.f) << "its remains fall as anything does";
        eng::Destroy(&s->gameObject());
        steps(1);
    }
}

}  // namespace
}  // namespace sharktest
