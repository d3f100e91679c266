// The ruins in a match: two computer apes fight there for a minute while the slabs swing
// overhead and the stones break loose and fall; nothing ends up at a non-finite place. A fighter
// thrown hard toward an end of the temple, high over the low stone walls, is stopped by the end
// walls and lands on the floor instead of leaving the map.
#include <gtest/gtest.h>

#include <cmath>
#include <map>

#include "engine/object/GameObject.h"
#include "engine/object/Object.h"
#include "core/ROBOTCONT_CLASS.h"
#include "core/ROBOTLIFE_CLASS.h"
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

TEST_F(RuinsScenario, AFighterThrownOverTheStoneWallsLandsInFrontOfTheEndWalls) {
    // Each fighter lifted over the colonnade on its side and thrown toward that end of the temple,
    // flat or steeply: both clear the stone walls by far.
    constexpr float kLift = 14.f;
    const eng::Vec2 throws[] = {{22.f, 4.f}, {14.f, 12.f}};
    for (const eng::Vec2 v : throws) {
        SCOPED_TRACE(testing::Message() << "throw " << v.x << "," << v.y);
        restart();
        report = nullptr;
        installModules();
        bootMatch({.characters = {"ape", "kaiju"}, .map = "ruins", .pickUps = false});
        engine->runSeconds(2.5f, kFrame);
        const auto fighters = fightersOf<core::ROBOTCONT_CLASS>();
        ASSERT_EQ(fighters.size(), 2u);
        // The slabs overhead held out of the way.
        for (world::moveLoop* slab : eng::FindObjectsOfType<world::moveLoop>(true)) slab->gameObject().SetActive(false);
        for (core::ROBOTCONT_CLASS* f : fighters) {
            const float side = f->getCorps()->position().x < 0.f ? -1.f : 1.f;
            for (eng::RigidBody2D* b : f->getRobotLife()->getAllRb()) {
                b->setPosition(b->position() + eng::Vec2{0.f, kLift});
                b->setVelocity({side * v.x, v.y});
            }
        }
        engine->runSeconds(4.f, kFrame);
        for (core::ROBOTCONT_CLASS* f : fighters) {
            EXPECT_TRUE(f->isAlive());
            const eng::Vec2 p = f->getCorps()->position();
            EXPECT_LT(std::fabs(p.x), 35.f) << "inside the end walls";
            EXPECT_GT(p.y, -1.f) << "on the floor";
        }
        EXPECT_EQ(field("out_of_map"), "0");
    }
}

}  // namespace
