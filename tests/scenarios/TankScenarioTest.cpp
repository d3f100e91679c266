// The tank in whole headless matches on the plain map: it drives along a held stick, its shell
// costs a kaiju blocks, and a computer tank against a computer ape fights to a result. In the
// deep sea, where the water lifts every body by its mass, the heavy tank sinks back to the rocks.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "characters/kaiju/VorgaxCont.h"
#include "characters/tank/tankCont.h"
#include "core/GameManager.h"
#include "core/ROBOTLIFE_CLASS.h"
#include "core/PowerUpFile.h"
#include "core/WeaponId.h"
#include "engine/object/GameObject.h"
#include "engine/physics/RigidBody2D.h"
#include "support/MatchScenarioFixture.h"

namespace {

class TankScenario : public MatchScenarioFixture {
protected:
    void SetUp() override {
        CoreTest::SetUp();
        // No pick-ups: the tank fights with its cannon alone.
        ASSERT_TRUE(core::PowerUpFile::write({std::vector<bool>(core::WeaponIdCount, false)}));
    }
};

TEST_F(TankScenario, ItDrivesAlongTheStickAndItsShellCostsAKaijuBlocks) {
    bootMatch({.characters = {"tank", "kaiju"}});
    engine->runSeconds(2.5f, kFrame);
    ASSERT_EQ(fightersOf<characters::tankCont>().size(), 1u);
    ASSERT_EQ(fightersOf<characters::VorgaxCont>().size(), 1u);
    characters::tankCont* tank = fightersOf<characters::tankCont>()[0];
    characters::VorgaxCont* kaiju = fightersOf<characters::VorgaxCont>()[0];
    const float x0 = tank->getBassin()->position().x;
    hold(tank, {1.f, 0.f}, 1.5f);
    EXPECT_GT(tank->getBassin()->position().x, x0 + 2.f) << "driven right";
    EXPECT_LT(tank->getBassin()->position().x, kaiju->gameObject().transform().position().x);

    // Aimed at the kaiju, one shot.
    hold(tank, {1.f, 0.f}, 0.5f);
    const int before = liveBlocks(kaiju);
    tank->punch();
    hold(tank, {1.f, 0.f}, 1.f);
    EXPECT_LT(liveBlocks(kaiju), before) << "the shell hit";
    for (const std::string& line : exceptionLines) EXPECT_EQ(line.find("is not implemented by"), std::string::npos) << line;
}

TEST_F(TankScenario, AComputerTankAndAComputerApeFightToAResult) {
    bootMatch({.characters = {"ape", "tank"}, .mode = "fight", .difficulty = 2});
    // Two computers wear each other down over anything from ten seconds to nearly three minutes,
    // pinned a while against a wall now and then; the match is given five.
    for (int k = 0; k < 300 && !core::GameManager::matchOver(*engine); ++k) engine->runSeconds(1.f, kFrame);
    EXPECT_TRUE(core::GameManager::matchOver(*engine));
    EXPECT_EQ(field("alive"), "1");
    for (const std::string& line : exceptionLines) EXPECT_EQ(line.find("is not implemented by"), std::string::npos) << line;
}

TEST_F(TankScenario, InTheDeepSeaItSinksBackToTheRocksAndItsAirPushDoesNotCarryItUp) {
    bootMatch({.characters = {"tank", "testFighter"}, .map = "deepsea"});
    engine->runSeconds(2.5f, kFrame);
    ASSERT_EQ(fightersOf<characters::tankCont>().size(), 1u);
    characters::tankCont* tank = fightersOf<characters::tankCont>()[0];
    const eng::RigidBody2D* chassis = tank->getBassin();
    const float rest = chassis->position().y;
    const auto bodies = tank->getRobotLife()->getAllRb();
    const auto knockUp = [&] {
        for (int frame = 0; frame < 10; ++frame) {
            for (eng::RigidBody2D* b : bodies) b->setVelocity({0.f, 10.f});
            engine->runFrames(1, kFrame);
        }
        ASSERT_GT(chassis->position().y, rest + 1.f);
    };
    // Knocked up off its rock and left alone, it sinks and lies on the rocks again.
    knockUp();
    hold(tank, {}, 4.f);
    EXPECT_LT(chassis->position().y, rest + 0.5f) << "back on the rocks";
    EXPECT_LT(std::fabs(chassis->velocity().y), 0.3f) << "at rest";
    // Knocked up again, its stick held up: once the knock has died away it goes down, never up.
    knockUp();
    hold(tank, {0.f, 1.f}, 2.f);
    float fastestUp = 0.f;
    for (int frame = 0; frame < static_cast<int>(3.f / kFrame); ++frame) {
        hold(tank, {0.f, 1.f}, kFrame);
        fastestUp = std::max(fastestUp, chassis->velocity().y);
    }
    EXPECT_LE(fastestUp, 0.f);
    EXPECT_TRUE(tank->isAlive());
}

}  // namespace
