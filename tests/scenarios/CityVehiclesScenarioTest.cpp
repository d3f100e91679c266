// The city's vehicles in a match: the tram runs its track and turns back short of its buffers,
// the saucer's laser fires again and again and shoves a fighter standing in its beam, and a
// kaiju's mouth beam across it cuts it short where the two meet.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "characters/kaiju/VorgaxCont.h"
#include "characters/kaiju/vorgaxLife.h"
#include "core/ROBOTCONT_CLASS.h"
#include "core/laserData.h"
#include "core/laserManager.h"
#include "engine/object/GameObject.h"
#include "engine/object/Object.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/RigidBody2D.h"
#include "support/MatchScenarioFixture.h"
#include "engine/render/LineRenderer.h"
#include "world/SpaceLaser.h"
#include "world/mapVehicle.h"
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
    // Takes the tram, its track and the helicopter away, so the saucer's beam reaches the street.
    static void clearUnderTheSaucer() {
        for (world::mapVehicle* v : eng::FindObjectsOfType<world::mapVehicle>(true))
            if (v->gameObject().name() != "saucer") v->gameObject().SetActive(false);
        // Found through its collider: the object search goes by component.
        for (eng::Collider2D* c : eng::FindObjectsOfType<eng::Collider2D>(true))
            if (c->gameObject().name() == "tramTrack") c->gameObject().SetActive(false);
    }
    static world::SpaceLaser* saucerLaser() {
        const auto lasers = eng::FindObjectsOfType<world::SpaceLaser>(true);
        return lasers.size() == 1 ? lasers[0] : nullptr;
    }
    // Where the beam crosses height y.
    static float beamXAt(const world::SpaceLaser& laser, float y) {
        const eng::Vec2 from = laser.shotPoint->transform().position();
        const eng::Vec2 d = laser.aim();
        return from.x + d.x * (from.y - y) / std::max(-d.y, 0.2f);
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
    clearUnderTheSaucer();
    world::SpaceLaser* laser = saucerLaser();
    ASSERT_TRUE(laser);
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
            fighter->gameObject().transform().setPosition({beamXAt(*laser, 0.3f), 1.f});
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

TEST_F(CityVehicles, AKaijusMouthBeamAcrossTheSaucersBeamCutsItShortWhereTheyMeet) {
    bootMatch({.characters = {"kaiju", "testFighter"}, .map = "city"});
    engine->runSeconds(0.2f, kFrame);
    clearUnderTheSaucer();
    world::SpaceLaser* laser = saucerLaser();
    ASSERT_TRUE(laser);
    auto* kaiju = dynamic_cast<characters::VorgaxCont*>(core::GameManager::Instance->fighters[0].get());
    ASSERT_TRUE(kaiju);
    auto* mouth = dynamic_cast<characters::vorgaxLife*>(kaiju->getRobotLife());
    ASSERT_TRUE(mouth);
    for (int frame = 0; frame < 600 && laser->stateCharge; ++frame) engine->runFrames(1, kFrame);
    ASSERT_FALSE(laser->stateCharge) << "the saucer fires";

    // The kaiju stands a little left of the beam and breathes its own beam along the street.
    kaiju->gameObject().transform().setPosition({beamXAt(*laser, 4.f) - 6.f, 4.9f});
    engine->runFrames(3, kFrame);
    mouth->putLaserMouth();
    mouth->setLaserOn();
    int clashes = 0;
    for (int frame = 0; frame < 90 && !laser->stateCharge; ++frame) {
        kaiju->setDirection({1.f, 0.f});
        engine->runFrames(1, kFrame);
        const core::laserData& record = *laser->laser;
        if (laser->stateCharge || !record.hasClash) continue;
        ++clashes;
        // Drawn to the clash, above the street; the record keeps the whole segment.
        const int k = record.clashSegIndex;
        ASSERT_GE(k, 0);
        ASSERT_LT(k + 1, laser->points());
        EXPECT_NEAR(laser->laserLine->GetPosition(k + 1).x, record.clashFlare.x, 1e-3f);
        EXPECT_NEAR(laser->laserLine->GetPosition(k + 1).y, record.clashFlare.y, 1e-3f);
        EXPECT_GT(record.clashFlare.y, 1.f);
    }
    EXPECT_GT(clashes, 5) << "the two beams met";
}

TEST_F(CityVehicles, AKaijuGrabsACarWhichStopsDrivingForGoodAndThrowsIt) {
    // Computer fighters in practice: only the test steers them, and at difficulty 2 a hand
    // probes for a hold every 0.3 s.
    bootMatch({.characters = {"kaiju", "testFighter"}, .map = "city", .difficulty = 2});
    engine->runSeconds(2.5f, kFrame);
    world::mapVehicle* car = nullptr;
    for (world::mapVehicle* v : eng::FindObjectsOfType<world::mapVehicle>(true))
        if (v->gameObject().name() == "car1") car = v;
    ASSERT_TRUE(car);
    auto* kaiju = dynamic_cast<characters::VorgaxCont*>(core::GameManager::Instance->fighters[0].get());
    ASSERT_TRUE(kaiju);
    world::structure* piece = car->strManag->structures[0].get();
    ASSERT_TRUE(piece);
    bool held = false;
    for (int i = 0; i < 40 && !held; ++i) {
        const eng::Vec2 to = piece->transform().position() - kaiju->getCorps()->position();
        hold(kaiju, to.normalized(), 0.25f);
        held = piece->hasOwner();
    }
    ASSERT_TRUE(held) << "the kaiju took hold of the car";
    EXPECT_TRUE(car->gaveUp());
    EXPECT_FALSE(car->enabled());
    hold(kaiju, {0.f, 1.f}, 0.6f);
    hold(kaiju, {}, 0.1f);
    float fastest = 0.f;
    for (int frame = 0; frame < 60; ++frame) {
        engine->runFrames(1, kFrame);
        if (!piece->hasOwner()) fastest = std::max(fastest, piece->rb->velocity().magnitude());
    }
    EXPECT_FALSE(piece->hasOwner()) << "let go";
    EXPECT_GT(fastest, 5.f) << "thrown";
    EXPECT_TRUE(car->gaveUp()) << "and it drives no more";
    EXPECT_FALSE(car->enabled());
}

TEST_F(CityVehicles, ATramCarAKaijuTakesHoldOfDrivesNoMoreEvenOnceLetGo) {
    bootMatch({.characters = {"kaiju", "testFighter"}, .map = "city", .difficulty = 2});
    engine->runSeconds(2.5f, kFrame);
    for (world::SpaceLaser* laser : eng::FindObjectsOfType<world::SpaceLaser>(true)) laser->gameObject().SetActive(false);
    auto* kaiju = dynamic_cast<characters::VorgaxCont*>(core::GameManager::Instance->fighters[0].get());
    ASSERT_TRUE(kaiju);
    // The kaiju stands under the middle car, so the tram comes within reach wherever it is.
    kaiju->gameObject().transform().setPosition({bodyOf(tram()[1])->position().x, 3.9f});
    world::trainrbBehav* grabbed = nullptr;
    for (int i = 0; i < 60 && !grabbed; ++i) {
        // Up at the nearest car.
        world::trainrbBehav* nearest = nullptr;
        float best = 1e9f;
        for (world::trainrbBehav* car : tram()) {
            const float d = (bodyOf(car)->position() - kaiju->getCorps()->position()).magnitude();
            if (d < best) best = d, nearest = car;
        }
        const eng::Vec2 to = bodyOf(nearest)->position() - kaiju->getCorps()->position();
        hold(kaiju, to.normalized(), 0.25f);
        for (world::trainrbBehav* car : tram())
            if (car->strManag->structures[0]->hasOwner()) grabbed = car;
    }
    ASSERT_TRUE(grabbed) << "the kaiju took hold of a tram car";
    EXPECT_TRUE(grabbed->gaveUp());
    EXPECT_FALSE(grabbed->enabled());
    hold(kaiju, {}, 2.f);
    EXPECT_FALSE(grabbed->strManag->structures[0]->hasOwner());
    EXPECT_TRUE(grabbed->gaveUp()) << "it drives no more";
    EXPECT_FALSE(grabbed->enabled());
}

}  // namespace
