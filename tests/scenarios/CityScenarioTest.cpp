// The city map in a match: its buildings are cut and stand on the pavements, a tower knocked
// over by a heavy box crumbles into falling pieces and rubble that comes to rest, computer kaiju
// fight among the buildings, a kaiju punching an end wall knocks out its bricks one at a time,
// and a tied row of houses stands together until one of them is cut in two.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "characters/kaiju/VorgaxCont.h"
#include "core/GameManager.h"
#include "engine/math/Mathf.h"
#include "engine/object/GameObject.h"
#include "engine/object/Object.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/HingeJoint2D.h"
#include "engine/physics/RigidBody2D.h"
#include "support/MatchScenarioFixture.h"
#include "support/QuietCity.h"
#include "world/appartement.h"
#include "world/blocPart.h"
#include "world/breakBloc.h"
#include "world/buildingPart.h"
#include "world/mapVehicle.h"
#include "world/structure.h"
#include "world/structureHj.h"
#include "world/structureManager.h"

namespace {

class CityScenario : public MatchScenarioFixture {
protected:
    // Boots a practice match on the city and, as soon as the map stands, takes its traffic and
    // passers-by off it: each scenario sets up the one situation it looks at.
    void bootCity(const MatchSetup& setup = {.map = "city"}) {
        bootMatch(setup);
        for (int frame = 0; frame < 120 && buildings().empty(); ++frame) engine->runFrames(1, kFrame);
        ASSERT_FALSE(buildings().empty()) << "the city is built";
        quietTheCity();
    }
    static std::vector<world::structureManager*> buildings() { return eng::FindObjectsOfType<world::structureManager>(true); }
    static int brokenCells(const world::breakBloc& wall) {
        int n = 0;
        for (const auto& c : wall.bloc)
            if (c && c->state == world::CellState::destroyed) ++n;
        return n;
    }
    // The first component of kind T on an object of that name.
    template <class T>
    static T* named(const std::string& name) {
        for (T* c : eng::FindObjectsOfType<T>(true))
            if (c->gameObject().name() == name) return c;
        return nullptr;
    }
    static int brokenBlocks(const world::structureManager& m) {
        int n = 0;
        for (const auto& b : m.bloc)
            if (b && b->state == world::CellState::destroyed) ++n;
        return n;
    }
};

TEST_F(CityScenario, AHeavyBoxKnocksATowerOverIntoFallingPiecesAndRubbleThatComesToRest) {
    bootCity();
    engine->runSeconds(6.f, kFrame);
    EXPECT_EQ(field("map"), "city");
    const auto all = buildings();
    ASSERT_GE(all.size(), 16u);
    world::structureManager* tower = nullptr;
    for (world::structureManager* m : all) {
        // The vehicles are off the map.
        if (m->GetComponent<world::mapVehicle>()) continue;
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

    // A heavy box swung into the tower's top from the street side, just over its top corner.
    const eng::Vec2 corner = tower->transform().position() + eng::Vec2{tower->xLenght * 0.75f, tower->yLenght * 0.75f};
    eng::GameObject* box = eng::GameObject::Create("wreckingBox");
    box->transform().setPosition(corner + eng::Vec2{0.5f, -1.5f});
    box->AddComponent<eng::BoxCollider2D>()->setSize({1.5f, 1.5f});
    auto* body = box->AddComponent<eng::RigidBody2D>();
    body->setMass(200000.f);
    body->setVelocity({-25.f, -5.f});
    engine->runSeconds(8.f, kFrame);

    EXPECT_GT(brokenBlocks(*tower), 0);
    EXPECT_GT(tower->structures.size(), 1u) << "the tower split into pieces";
    EXPECT_GE(std::stoi(field("blocks_broken")), brokenBlocks(*tower));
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

TEST_F(CityScenario, AKaijuHeldAgainstAnEndWallPunchingKnocksOutItsBricksOneAtATime) {
    bootCity({.characters = {"kaiju", "kaiju"}, .map = "city"});
    engine->runSeconds(2.f, kFrame);
    world::breakBloc* wall = named<world::breakBloc>("brickWallRight");
    ASSERT_TRUE(wall);
    ASSERT_EQ(wall->bloc.size(), 8u);
    EXPECT_EQ(brokenCells(*wall), 0);
    // The billboard stands between the street and the wall: out of the way.
    if (world::buildingPart* billboard = named<world::buildingPart>("billboard")) eng::Destroy(&billboard->gameObject());
    auto kaiju = fightersOf<characters::VorgaxCont>();
    ASSERT_EQ(kaiju.size(), 2u);
    characters::VorgaxCont* k = kaiju[0]->getBassin()->position().x > kaiju[1]->getBassin()->position().x ? kaiju[0] : kaiju[1];

    int broken = 0;
    const int frames = static_cast<int>(20.f / kFrame);
    for (int i = 0; i < frames; ++i) {
        k->setDirection({1.f, 0.f});
        if (k->isPunchActivable()) k->punch();
        engine->runFrames(1, kFrame);
        const int now = brokenCells(*wall);
        ASSERT_LE(now - broken, 1) << "one brick at a time, frame " << i;
        broken = now;
    }
    EXPECT_GT(broken, 0);
    EXPECT_NE(field("blocks_broken"), "0");
}

TEST_F(CityScenario, ATiedRowOfHousesStandsTogetherAndPartsOnceOneIsCutInTwo) {
    bootCity();
    engine->runSeconds(1.f, kFrame);
    // The tie from the left terrace's first house to the tall one beside it.
    world::structureHj* tie = nullptr;
    for (world::structureHj* h : eng::FindObjectsOfType<world::structureHj>(true))
        if (h->stConnected && h->stConnected->yLenght == 5 && h->transform().position().x < 0.f) tie = h;
    ASSERT_TRUE(tie);
    world::structureManager* own = tie->strManag.get();
    world::structureManager* house = tie->stConnected.get();
    ASSERT_TRUE(tie->init);
    ASSERT_TRUE(tie->hj);
    const eng::Vec2 at = house->structures[0]->transform().position();

    engine->runSeconds(9.f, kFrame);
    EXPECT_TRUE(tie->hj->enabled()) << "ten seconds standing";
    EXPECT_TRUE(tie->enabled());
    EXPECT_EQ(own->structures.size(), 1u);
    EXPECT_EQ(house->structures.size(), 1u);
    EXPECT_LT((house->structures[0]->transform().position() - at).magnitude(), 0.1f);
    EXPECT_LT(std::fabs(eng::Mathf::DeltaAngle(0.f, house->structures[0]->transform().rotation())), 2.f);

    // A column of the house knocked out from roof to ground, as a crumbling house loses it.
    const int columns = house->xLenght;
    ASSERT_GE(columns, 3);
    for (int row = 0; row < house->yLenght; ++row) house->bloc[static_cast<size_t>(row * columns + 1)]->destroyPart({}, nullptr);
    engine->runSeconds(1.f, kFrame);
    EXPECT_GT(house->structures.size(), 1u) << "the house is in two";
    EXPECT_FALSE(tie->hj->enabled()) << "and the row parted";
    EXPECT_TRUE(tie->hj) << "the tie is switched off, not removed";
}

}  // namespace
