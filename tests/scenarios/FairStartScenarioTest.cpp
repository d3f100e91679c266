// Fair starts: computer fighters standing in practice on the training field keep every block, and
// a computer snake's opening in a fight, from either side, leaves its head whole.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "body/partRobot.h"
#include "characters/snake/snakeCont.h"
#include "core/PowerUpFile.h"
#include "core/ROBOTCONT_CLASS.h"
#include "core/WeaponId.h"
#include "engine/object/GameObject.h"
#include "engine/object/Object.h"
#include "engine/physics/RigidBody2D.h"
#include "robot/robotAiCont.h"
#include "support/MatchScenarioFixture.h"

namespace {

class FairStart : public MatchScenarioFixture, public ::testing::WithParamInterface<const char*> {
protected:
    // No start items: a club in a fighter's hand or jaws would be a blow of its own.
    void SetUp() override {
        MatchScenarioFixture::SetUp();
        ASSERT_TRUE(core::PowerUpFile::write({std::vector<bool>(core::WeaponIdCount, false)}));
    }
};

// Each creature stands in practice for a minute beside a test fighter and loses nothing by its
// own joints, feet or ground contacts.
TEST_P(FairStart, AComputerCreatureStandingInPracticeForAMinuteLosesNoBlock) {
    bootMatch({.characters = {GetParam(), "testFighter"}});
    engine->runSeconds(1.f, kFrame);
    auto list = fightersOf<core::ROBOTCONT_CLASS>();
    ASSERT_EQ(list.size(), 2u);
    core::ROBOTCONT_CLASS* creature = list[0];
    const int before = liveBlocks(creature);
    ASSERT_GT(before, 0);
    engine->runSeconds(60.f, kFrame);
    EXPECT_TRUE(creature->isAlive());
    EXPECT_EQ(liveBlocks(creature), before);
}

INSTANTIATE_TEST_SUITE_P(Creatures, FairStart, ::testing::Values("kaiju", "ape", "snake", "squid", "humanoid", "tank"),
                         [](const auto& info) { return std::string(info.param); });

class SnakeOpening : public MatchScenarioFixture, public ::testing::WithParamInterface<bool> {
protected:
    void SetUp() override {
        MatchScenarioFixture::SetUp();
        ASSERT_TRUE(core::PowerUpFile::write({std::vector<bool>(core::WeaponIdCount, false)}));
    }
};

// From the left and from the right slot, the computer snake's first five seconds of a fight
// against a test fighter that stands still leave every block of its head.
TEST_P(SnakeOpening, AComputerSnakesFirstFiveSecondsOfAFightLeaveItsHeadWhole) {
    const std::vector<std::string> chars =
        GetParam() ? std::vector<std::string>{"snake", "testFighter"} : std::vector<std::string>{"testFighter", "snake"};
    bootMatch({.characters = chars, .mode = "fight"});
    // Blocks are cut during the first frames, while the snake still stands reared.
    engine->runSeconds(0.5f, kFrame);
    auto snakes = fightersOf<characters::snakeCont>();
    ASSERT_EQ(snakes.size(), 1u);
    // The other side stands still (its stick let go as well, or it walks on toward the snake):
    // whatever the snake loses, it loses by itself.
    for (core::ROBOTCONT_CLASS* f : fightersOf<core::ROBOTCONT_CLASS>())
        if (f != snakes[0]) {
            if (auto* ai = f->gameObject().GetComponent<robot::robotAiCont>()) eng::Destroy(ai);
            f->setDirection({0.f, 0.f});
        }
    body::partRobot* head = snakes[0]->getHead()->gameObject().GetComponent<body::partRobot>();
    ASSERT_NE(head, nullptr);
    const int before = head->liveBlockCount();
    ASSERT_GT(before, 0);
    engine->runSeconds(4.5f, kFrame);
    ASSERT_EQ(fightersOf<characters::snakeCont>().size(), 1u) << "the snake is still in the match";
    EXPECT_EQ(head->liveBlockCount(), before);
}

// Steered to its front until it has settled, then to its back, the reared snake swings its
// head round over the top before it is released, not down through the ground.
TEST_P(SnakeOpening, ARearedSnakeSteeredToItsBackSwingsItsHeadOverTheTop) {
    const bool left = GetParam();
    bootMatch({.characters = left ? std::vector<std::string>{"snake", "testFighter"}
                                   : std::vector<std::string>{"testFighter", "snake"}});
    engine->runFrames(2, kFrame);
    auto snakes = fightersOf<characters::snakeCont>();
    ASSERT_EQ(snakes.size(), 1u);
    characters::snakeCont* s = snakes[0];
    const eng::Vec2 front{left ? 1.f : -1.f, 0.f};
    hold(s, front, 1.3f);
    ASSERT_FALSE(s->readyToFight) << "the swing comes before the release";
    body::partRobot* head = s->getHead()->gameObject().GetComponent<body::partRobot>();
    const int blocks = head->liveBlockCount();
    const float settled = s->getHead()->position().y;
    float lowest = settled, highest = settled;
    for (int i = 0; i < 25 && !s->readyToFight; ++i) {
        hold(s, front * -1.f, kFrame);
        lowest = std::min(lowest, s->getHead()->position().y);
        highest = std::max(highest, s->getHead()->position().y);
    }
    EXPECT_GT(lowest, settled - 0.25f) << "the head never dips toward the ground";
    EXPECT_GT(highest, settled + 0.5f) << "it rises over the top";
    EXPECT_LT(eng::Vec2::Dot(s->getHead()->up() * -1.f, front), 0.f) << "and ends facing its back";
    EXPECT_EQ(head->liveBlockCount(), blocks);
}

INSTANTIATE_TEST_SUITE_P(Sides, SnakeOpening, ::testing::Bool(),
                         [](const auto& info) { return std::string(info.param ? "FromTheLeft" : "FromTheRight"); });

}  // namespace
