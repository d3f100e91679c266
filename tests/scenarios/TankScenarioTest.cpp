// The tank in whole headless matches on the plain map: it drives along a held stick, its shell
// costs a kaiju blocks, and a computer tank against a computer ape fights to a result.
#include <gtest/gtest.h>

#include <vector>

#include "characters/kaiju/VorgaxCont.h"
#include "characters/tank/tankCont.h"
#include "core/GameManager.h"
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

}  // namespace
