// The city map in a match: its buildings are cut and stand on the pavements, a tower knocked
// over by a heavy box crumbles into falling pieces and rubble that comes to rest, and computer
// kaiju fight among the buildings.
#include <gtest/gtest.h>

#include <cmath>

#include "core/GameManager.h"
#include "engine/object/GameObject.h"
#include "engine/object/Object.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/RigidBody2D.h"
#include "support/MatchScenarioFixture.h"
#include "world/appartement.h"
#include "world/structure.h"
#include "world/structureManager.h"

namespace {

class CityScenario : public MatchScenarioFixture {
protected:
    static std::vector<world::structureManager*> buildings() { return eng::FindObjectsOfType<world::structureManager>(true); }
    static int brokenBlocks(const world::structureManager& m) {
        int n = 0;
        for (const auto& b : m.bloc)
            if (b && b->state == world::CellState::destroyed) ++n;
        return n;
    }
};

TEST_F(CityScenario, AHeavyBoxKnocksATowerOverIntoFallingPiecesAndRubbleThatComesToRest) {
    bootMatch({.map = "city"});
    engine->runSeconds(6.f, kFrame);
    EXPECT_EQ(field("map"), "city");
    const auto all = buildings();
    ASSERT_GE(all.size(), 16u);
    world::structureManager* tower = nullptr;
    for (world::structureManager* m : all) {
        EXPECT_TRUE(m->ready);
        EXPECT_EQ(m->structures.size(), 1u);
        EXPECT_GE(m->yLenght, 3);
        EXPECT_LE(m->yLenght, 10);
        EXPECT_EQ(brokenBlocks(*m), 0);
        // Standing: the first piece has not sunk or toppled.
        EXPECT_LT(std::fabs(m->structures[0]->rb->velocity().y), 0.05f);
        if (m->yLenght == 10 && m->transform().position().x < 0.f) tower = m;
    }
    ASSERT_TRUE(tower);
    EXPECT_EQ(field("blocks_broken"), "0");

    // A heavy box swung into the tower's top from the street side.
    const eng::Vec2 top = tower->transform().position() + eng::Vec2{3.5f, 5.f};
    eng::GameObject* box = eng::GameObject::Create("wreckingBox");
    box->transform().setPosition(top);
    box->AddComponent<eng::BoxCollider2D>()->setSize({1.5f, 1.5f});
    auto* body = box->AddComponent<eng::RigidBody2D>();
    body->setMass(200000.f);
    body->setVelocity({-25.f, -5.f});
    engine->runSeconds(8.f, kFrame);

    EXPECT_GT(brokenBlocks(*tower), 0);
    EXPECT_GT(tower->structures.size(), 1u) << "the tower split into pieces";
    EXPECT_NE(field("blocks_broken"), "0");
    int resting = 0;
    for (world::appartement* b : eng::FindObjectsOfType<world::appartement>(true))
        if (b->restCount > 0) ++resting;
    EXPECT_GT(resting, 0) << "some rubble rests on other rubble";
}

TEST_F(CityScenario, TwoComputerKaijuFightAmongTheBuildings) {
    bootMatch({.bots = 2, .characters = {"kaiju", "kaiju"}, .mode = "fight", .map = "city"});
    engine->runSeconds(20.f, kFrame);
    EXPECT_EQ(field("map"), "city");
    for (eng::RigidBody2D* rb : eng::FindObjectsOfType<eng::RigidBody2D>(true)) {
        const eng::Vec2 p = rb->position();
        ASSERT_TRUE(std::isfinite(p.x) && std::isfinite(p.y)) << rb->gameObject().name();
    }
}

}  // namespace
