// Elephants in matches on the plain map, started as the command line starts them: one steered by
// a held stick stands, walks and rises on its water jet; a computer elephant and a computer kaiju
// fight to the end.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "characters/elephant/elephantCont.h"
#include "engine/physics/RigidBody2D.h"
#include "robot/robotAiCont.h"
#include "support/MatchScenarioFixture.h"

namespace {

using characters::elephantCont;

class ElephantScenario : public MatchScenarioFixture {
protected:
    void expectNothingRefused() {
        for (const std::string& line : exceptionLines)
            EXPECT_EQ(line.find("is not implemented by"), std::string::npos) << line;
    }
    // Standing: the belly level along the way it faces, well above its feet.
    static void expectStanding(elephantCont* e) {
        EXPECT_LT(std::fabs(e->rbVentre->up().y), 0.5f) << "the belly is level";
        EXPECT_GT(e->rbVentre->position().y - e->getFoot1()->position().y, 1.2f) << "on its legs";
    }
};

TEST_F(ElephantScenario, AHeldStickWalksTheElephantAndHoldingItDownLiftsItOnTheJet) {
    bootMatch({.characters = {"elephant", "kaiju"}});
    engine->runSeconds(10.f, kFrame);
    ASSERT_EQ(fightersOf<elephantCont>().size(), 1u);
    elephantCont* e = fightersOf<elephantCont>()[0];
    ASSERT_TRUE(e->isAlive());
    expectStanding(e);

    const float x0 = e->rbVentre->position().x;
    hold(e, {1.f, 0.f}, 4.f);
    EXPECT_GT(e->rbVentre->position().x - x0, 2.f) << "it walks right";
    hold(e, {}, 1.5f);
    expectStanding(e);

    const float y0 = e->getBassin()->position().y;
    float highest = y0;
    for (int i = 0; i < 30; ++i) {
        hold(e, {0.f, -1.f}, 0.1f);
        highest = std::max(highest, e->getBassin()->position().y);
    }
    EXPECT_GT(highest - y0, 1.f) << "the jet lifts its pelvis";
    const eng::Vec2 p = e->getBassin()->position();
    ASSERT_TRUE(std::isfinite(p.x) && std::isfinite(p.y));
    expectNothingRefused();
}

TEST_F(ElephantScenario, AComputerElephantAndAComputerKaijuFightToTheEnd) {
    bootMatch({.characters = {"elephant", "kaiju"}, .mode = "fight"});
    engine->runSeconds(2.5f, kFrame);
    ASSERT_EQ(fightersOf<elephantCont>().size(), 1u);
    auto* ai = fightersOf<elephantCont>()[0]->gameObject().GetComponent<robot::robotAiCont>();
    ASSERT_NE(ai, nullptr);
    EXPECT_TRUE(ai->enabled()) << "the match plays the elephant for the computer";
    // The computers' fight lasts from a few seconds to a minute and a half; it is given three.
    for (int k = 0; k < 180 && !core::GameManager::matchOver(*engine); ++k) engine->runSeconds(1.f, kFrame);
    EXPECT_TRUE(core::GameManager::matchOver(*engine));
    EXPECT_EQ(field("alive"), "1");
    expectNothingRefused();
}

}  // namespace
