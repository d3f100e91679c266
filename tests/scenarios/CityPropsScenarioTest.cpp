// The city's knock-about props in a match: a fighter walking into a car on the street knocks it
// about, and the car comes to rest on the street.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "content/fighter/testFighterCont.h"
#include "engine/object/Object.h"
#include "engine/physics/RigidBody2D.h"
#include "support/MatchScenarioFixture.h"
#include "support/QuietCity.h"
#include "world/carsObj.h"

namespace {

class CityProps : public MatchScenarioFixture {};

TEST_F(CityProps, AFighterWalkingIntoACarKnocksItAboutAndItComesToRestOnTheStreet) {
    bootMatch({.map = "city"});
    for (int frame = 0; frame < 120 && fightersOf<content::testFighterCont>().size() < 2; ++frame) engine->runFrames(1, kFrame);
    engine->runFrames(1, kFrame);
    auto fighters = fightersOf<content::testFighterCont>();
    ASSERT_EQ(fighters.size(), 2u);
    content::testFighterCont* walker = fighters[0]->getBassin()->position().x < fighters[1]->getBassin()->position().x ? fighters[0] : fighters[1];
    // The cars on the road stay, the rest of the traffic and the passers-by are taken off the map;
    // once the fighters stand, a car still driving is parked a little ahead of one of them and
    // the other cars go too.
    std::vector<const eng::GameObject*> road;
    for (world::carsObj* c : eng::FindObjectsOfType<world::carsObj>())
        if (c->transform().position().y < 0.5f) road.push_back(&c->gameObject());
    quietTheCity(road);
    engine->runSeconds(2.f, kFrame);
    const eng::Vec2 from = walker->getBassin()->position();
    world::carsObj* car = nullptr;
    for (world::carsObj* c : eng::FindObjectsOfType<world::carsObj>())
        if (c->transform().position().y < 0.5f && c->state == world::PropState::advancing) car = c;
    ASSERT_TRUE(car);
    quietTheCity({&car->gameObject()});
    car->vel = {};
    car->transform().setPosition({from.x + 2.5f, 0.f});

    for (int i = 0; i < 8 && car->state == world::PropState::advancing; ++i) hold(walker, {1.f, 0.f}, 0.5f);
    EXPECT_NE(car->state, world::PropState::advancing) << "knocked";
    engine->runSeconds(12.f, kFrame);
    EXPECT_EQ(car->state, world::PropState::death) << "at rest";
    EXPECT_FALSE(car->enabled());
    const float y = car->transform().position().y;
    EXPECT_LE(y, 0.5f) << "on the street";
    EXPECT_GT(y, -2.f) << "not through it";
}

}  // namespace
