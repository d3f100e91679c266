// The city's vehicles in a match: the tram runs its track and turns back short of its buffers,
// the saucer's laser fires again and again and shoves a fighter standing in its beam, and a
// kaiju's mouth beam across it cuts it short where the two meet.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "characters/kaiju/VorgaxCont.h"
#include "characters/kaiju/vorgaxLife.h"
#include "core/ROBOTCONT_CLASS.h"
#include "core/ROBOTLIFE_CLASS.h"
#include "core/laserData.h"
#include "core/laserManager.h"
#include "engine/object/GameObject.h"
#include "engine/object/Object.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/RigidBody2D.h"
#include "support/MatchScenarioFixture.h"
#include "support/QuietCity.h"
#include "engine/render/LineRenderer.h"
#include "world/SpaceLaser.h"
#include "world/mapVehicle.h"
#include "world/structure.h"
#include "world/structureManager.h"
#include "world/trainrbBehav.h"

namespace {

class CityVehicles : public MatchScenarioFixture {
protected:
    // Where a fighter's body stands in the saucer's beam.
    static constexpr float kStandY = 2.f;
    // Where the saucer is held, over the open street, and the slant of its turret.
    static constexpr eng::Vec2 kHoverAt{-5.f, 16.f};
    static constexpr float kTurretSlant = 32.f;
    // How far off a vehicle may be before a scenario brings a kaiju and it back together.
    static constexpr float kReach = 3.f;
    // Runs frames with the saucer held in place and its turret at a fixed slant, so that every
    // firing comes down on the street at the same spot, wherever the saucer would have roamed.
    void runHeld(world::SpaceLaser& laser, int frames) {
        world::mapVehicle* saucer = vehicle("saucer");
        for (int i = 0; i < frames; ++i) {
            if (eng::RigidBody2D* body = saucer ? saucer->rb.get() : nullptr) {
                body->SetTransform(kHoverAt, 0.f);
                body->setVelocity({});
                body->setAngularVelocity(0.f);
            }
            laser.rot = 0.f;
            if (eng::RigidBody2D* turret = laser.rb.get()) {
                turret->SetTransform(turret->position(), kTurretSlant);
                turret->setAngularVelocity(0.f);
            }
            engine->runFrames(1, kFrame);
        }
    }
    static std::vector<world::trainrbBehav*> tram() { return eng::FindObjectsOfType<world::trainrbBehav>(true); }
    static eng::RigidBody2D* bodyOf(world::trainrbBehav* car) {
        const world::structureManager* m = car->strManag.get();
        if (!m || m->structures.empty() || !m->structures[0]) return nullptr;
        return m->structures[0]->rb.get();
    }
    // The vehicle of that name.
    static world::mapVehicle* vehicle(const std::string& name) {
        for (world::mapVehicle* v : eng::FindObjectsOfType<world::mapVehicle>(true))
            if (v->gameObject().name() == name) return v;
        return nullptr;
    }
    // Boots a practice match on the city and, as soon as the map stands, takes its traffic and
    // passers-by off it but for the vehicles each scenario looks at (`keep` names them).
    void bootCity(const MatchSetup& setup, const std::vector<std::string>& keep) {
        bootMatch(setup);
        for (int frame = 0; frame < 120 && !vehicle("saucer"); ++frame) engine->runFrames(1, kFrame);
        std::vector<const eng::GameObject*> kept;
        for (const std::string& name : keep) {
            const world::mapVehicle* v = vehicle(name);
            ASSERT_TRUE(v) << name;
            kept.push_back(&v->gameObject());
            if (name == "saucer")
                for (const world::SpaceLaser* laser : eng::FindObjectsOfType<world::SpaceLaser>(true)) kept.push_back(&laser->gameObject());
        }
        quietTheCity(kept);
    }
    // The saucer alone over the street: the tram's track taken away too, so its beam reaches the
    // street.
    // Its hull is made unbreakable: a block knocked off would switch its beam off for good.
    void bootUnderTheSaucer(const MatchSetup& setup) {
        bootCity(setup, {"saucer"});
        if (world::mapVehicle* saucer = vehicle("saucer"))
            if (world::structureManager* hull = saucer->strManag.get()) hull->invincib = true;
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
    bootCity({.map = "city"}, {"tram1", "tram2", "tram3"});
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
    bootUnderTheSaucer({.map = "city"});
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
        runHeld(*laser, 1);
        const bool firing = !laser->stateCharge;
        const bool listed = std::find(registry->lasers.begin(), registry->lasers.end(), laser->laser) != registry->lasers.end();
        ASSERT_EQ(listed, firing) << "in the registry exactly while firing, frame " << frame;
        if (firing && !wasFiring) {
            ++firings;
            // Stood in the beam, a little over the street, at rest.
            const eng::Vec2 to = eng::Vec2{beamXAt(*laser, kStandY), kStandY} - fighter->getCorps()->position();
            for (eng::RigidBody2D* b : fighter->getRobotLife()->getAllRb()) {
                b->SetTransform(b->position() + to, b->rotation());
                b->setVelocity({});
            }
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
    bootUnderTheSaucer({.characters = {"kaiju", "testFighter"}, .map = "city"});
    world::SpaceLaser* laser = saucerLaser();
    ASSERT_TRUE(laser);
    auto* kaiju = dynamic_cast<characters::VorgaxCont*>(core::GameManager::Instance->fighters[0].get());
    ASSERT_TRUE(kaiju);
    auto* mouth = dynamic_cast<characters::vorgaxLife*>(kaiju->getRobotLife());
    ASSERT_TRUE(mouth);
    // Once the fighters are in, the kaiju stands a little left of where the held saucer's beam
    // comes down, and has a second to find its feet there.
    runHeld(*laser, 150);
    kaiju->gameObject().transform().setPosition({beamXAt(*laser, 4.f) - 6.f, 4.9f});
    for (eng::RigidBody2D* b : kaiju->getRobotLife()->getAllRb()) {
        b->setVelocity({});
        b->setAngularVelocity(0.f);
    }
    runHeld(*laser, 60);
    // The saucer's next firing, from its start.
    for (int frame = 0; frame < 600 && !laser->stateCharge; ++frame) runHeld(*laser, 1);
    for (int frame = 0; frame < 600 && laser->stateCharge; ++frame) runHeld(*laser, 1);
    ASSERT_FALSE(laser->stateCharge) << "the saucer fires";

    // The kaiju breathes its own beam along the street, its stick held a little up so that the
    // beam's dip as it fires stays over the street. The saucer's glowing impact, which sits where
    // the beams met a step before and deflects beams, has its collider switched off: the kaiju's
    // beam bouncing off it down to the street would meet the saucer's beam there instead.
    runHeld(*laser, 3);
    if (eng::Collider2D* impact = laser->explosionCl.get()) impact->setEnabled(false);
    mouth->putLaserMouth();
    mouth->setLaserOn();
    int clashes = 0;
    for (int frame = 0; frame < 90 && !laser->stateCharge; ++frame) {
        kaiju->setDirection(eng::Vec2{1.f, 0.25f}.normalized());
        runHeld(*laser, 1);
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
    bootCity({.characters = {"kaiju", "testFighter"}, .map = "city", .difficulty = 2}, {"car1"});
    engine->runSeconds(2.5f, kFrame);
    world::mapVehicle* car = vehicle("car1");
    ASSERT_TRUE(car);
    auto* kaiju = dynamic_cast<characters::VorgaxCont*>(core::GameManager::Instance->fighters[0].get());
    ASSERT_TRUE(kaiju);
    world::structure* piece = car->strManag->structures[0].get();
    ASSERT_TRUE(piece);
    bool held = false;
    for (int i = 0; i < 40 && !held; ++i) {
        // The car, still driving, is brought back within reach whenever it has got away.
        const eng::Vec2 corps = kaiju->getCorps()->position();
        if (std::fabs(piece->rb->position().x - corps.x) > kReach) {
            piece->rb->SetTransform({corps.x + kReach, piece->rb->position().y}, 0.f);
            piece->rb->setVelocity({});
            piece->rb->setAngularVelocity(0.f);
        }
        const eng::Vec2 to = piece->transform().position() - corps;
        hold(kaiju, to.normalized(), 0.25f);
        held = piece->hasOwner();
    }
    ASSERT_TRUE(held) << "the kaiju took hold of the car";
    // The car sees the hold at its next step.
    engine->runFrames(1, kFrame);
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
    bootCity({.characters = {"kaiju", "testFighter"}, .map = "city", .difficulty = 2}, {"tram1", "tram2", "tram3"});
    engine->runSeconds(2.5f, kFrame);
    auto* kaiju = dynamic_cast<characters::VorgaxCont*>(core::GameManager::Instance->fighters[0].get());
    ASSERT_TRUE(kaiju);
    // The kaiju stands under the middle car, so the tram comes within reach wherever it is.
    kaiju->gameObject().transform().setPosition({bodyOf(tram()[1])->position().x, 3.9f});
    world::trainrbBehav* grabbed = nullptr;
    for (int i = 0; i < 60 && !grabbed; ++i) {
        // Up at the nearest car; the kaiju is moved under it whenever the tram has run on.
        world::trainrbBehav* nearest = nullptr;
        float best = 1e9f;
        for (world::trainrbBehav* car : tram()) {
            const float d = (bodyOf(car)->position() - kaiju->getCorps()->position()).magnitude();
            if (d < best) best = d, nearest = car;
        }
        const float under = bodyOf(nearest)->position().x - kaiju->getCorps()->position().x;
        if (std::fabs(under) > kReach)
            for (eng::RigidBody2D* b : kaiju->getRobotLife()->getAllRb()) {
                b->SetTransform(b->position() + eng::Vec2{under, 0.f}, b->rotation());
                b->setVelocity({});
                b->setAngularVelocity(0.f);
            }
        const eng::Vec2 to = bodyOf(nearest)->position() - kaiju->getCorps()->position();
        hold(kaiju, to.normalized(), 0.25f);
        for (world::trainrbBehav* car : tram())
            if (car->strManag->structures[0]->hasOwner()) grabbed = car;
    }
    ASSERT_TRUE(grabbed) << "the kaiju took hold of a tram car";
    // The car sees the hold at its next step.
    engine->runFrames(1, kFrame);
    EXPECT_TRUE(grabbed->gaveUp());
    EXPECT_FALSE(grabbed->enabled());
    hold(kaiju, {}, 2.f);
    EXPECT_FALSE(grabbed->strManag->structures[0]->hasOwner());
    EXPECT_TRUE(grabbed->gaveUp()) << "it drives no more";
    EXPECT_FALSE(grabbed->enabled());
}

}  // namespace
