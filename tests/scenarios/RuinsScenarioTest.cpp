// The ruins in a match: two computer apes fight there for a minute while the slabs swing
// overhead and the stones break loose and fall; nothing ends up at a non-finite place.
#include <gtest/gtest.h>

#include <cmath>
#include <map>

#include "engine/object/GameObject.h"
#include "engine/object/Object.h"
#include "engine/physics/RigidBody2D.h"
#include "support/MatchScenarioFixture.h"
#include "world/moveLoop.h"
#include "world/timeActivator.h"

namespace {

class RuinsScenario : public MatchScenarioFixture {};

TEST_F(RuinsScenario, TwoComputerApesFightAMinuteWhileSlabsSwingAndStonesFall) {
    bootMatch({.bots = 2, .characters = {"ape", "ape"}, .mode = "fight", .map = "ruins"});
    engine->runSeconds(0.5f, kFrame);
    EXPECT_EQ(field("map"), "ruins");
    const auto stones = eng::FindObjectsOfType<world::timeActivator>(true);
    const auto slabs = eng::FindObjectsOfType<world::moveLoop>(true);
    ASSERT_FALSE(stones.empty());
    ASSERT_FALSE(slabs.empty());
    std::map<const world::timeActivator*, float> stoneStart;
    for (const world::timeActivator* s : stones) {
        EXPECT_FALSE(s->gameObject().activeSelf()) << "a stone waits up high, hidden";
        stoneStart[s] = s->transform().position().y;
    }
    std::map<const world::moveLoop*, eng::Vec2> slabStart;
    float slabTravel = 0.f;
    for (const world::moveLoop* s : slabs) slabStart[s] = s->transform().position();

    for (int second = 1; second <= 60; ++second) {
        engine->runSeconds(1.f, kFrame);
        for (eng::RigidBody2D* rb : eng::FindObjectsOfType<eng::RigidBody2D>(true)) {
            const eng::Vec2 p = rb->position();
            ASSERT_TRUE(std::isfinite(p.x) && std::isfinite(p.y)) << rb->gameObject().name() << " at " << second << " s";
        }
        for (const world::moveLoop* s : slabs)
            slabTravel = std::max(slabTravel, (s->transform().position() - slabStart[s]).magnitude());
    }
    EXPECT_GT(slabTravel, 5.f) << "the slabs swing";
    for (const world::timeActivator* s : stones) {
        EXPECT_TRUE(s->gameObject().activeSelf()) << "every stone has broken loose within the minute";
        EXPECT_LT(s->transform().position().y, stoneStart[s] - 5.f) << "and fallen";
    }
    EXPECT_NE(field("out_of_map"), "?");
}

}  // namespace
