// Two kaiju in a practice match on the plain map, started as the command line starts it: they
// stand through ten seconds, one walks right under a held stick, takes off when the stick is
// held up and lands again when it is let go.
#include <gtest/gtest.h>

#include <cmath>

#include "characters/kaiju/VorgaxCont.h"
#include "engine/physics/RigidBody2D.h"
#include "support/MatchScenarioFixture.h"

namespace {

class KaijuScenario : public MatchScenarioFixture {
protected:
    void boot() { bootMatch({.characters = {"kaiju", "kaiju"}, .pickUps = false}); }
    std::vector<characters::VorgaxCont*> kaiju() const { return fightersOf<characters::VorgaxCont>(); }
};

TEST_F(KaijuScenario, StandsTenSecondsThenWalksRightTakesOffAndLands) {
    boot();
    engine->runSeconds(10.f, kFrame);
    auto list = kaiju();
    ASSERT_EQ(list.size(), 2u);
    for (auto* k : list) {
        EXPECT_TRUE(k->isAlive());
        const eng::Vec2 p = k->getBassin()->position();
        ASSERT_TRUE(std::isfinite(p.x) && std::isfinite(p.y));
        EXPECT_GT(p.y, 0.8f) << "the pelvis stays above the ground";
        EXPECT_GT(k->getHead()->position().y, p.y) << "the head stays above the pelvis";
    }

    characters::VorgaxCont* k = list[0]->getBassin()->position().x < list[1]->getBassin()->position().x ? list[0] : list[1];
    const float x0 = k->getBassin()->position().x;
    hold(k, {1.f, 0.f}, 3.f);
    EXPECT_GT(k->getBassin()->position().x, x0 + 2.f) << "walks right under a held stick";
    EXPECT_EQ(k->StateRobot, 0);

    const float groundY = k->getBassin()->position().y;
    hold(k, {0.f, 1.f}, 1.2f);
    EXPECT_EQ(k->StateRobot, 1) << "takes off when the stick is held up";
    EXPECT_GT(k->getBassin()->position().y, groundY + 1.5f);

    hold(k, {0.f, 0.f}, 4.f);
    EXPECT_EQ(k->StateRobot, 0) << "a released stick ends the flight";
    EXPECT_LT(k->getBassin()->position().y, groundY + 0.8f) << "and the kaiju lands";
    EXPECT_TRUE(k->isAlive());
}

}  // namespace
