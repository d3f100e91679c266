// The computer opponent on the plain test fighter in a whole match started as the command line
// starts it: the match manager switches it on for computer slots outside practice only, and
// once on it walks its fighter at the opponent and asks it to punch.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

#include "content/Content.h"
#include "content/SceneIndex.h"
#include "content/fighter/testFighterCont.h"
#include "core/GameManager.h"
#include "core/LaunchOptions.h"
#include "engine/core/RunReport.h"
#include "engine/input/InputModule.h"
#include "engine/object/GameObject.h"
#include "engine/physics/Physics2DModule.h"
#include "engine/physics/RigidBody2D.h"
#include "engine/ui/UiInstall.h"
#include "robot/robotAiCont.h"
#include "support/CoreFixture.h"

namespace {

constexpr float kFrame = 1.f / 60.f;

class MatchComputerOpponent : public CoreTest {
protected:
    void boot(int players, int bots, const std::string& mode, int difficulty) {
        eng::physics::install(*engine);
        eng::input::install(*engine, true);
        eng::ui::install(*engine);
        engine->setService(std::make_shared<eng::RunReport>());
        auto options = std::make_shared<core::LaunchOptions>();
        options->match = true;
        options->headless = true;
        options->players = players;
        options->bots = bots;
        options->characters = {"testFighter", "testFighter"};
        options->mode = mode;
        options->difficulty = difficulty;
        engine->setService(options);
        content::registerContent(*engine);
        engine->scenes().LoadScene(content::kMatchScene);
        engine->runSeconds(0.5f, kFrame);
    }
    content::testFighterCont* slot(int i) const {
        return dynamic_cast<content::testFighterCont*>(core::GameManager::Instance->fighters[i].get());
    }
    robot::robotAiCont* opponentOf(int i) const { return slot(i)->GetComponent<robot::robotAiCont>(); }
};

TEST_F(MatchComputerOpponent, InAFightOnlyTheComputerSlotIsSteeredAndItGoesAtTheHuman) {
    boot(1, 1, "fight", 2);
    ASSERT_TRUE(slot(0) && slot(1));
    ASSERT_TRUE(opponentOf(0) && opponentOf(1));
    EXPECT_FALSE(opponentOf(0)->enabled());
    EXPECT_TRUE(opponentOf(1)->enabled());
    EXPECT_EQ(opponentOf(1)->rc.get(), slot(1));

    // The human stands still; within a few re-choices the computer fighter has closed in on it
    // (a wander can take it away for a while, but never for long) and asked for punches.
    int punches = 0;
    slot(1)->onPunch.add([&punches] { ++punches; });
    const float gap = std::fabs(slot(1)->getBassin()->position().x - slot(0)->getBassin()->position().x);
    float closest = gap;
    for (int i = 0; i < 60 && slot(1)->isAlive() && slot(0)->isAlive(); ++i) {
        engine->runSeconds(0.25f, kFrame);
        closest = std::min(closest, std::fabs(slot(1)->getBassin()->position().x - slot(0)->getBassin()->position().x));
    }
    EXPECT_LT(closest, gap * 0.5f);
    EXPECT_GT(punches, 0);
}

TEST_F(MatchComputerOpponent, InPracticeNoComputerFighterIsSteered) {
    boot(0, 2, "practice", 2);
    ASSERT_TRUE(slot(0) && slot(1));
    const eng::Vec2 at = slot(1)->getBassin()->position();
    engine->runSeconds(4.f, kFrame);
    for (int i : {0, 1}) {
        EXPECT_FALSE(opponentOf(i)->enabled());
        EXPECT_EQ(slot(i)->getDirection(), (eng::Vec2{}));
    }
    EXPECT_NEAR(slot(1)->getBassin()->position().x, at.x, 0.05f);
}

}  // namespace
