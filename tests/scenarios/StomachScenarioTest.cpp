// The stomach map in a match: bacteria drift in the open and particles cling to the lining, and
// a fighter dropping through a bacterium bursts it.
#include <gtest/gtest.h>

#include "content/fighter/testFighterCont.h"
#include "engine/object/GameObject.h"
#include "engine/object/Object.h"
#include "engine/physics/RigidBody2D.h"
#include "support/MatchScenarioFixture.h"
#include "world/bactObj.h"
#include "world/virObj.h"

namespace {

class Stomach : public MatchScenarioFixture {};

TEST_F(Stomach, AFighterDroppingThroughABacteriumBurstsIt) {
    bootMatch({.map = "stomach"});
    // Until the fighters are in and the map has loaded.
    for (int i = 0; i < 240 && (fightersOf<content::testFighterCont>().size() < 2 || eng::FindObjectsOfType<world::bactObj>().empty()); ++i)
        engine->runFrames(1, kFrame);
    EXPECT_EQ(field("map"), "stomach");
    auto fighters = fightersOf<content::testFighterCont>();
    ASSERT_EQ(fighters.size(), 2u);
    const auto bacteria = eng::FindObjectsOfType<world::bactObj>();
    ASSERT_FALSE(bacteria.empty());
    EXPECT_FALSE(eng::FindObjectsOfType<world::virObj>().empty());
    // The fighter has just entered over the floor; a bacterium drifts under it.
    world::bactObj* bact = bacteria.front();
    eng::GameObject* burst = bact->explose.get();
    ASSERT_TRUE(burst);
    const eng::Vec2 above = fighters[0]->getBassin()->position();
    bact->transform().setPosition({above.x, above.y - 1.5f});
    fighters[0]->getBassin()->setVelocity({0.f, -4.f});
    engine->runSeconds(3.f, kFrame);
    EXPECT_FALSE(bact->gameObject().activeSelf()) << "burst";
    EXPECT_TRUE(burst->activeInHierarchy()) << "its burst shows in its place";
    for (world::bactObj* b : bacteria) {
        if (b != bact) {
            EXPECT_TRUE(b->gameObject().activeSelf()) << "the others drift on";
        }
    }
}

}  // namespace
