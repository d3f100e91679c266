// The squid on a manual clock: its answers to the contract (a random tentacle segment for a hand,
// a foot or a leg), the eye on the stick's side, the losses bound to its blocks (twelve vital
// blocks, the eye row, the tentacles' speed) and its appearance.
#include <algorithm>
#include <set>
#include <vector>

#include "body/grabAbility.h"
#include "characters/SquidFixture.h"
#include "core/NotImplementedError.h"
#include "engine/object/Random.h"
#include "engine/physics/RigidBody2D.h"
#include "engine/render/SpriteRenderer.h"

namespace squidtest {
namespace {

using characters::squidCont;

// Compares addresses, so it accepts whichever segment a random draw returned; an empty set answers
// false.
bool inSet(const std::vector<eng::Ref<eng::RigidBody2D>>& set, eng::RigidBody2D* body) {
    return std::any_of(set.begin(), set.end(), [body](const auto& r) { return r.get() == body; });
}

TEST_F(SquidTest, TheContractIsAnsweredWithTheSquidsBodies) {
    auto* s = spawn();
    EXPECT_EQ(s->getHead(), s->HeadTop.get());
    EXPECT_EQ(s->getCorps(), s->HeadTop.get());
    EXPECT_EQ(s->getVentre(), s->headMid.get());
    EXPECT_EQ(s->getBassin(), s->head.get());
    EXPECT_EQ(s->getEpaule1(), s->head.get());
    EXPECT_EQ(s->getEpaule2(), s->head.get());
    // A getter may draw another segment on the next call, so ten rounds check that it belongs to
    // the right list instead of naming one body. No seed is needed, because the check holds for
    // whatever is drawn.
    for (int i = 0; i < 10; ++i) {
        EXPECT_TRUE(inSet(s->bigTent, s->getMain1()));
        EXPECT_TRUE(inSet(s->bigTent, s->getMain2()));
        EXPECT_TRUE(inSet(s->smallTent, s->getFoot1()));
        EXPECT_TRUE(inSet(s->smallTent, s->getFoot2()));
        EXPECT_TRUE(inSet(s->midTent, s->getLeg1()));
        EXPECT_TRUE(inSet(s->midTent, s->getLeg2()));
    }
    EXPECT_EQ(s->getNumFinger1(), 3);
    EXPECT_EQ(s->getNumFinger2(), 0);
    // Written by hand with no step run afterwards, so no update can replace it before the read: 5
    // times 0.2 gives 1.
    s->angleHead = 5.f;
    EXPECT_FLOAT_EQ(s->getDiff1BrasNoLimit(), 1.f) << "the grab strength is the head angle times 0.2";
    EXPECT_FLOAT_EQ(s->getDiff2BrasNoLimit(), 0.f);
    ASSERT_NE(s->getGrab(0), nullptr);
    EXPECT_EQ(s->getGrab(1), s->getGrab(0)) << "one grab for both hands";
    EXPECT_EQ(s->getHandPart(0), nullptr);
    EXPECT_TRUE(s->hand1_CanHaveWeapon());
    EXPECT_FALSE(s->hand2_CanHaveWeapon());
    EXPECT_FALSE(s->getMain2Mobility());
    EXPECT_FLOAT_EQ(s->getHandOffset(), -0.5f);
    EXPECT_FLOAT_EQ(s->getRatioHp(), 1.f);
    EXPECT_FLOAT_EQ(s->getFuel(), 0.f);
    // These members of the contract throw here. A caller that starts relying on one of them for a
    // squid fails loudly instead of reading a made-up value.
    EXPECT_THROW(s->setDiff1BrasNoLimit(1.f), core::NotImplementedError);
    EXPECT_THROW(s->setDiff2BrasNoLimit(1.f), core::NotImplementedError);
    EXPECT_THROW(s->getGroundTime(), core::NotImplementedError);
    EXPECT_THROW(s->setGroundTime(3), core::NotImplementedError);
    EXPECT_THROW(s->setGroundColl({}), core::NotImplementedError);
}

TEST_F(SquidTest, AHandIsDrawnAnewAtEveryCallAndAnEmptySetAnswersTheHead) {
    auto* s = spawn();
    // The fixed seed makes the twenty draws repeatable. The set folds repeated segments together,
    // so a size above 1 means at least two different ones came up.
    eng::Random::InitState(7);
    std::set<eng::RigidBody2D*> hands;
    for (int i = 0; i < 20; ++i) hands.insert(s->getMain1());
    EXPECT_GT(hands.size(), 1u) << "successive calls land on different segments";

    // A copy, not a reference: the next line replaces the list, and a reference into it would no
    // longer refer to the first segment.
    const auto one = s->bigTent.front();
    // With a single entry the draw has one possible outcome, so the equality holds whatever state
    // the generator is in.
    s->bigTent = {one};
    for (int i = 0; i < 5; ++i) EXPECT_EQ(s->getMain1(), one.get());
    // An empty list leaves nothing to draw from, and the head stands in, so the caller still gets
    // a body.
    s->midTent.clear();
    EXPECT_EQ(s->getLeg1(), s->head.get());
}

TEST_F(SquidTest, TheEyeLooksToTheSticksSideOnceTheSquidFights) {
    auto* s = spawn();
    eng::render::SpriteRenderer* eye = s->spEye.get();
    ASSERT_NE(eye, nullptr);
    // The stick is pushed left before the map is released and two steps run, so an eye that
    // followed the stick too early would show up here as moved or mirrored.
    s->setDirection({-1.f, 0.f});
    steps(2);
    EXPECT_EQ(eye->transform().localPosition(), squidCont::EyeAt) << "the eye does not turn before the release";
    EXPECT_FALSE(eye->flipX());

    releaseMap();
    seconds(2.2f);
    struct Case {
        eng::Vec2 stick;
        float x;
        bool mirrored;
    };
    // The order of the cases matters. A stick straight up or down has no side, and its expected
    // result is that of the case before it: (0, 1) follows (-0.5, 0.5) and stays at -0.45,
    // mirrored, while (0, -1) follows (0.3, -1) and stays at 0.45.
    for (const Case c : {Case{{1.f, 0.f}, 0.45f, false}, Case{{-0.5f, 0.5f}, -0.45f, true}, Case{{0.f, 1.f}, -0.45f, true},
                         Case{{0.3f, -1.f}, 0.45f, false}, Case{{0.f, -1.f}, 0.45f, false}}) {
        SCOPED_TRACE(c.stick.x);
        s->setDirection(c.stick);
        steps(1);
        EXPECT_FLOAT_EQ(eye->transform().localPosition().x, c.x);
        EXPECT_FLOAT_EQ(eye->transform().localPosition().y, -0.04f);
        EXPECT_EQ(eye->flipX(), c.mirrored);
    }
}

TEST_F(SquidTest, TheTwelfthVitalLossKillsAndTheLaterOnesDoNothing) {
    auto* s = ready();
    // Eleven losses leave a count of 1, which pins the starting count at 12. The twelfth brings it
    // to 0, and the thirteenth leaves it there.
    for (int i = 0; i < 11; ++i) s->loseMainPart();
    EXPECT_TRUE(s->isAlive()) << "the eleventh lives";
    EXPECT_EQ(s->numMainPart, 1);
    s->loseMainPart();
    EXPECT_FALSE(s->isAlive());
    EXPECT_FALSE(s->spEye->enabled());
    for (const auto& m : s->moves) EXPECT_FALSE(m->enabled()) << m->typeName();
    s->loseMainPart();
    EXPECT_EQ(s->numMainPart, 0);
}

TEST_F(SquidTest, AfterTheMatchHasEndedTheVitalLossesCountButKillNothing) {
    auto* s = ready();
    // Set after the squid is ready, so the release and the start pose run as in a normal match.
    // Fourteen losses go past the twelve that would otherwise kill.
    gm->endGame = true;
    for (int i = 0; i < 14; ++i) s->loseMainPart();
    EXPECT_TRUE(s->isAlive());
    EXPECT_LE(s->numMainPart, 0);
}

TEST_F(SquidTest, TheMantlesTwelveBlocksAreVitalAndTheLastOneKills) {
    auto* s = ready();
    settle();
    std::vector<body::parts*> vital;
    // The blocks are gathered before anything breaks, so the destruction below does not walk the
    // parts' own lists while they may be changing.
    for (const auto& p : s->vitalPart)
        for (const auto& b : p->bloc) vital.push_back(b.get());
    ASSERT_EQ(vital.size(), 12u);
    // Counts from the blocks' states and not from the squid's counter, so the two can be checked
    // against each other.
    auto destroyed = [&] {
        return std::count_if(vital.begin(), vital.end(), [](body::parts* b) { return b->state == body::BlockState::destroyed; });
    };
    for (body::parts* b : vital) {
        // Breaking one block may bring down others, so those already gone are skipped. The living
        // check thus runs just before a block that still stands is broken: while one vital block
        // is left, the squid must live.
        if (b->state == body::BlockState::destroyed) continue;
        EXPECT_TRUE(s->isAlive()) << destroyed() << " vital blocks gone";
        b->destroyPart({}, nullptr);
    }
    EXPECT_EQ(destroyed(), 12);
    EXPECT_FALSE(s->isAlive());
}

TEST_F(SquidTest, OnlyTheWholeEyeRowHidesTheEye) {
    auto* s = ready();
    settle();
    body::partRobot* head = s->headPr.get();
    ASSERT_NE(head, nullptr);
    // The row is blocks 6, 7 and 8. The two outer ones go first, so the eye must still show with
    // just the middle block left.
    breakBlock(head, 6);
    breakBlock(head, 8);
    EXPECT_TRUE(s->spEye->enabled());
    breakBlock(head, 7);
    EXPECT_FALSE(s->spEye->enabled());
    EXPECT_TRUE(s->isAlive()) << "the eye is not vital";
}

TEST_F(SquidTest, ALostTentacleBlockSlowsTheSquidButNeverBelowZero) {
    auto* s = ready();
    settle();
    EXPECT_FLOAT_EQ(s->speed, 10.f);
    breakBlock(partOf(s->smallTent.back().get()), 0);
    EXPECT_FLOAT_EQ(s->speed, 0.f) << "a speed of 10 loses 15 and stops at 0";
    // Called straight from zero, which shows that the floor also holds when there is no speed left
    // to take.
    s->reduceSpeed();
    EXPECT_FLOAT_EQ(s->speed, 0.f);
    EXPECT_TRUE(s->isAlive());
}

TEST_F(SquidTest, TheAppearancePaintsAllButTheEyeInTheHeadColourAndPutsEveryBodyOnTheLayer) {
    auto* s = spawn();
    characters::squidLife& life = *s->rl;
    const core::ROBOT_COLOR* set = life.getRobotColor();
    ASSERT_NE(set, nullptr);
    ASSERT_GT(life.allSp.size(), 2u);
    // The eye must come first in the list: the colour loop below starts at index 1 to leave it
    // out.
    EXPECT_EQ(life.allSp[0].get(), s->spEye.get());
    EXPECT_EQ(life.allSp[0]->color(), eng::Color::white()) << "the eye keeps its own colours";
    for (size_t i = 1; i < life.allSp.size(); ++i) EXPECT_EQ(life.allSp[i]->color(), set->Tete) << i;
    EXPECT_GE(s->spEye->sortingOrder(), core::GameManager::SortingBandStep) << "raised into the slot's drawing band";

    // The layer arrives late. Right after the spawn the head is not yet on the team's layer, and
    // 0.06 s later every body listed must be.
    EXPECT_NE(s->head->gameObject().layer(), kTeamLayer);
    seconds(0.06f);
    for (eng::RigidBody2D* body : life.getAllRb()) EXPECT_EQ(body->gameObject().layer(), kTeamLayer) << body->gameObject().name();
    // Without this count the loop above would also pass on a list that is empty or misses a
    // tentacle.
    EXPECT_EQ(life.getAllRb().size(), 3u + s->bigTent.size() + s->midTent.size() + s->smallTent.size());
}

TEST_F(SquidTest, ADeadSquidLetsGoOfWhatItHolds) {
    auto* s = ready();
    body::grabAbility* grab = s->getGrab(0);
    ASSERT_NE(grab, nullptr);
    eng::GameObject* thing = eng::GameObject::Create("thing");
    auto* body = thing->AddComponent<eng::RigidBody2D>();
    // The hold is written straight into the grab, so the test needs no contact or reach to set it
    // up, and the death is called directly without going through the block losses.
    grab->grabRb = body;
    grab->grabbedColl = thing;
    grab->grabbed = true;
    s->vitalPartDeath();
    EXPECT_FALSE(grab->grabbed);
}

}  // namespace
}  // namespace squidtest
