// Ambient life in matches: a fighter rushing through the city's sky startles a bird and blows a
// cloud apart, the park's grass leans away from a fighter walking through it, and the harbour's
// boat floats on the water and rights itself when tipped.
#include <gtest/gtest.h>

#include <cmath>

#include "content/fighter/testFighterCont.h"
#include "core/ROBOTLIFE_CLASS.h"
#include "engine/math/Mathf.h"
#include "engine/object/Object.h"
#include "engine/physics/RigidBody2D.h"
#include "support/MatchScenarioFixture.h"
#include "world/GrassWind2D.h"
#include "world/Water2D.h"
#include "world/boatBehav.h"
#include "world/cloud.h"
#include "world/flochAgent.h"

namespace {

class AmbientLifeScenario : public MatchScenarioFixture {};

TEST_F(AmbientLifeScenario, AFighterRushingThroughTheCitySkyStartlesABirdAndBlowsACloudApart) {
    bootMatch({.map = "city"});
    engine->runSeconds(1.f, kFrame);
    auto birds = eng::FindObjectsOfType<world::flochAgent>();
    auto clouds = eng::FindObjectsOfType<world::cloud>();
    EXPECT_GE(birds.size(), 10u) << "a flock of a dozen";
    EXPECT_GE(clouds.size(), 3u);
    ASSERT_FALSE(birds.empty());
    ASSERT_FALSE(clouds.empty());
    auto fighters = fightersOf<content::testFighterCont>();
    ASSERT_EQ(fighters.size(), 2u);
    content::testFighterCont* flier = fighters[0];
    const auto bodies = flier->getRobotLife()->getAllRb();
    ASSERT_FALSE(bodies.empty());

    // A cloud held still over the street, then the flock's first bird: the fighter flies at each.
    world::flochAgent* bird = birds[0];
    world::cloud* sky = clouds[0];
    sky->transform().setPosition({flier->getBassin()->position().x, 8.f});
    sky->vel = {};
    // Steers the whole fighter at a target for at most 180 frames. Both arguments are callables,
    // so a moving target's position is read afresh each frame and the end condition is tested
    // before each one. What the 180th frame brings about is not tested here.
    const auto flyAt = [&](auto target, auto done) {
        for (int frame = 0; frame < 180 && !done(); ++frame) {
            const eng::Vec2 to = target() - flier->getBassin()->position();
            // Within about 0.001 units of the target there is no usable direction to normalize, so
            // the fighter goes straight up at the same speed of 14.
            const eng::Vec2 v = to.sqrMagnitude() > 1e-6f ? to.normalized() * 14.f : eng::Vec2{0.f, 14.f};
            // Every body gets the same velocity, so the fighter moves as one piece instead of its
            // pelvis dragging the limbs along.
            for (eng::RigidBody2D* b : bodies) b->setVelocity(v);
            engine->runFrames(1, kFrame);
        }
    };
    flyAt([&] { return sky->transform().position(); }, [&] { return sky->delay; });
    bool startled = false;
    // The condition also stores its result, so the dash counts at the first check that sees the
    // bird above one and a half times its base speed, and the flight ends there.
    flyAt([&] { return bird->transform().position(); }, [&] { return startled = bird->speed > bird->baseSpeed * 1.5f; });
    EXPECT_TRUE(startled) << "the bird dashed off";
    EXPECT_TRUE(sky->delay) << "the cloud is blown apart";
    EXPECT_TRUE(sky->clouds && sky->clouds->noise.enabled);
    EXPECT_FLOAT_EQ(sky->clouds->emission.rateOverTime.Evaluate(0.f, 0.f), 0.f);
}

TEST_F(AmbientLifeScenario, TheParkGrassLeansAwayFromAFighterWalkingThroughIt) {
    bootMatch({.map = "city"});
    engine->runSeconds(1.5f, kFrame);
    auto fighters = fightersOf<content::testFighterCont>();
    ASSERT_EQ(fighters.size(), 2u);
    // The left one of the two is taken, so that holding right walks it toward the other.
    content::testFighterCont* walker = fighters[0]->getBassin()->position().x < fighters[1]->getBassin()->position().x ? fighters[0] : fighters[1];
    bool leanedAway = false;
    // Up to 16 walks of 0.25 s, with the grass looked at after each, since a tuft may be touched
    // only in passing.
    for (int i = 0; i < 16 && !leanedAway; ++i) {
        hold(walker, {1.f, 0.f}, 0.25f);
        const float x = walker->getBassin()->position().x;
        for (world::GrassWind2D* g : eng::FindObjectsOfType<world::GrassWind2D>()) {
            const float dx = g->transform().position().x - x;
            // Tufts almost at the pelvis have no clear side, and slight bends prove nothing, so
            // both are skipped.
            if (g->insideCount > 0 && std::fabs(dx) > 0.3f && std::fabs(g->currentBend) > 5.f)
                leanedAway = leanedAway || (dx > 0.f) == (g->currentBend < 0.f);
        }
    }
    EXPECT_TRUE(leanedAway) << "a tuft the fighter walks into leans away from it";
}

TEST_F(AmbientLifeScenario, TheHarbourBoatFloatsAndRightsItselfWhenTipped) {
    bootMatch({.map = "harbour"});
    engine->runSeconds(3.f, kFrame);
    auto boats = eng::FindObjectsOfType<world::boatBehav>();
    ASSERT_EQ(boats.size(), 1u);
    eng::RigidBody2D* rb = boats[0]->rb;
    ASSERT_TRUE(rb);
    auto waters = eng::FindObjectsOfType<world::Water2D>(true);
    ASSERT_EQ(waters.size(), 1u);
    const float surface = waters[0]->GetSurfaceY(rb->position().x);
    EXPECT_NEAR(rb->position().y, surface, 0.5f) << "afloat at the surface";
    // The angle is compared by its shortest way round, so a rotation of 358 counts as 2 off
    // upright.
    EXPECT_LT(std::fabs(eng::Mathf::DeltaAngle(0.f, rb->rotation())), 5.f) << "upright";

    rb->setRotation(30.f);
    // With no spin left over, the boat has to come back from 30 by its own righting.
    rb->setAngularVelocity(0.f);
    engine->runSeconds(5.f, kFrame);
    EXPECT_LT(std::fabs(eng::Mathf::DeltaAngle(0.f, rb->rotation())), 5.f) << "back upright within 5 s";
    // The surface is read again at the boat's present x, as both may have moved in the 5 s.
    EXPECT_NEAR(rb->position().y, waters[0]->GetSurfaceY(rb->position().x), 0.5f) << "still afloat";
}

}  // namespace
