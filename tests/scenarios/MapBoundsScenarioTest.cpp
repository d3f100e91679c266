// The training field's bounds in whole matches: a kaiju flying straight up on full fuel is held
// a few units over the ceiling, and a fighter thrown over a wall falls out and the match ends.
#include <gtest/gtest.h>

#include <algorithm>

#include "characters/kaiju/VorgaxCont.h"
#include "content/fighter/testFighterCont.h"
#include "core/ROBOTLIFE_CLASS.h"
#include "core/mapBounds.h"
#include "engine/physics/RigidBody2D.h"
#include "support/MatchScenarioFixture.h"

namespace {

// How far over the ceiling a fighter's own thrust may hold it.
constexpr float kOverCeiling = 4.f;

class MapBoundsScenario : public MatchScenarioFixture {};

TEST_F(MapBoundsScenario, AKaijuFlyingStraightUpStaysAFewUnitsOverTheCeiling) {
    bootMatch({.characters = {"kaiju", "kaiju"}});
    engine->runSeconds(2.5f, kFrame);
    auto list = fightersOf<characters::VorgaxCont>();
    ASSERT_EQ(list.size(), 2u);
    const core::mapBounds* bounds = core::mapBounds::Instance.get();
    ASSERT_NE(bounds, nullptr);
    characters::VorgaxCont* k = list[0];
    float highest = -1e9f;
    for (int second = 0; second < 12; ++second) {
        k->fuel = k->maxFuel;  // full thrust all the way
        hold(k, {0.f, 1.f}, 1.f);
        highest = std::max(highest, k->getBassin()->position().y);
    }
    EXPECT_GT(highest, bounds->ceilingY - 2.f) << "the flight reaches the ceiling";
    EXPECT_LT(highest, bounds->ceilingY + kOverCeiling);
    EXPECT_TRUE(k->isAlive());
    EXPECT_EQ(field("out_of_map"), "0");
}

TEST_F(MapBoundsScenario, AFighterThrownOverAWallFallsOutAndTheOtherWins) {
    bootMatch();
    engine->runSeconds(1.5f, kFrame);
    auto list = fightersOf<content::testFighterCont>();
    ASSERT_EQ(list.size(), 2u);
    content::testFighterCont* thrown = list[0]->getBassin()->position().x > 0.f ? list[0] : list[1];
    const int thrownTeam = thrown->getClass()->team;
    // Over the right wall's top and outward.
    for (eng::RigidBody2D* b : thrown->getRobotLife()->getAllRb()) {
        b->SetTransform(b->position() + eng::Vec2{19.f, 40.f}, b->rotation());
        b->setVelocity({6.f, 0.f});
    }
    engine->runSeconds(5.f, kFrame);
    EXPECT_FALSE(thrown->isAlive());
    EXPECT_TRUE(core::GameManager::matchOver(*engine));
    EXPECT_EQ(field("out_of_map"), "1");
    EXPECT_EQ(field("winner_team"), std::to_string(1 - thrownTeam));
}

}  // namespace
