// Robot fighters in matches on the training field, started as the command line starts them: a
// robot stands through ten seconds, walks both ways under a held stick, takes off with the stick
// held up, hovers on its fuel, lands when the stick is let go and refills; two computer robots
// fight to a result.
#include <gtest/gtest.h>

#include <cmath>

#include "core/GameManager.h"
#include "engine/physics/RigidBody2D.h"
#include "robot/RobotController.h"
#include "support/MatchScenarioFixture.h"

namespace {

using robot::RobotController;

class RobotWalkScenario : public MatchScenarioFixture {
protected:
    static void expectUpright(RobotController* r) {
        const eng::Vec2 pelvis = r->getBassin()->position();
        ASSERT_TRUE(std::isfinite(pelvis.x) && std::isfinite(pelvis.y));
        EXPECT_GT(pelvis.y, 1.f) << "the pelvis stays above the ground";
        EXPECT_GT(r->getHead()->position().y, pelvis.y + 1.5f) << "the head stays above the pelvis";
    }
};

TEST_F(RobotWalkScenario, StandsWalksBothWaysFliesOnFuelAndLands) {
    bootMatch({.characters = {"robot", "robot"}, .pickUps = false});
    engine->runSeconds(10.f, kFrame);
    auto list = fightersOf<RobotController>();
    ASSERT_EQ(list.size(), 2u);
    for (RobotController* r : list) {
        EXPECT_TRUE(r->isAlive());
        expectUpright(r);
    }

    RobotController* r = list[0]->getBassin()->position().x < list[1]->getBassin()->position().x ? list[0] : list[1];
    const float x0 = r->getBassin()->position().x;
    hold(r, {1.f, 0.f}, 3.f);
    const float x1 = r->getBassin()->position().x;
    EXPECT_GT(x1, x0 + 4.f) << "walks right under a held stick";
    expectUpright(r);
    hold(r, {-1.f, 0.f}, 3.f);
    EXPECT_LT(r->getBassin()->position().x, x1 - 2.f) << "and back left";
    expectUpright(r);
    EXPECT_EQ(r->StateRobot, 0);

    hold(r, {0.f, 0.f}, 0.5f);
    const float groundY = r->getBassin()->position().y;
    ASSERT_GT(r->fuel, r->LIMIT_FUEL);
    hold(r, {0.f, 1.f}, 0.8f);
    EXPECT_EQ(r->StateRobot, 1) << "takes off with the stick held up";
    const float fuelAtTakeOff = r->fuel;
    hold(r, {0.f, 0.6f}, 1.f);
    EXPECT_EQ(r->StateRobot, 1) << "hovers";
    EXPECT_GT(r->getBassin()->position().y, groundY + 2.f);
    EXPECT_LT(r->fuel, fuelAtTakeOff - 10.f) << "the gauges drain";

    hold(r, {0.f, 0.f}, 0.05f);
    EXPECT_EQ(r->StateRobot, 0) << "a released stick lands it";
    const float fuelAtLanding = r->fuel;
    hold(r, {0.f, 0.f}, 4.f);
    EXPECT_LT(r->getBassin()->position().y, groundY + 0.8f) << "back on the ground";
    expectUpright(r);
    EXPECT_GT(r->fuel, fuelAtLanding + 10.f) << "and refilling";
}

TEST_F(RobotWalkScenario, TwoComputerRobotsFightToAResult) {
    bootMatch({.characters = {"robot", "robot"}, .mode = "fight", .difficulty = 2});
    engine->runSeconds(1.f, kFrame);
    ASSERT_TRUE(core::GameManager::Instance);
    for (int s = 0; s < 180 && !core::GameManager::Instance->endGame; ++s) engine->runSeconds(1.f, kFrame);
    EXPECT_TRUE(core::GameManager::Instance->endGame);
    EXPECT_EQ(fightersOf<RobotController>().size(), 1u);
}

}  // namespace
