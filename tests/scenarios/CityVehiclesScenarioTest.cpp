// The city's vehicles in a match: the tram runs its track and turns back short of its buffers,
// and the saucer's laser fires again and again and shoves a fighter standing in its beam.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "core/ROBOTCONT_CLASS.h"
#include "core/laserManager.h"
#include "engine/object/GameObject.h"
#include "engine/object/Object.h"
#include "engine/physics/RigidBody2D.h"
#include "support/MatchScenarioFixture.h"
#include "world/SpaceLaser.h"
#include "world/structure.h"
#include "world/structureManager.h"
#include "world/trainrbBehav.h"

namespace {

class CityVehicles : public MatchScenarioFixture {
protected:
    static std::vector<world::trainrbBehav*> tram() { return eng::FindObjectsOfType<world::trainrbBehav>(true); }
    static eng::RigidBody2D* bodyOf(world::trainrbBehav* car) {
        const world::structureManager* m = car->strManag.get();
        if (!m || m->structures.empty() || !m->structures[0]) return nullptr;
        return m->structures[0]->rb.get();
    }
};

TEST_F(CityVehicles, TheTramRunsToTheEndOfItsTrackAndTurnsBackShortOfX25) {
    bootMatch({.map = "city"});
    engine->runSeconds(0.2f, kFrame);
    // Left to itself: the saucer's beam would cut it up on the way.
    for (world::SpaceLaser* laser : eng::FindObjectsOfType<world::SpaceLaser>(true)) laser->gameObject().SetActive(false);
    const auto cars = tram();
    ASSERT_EQ(cars.size(), 3u);
    float furthest = 0.f, last = 0.f;
    bool turned = false;
    for (int frame = 0; frame < static_cast<int>(20.f / kFrame); ++frame) {
        engine->runFrames(1, kFrame);
        for (world::trainrbBehav* car : cars) {
            eng::RigidBody2D* body = bodyOf(car);
            ASSERT_TRUE(body);
            ASSERT_LT(std::fabs(body->position().x), 25.f) << car->gameObject().name() << " at frame " << frame;
        }
        const float lead = bodyOf(cars[2])->position().x;
        furthest = std::max(furthest, lead);
        if (furthest > 24.f && lead < furthest - 3.f) turned = true;
        last = lead;
    }
    EXPECT_GT(furthest, 24.f) << "the leading car reached the end";
    EXPECT_TRUE(turned) << "and the tram came back, now at " << last;
    for (world::trainrbBehav* car : cars) EXPECT_TRUE(car->enabled());
}

TEST_F(CityVehicles, TheSaucersLaserFiresAgainAndAgainAndShovesAFighterStandingInItsBeam) {
    bootMatch({.map = "city"});
    engine->runSeconds(0.2f, kFrame);
    // The tram's track runs under the saucer; the fighter is given a clear line to it.
    for (world::trainrbBehav* car : tram()) car->strManag->gameObject().SetActive(false);
    for (eng::GameObject* go : eng::FindObjectsOfType<eng::GameObject>(true))
        if (go->name() == "tramTrack") go->SetActive(false);
    const auto lasers = eng::FindObjectsOfType<world::SpaceLaser>(true);
    ASSERT_EQ(lasers.size(), 1u);
    world::SpaceLaser* laser = lasers[0];
    core::ROBOTCONT_CLASS* fighter = core::GameManager::Instance->fighters[0].get();
    ASSERT_TRUE(fighter);
    core::laserManager* registry = core::laserManager::instance.get();
    ASSERT_TRUE(registry);

    int firings = 0, strikes = 0;
    bool wasFiring = false;
    float shove = 0.f;
    for (int frame = 0; frame < static_cast<int>(20.f / kFrame); ++frame) {
        engine->runFrames(1, kFrame);
        const bool firing = !laser->stateCharge;
        const bool listed = std::find(registry->lasers.begin(), registry->lasers.end(), laser->laser) != registry->lasers.end();
        ASSERT_EQ(listed, firing) << "in the registry exactly while firing, frame " << frame;
        if (firing && !wasFiring) {
            ++firings;
            // Stood where the beam meets the street.
            const eng::Vec2 from = laser->shotPoint->transform().position();
            const eng::Vec2 d = laser->aim();
            const float x = from.x + d.x * (from.y - 0.3f) / std::max(-d.y, 0.2f);
            fighter->gameObject().transform().setPosition({x, 1.f});
        }
        if (firing) {
            const eng::RigidBody2D* struck = laser->rbColl.get();
            if (struck && struck->transform().IsChildOf(&fighter->transform())) {
                ++strikes;
                shove = std::max(shove, struck->velocity().magnitude());
            }
        }
        wasFiring = firing;
    }
    EXPECT_GE(firings, 2);
    EXPECT_GT(strikes, 10) << "the beam met the fighter for a good part of a firing";
    EXPECT_GT(shove, 3.f) << "and shoved the piece it met";
}

}  // namespace
