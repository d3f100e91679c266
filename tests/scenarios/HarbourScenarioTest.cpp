// The harbour in a match: a fighter pushed off its pier splashes into the basin, bobs back up to
// the surface and stays in the match; computer fighters fight over the water.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "content/fighter/testFighterCont.h"
#include "core/ROBOTLIFE_CLASS.h"
#include "engine/object/Object.h"
#include "engine/physics/RigidBody2D.h"
#include "support/MatchScenarioFixture.h"
#include "world/Water2D.h"

namespace {

class HarbourScenario : public MatchScenarioFixture {};

TEST_F(HarbourScenario, AFighterPushedOffAPierSplashesAndFloatsBackUp) {
    bootMatch({.map = "harbour"});
    engine->runSeconds(1.5f, kFrame);
    EXPECT_EQ(field("map"), "harbour");
    auto waters = eng::FindObjectsOfType<world::Water2D>(true);
    ASSERT_EQ(waters.size(), 1u);
    world::Water2D* water = waters[0];
    auto list = fightersOf<content::testFighterCont>();
    ASSERT_EQ(list.size(), 2u);
    // Picks the fighter on the left by position, since the order of the list does not tell who
    // stands where.
    content::testFighterCont* pushed = list[0]->getBassin()->position().x < 0.f ? list[0] : list[1];
    const auto bodies = pushed->getRobotLife()->getAllRb();
    ASSERT_FALSE(bodies.empty());

    // Shoved off the left pier's far end, out over the open water before the outer pier.
    for (int frame = 0; frame < 30; ++frame) {
        // Every body gets the same velocity again before each frame, so the fighter moves as one
        // piece and neither gravity nor its own legs can build up against the shove.
        for (eng::RigidBody2D* b : bodies) b->setVelocity({-7.f, 2.f});
        engine->runFrames(1, kFrame);
    }
    bool splashed = false, sprayed = false;
    // Starts far above any real height, so the first frame's pelvis height replaces it.
    float deepest = 1e9f;
    for (int frame = 0; frame < 120; ++frame) {
        engine->runFrames(1, kFrame);
        const auto& v = water->columnVelocities();
        // Ripples and spray may be gone by the last frame, so both flags stay set once any frame
        // has shown them. A column counts as disturbed above 0.05 in either direction.
        splashed = splashed || std::any_of(v.begin(), v.end(), [](float x) { return std::fabs(x) > 0.05f; });
        sprayed = sprayed || (water->splashSystem() && water->splashSystem()->particleCount() > 0);
        deepest = std::min(deepest, pushed->getBassin()->position().y);
    }
    EXPECT_TRUE(splashed);
    EXPECT_TRUE(sprayed);
    EXPECT_LT(deepest, -0.5f) << "it went in";

    engine->runSeconds(3.f, kFrame);
    const eng::Vec2 pelvis = pushed->getBassin()->position();
    // Being past -9 matters for the next check too: a fighter back on the pier could also be near
    // the surface height.
    EXPECT_LT(pelvis.x, -9.f) << "it is in the open water, not on the pier";
    EXPECT_NEAR(pelvis.y, water->GetSurfaceY(pelvis.x), 1.5f) << "back up near the surface";
    EXPECT_TRUE(pushed->isAlive());
    EXPECT_EQ(field("out_of_map"), "0");
}

TEST_F(HarbourScenario, ComputerFightersFightOverTheWater) {
    bootMatch({.bots = 2, .characters = {"kaiju", "ape"}, .mode = "fight", .map = "harbour"});
    engine->runSeconds(15.f, kFrame);
    EXPECT_EQ(field("map"), "harbour");
    // One body with a NaN or infinite coordinate stops the test and is named in the message.
    for (eng::RigidBody2D* rb : eng::FindObjectsOfType<eng::RigidBody2D>(true)) {
        const eng::Vec2 p = rb->position();
        ASSERT_TRUE(std::isfinite(p.x) && std::isfinite(p.y)) << rb->gameObject().name();
    }
}

}  // namespace
