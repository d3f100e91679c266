// The armed craft in a match: the space ship roams the station's hall and fires, and a hanging
// laser pushes a fighter in its path, with the station's gravity on and off; the
// submarine roams the trench, where a fighter knocked off a rock floats up slowly.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <tuple>

#include "content/fighter/testFighterCont.h"
#include "core/ROBOTLIFE_CLASS.h"
#include "engine/object/GameObject.h"
#include "engine/object/Object.h"
#include "core/laserData.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/RigidBody2D.h"
#include "support/MatchScenarioFixture.h"
#include "support/SpaceShipParking.h"
#include "world/SpaceLaser.h"
#include "world/gravityRoom.h"
#include "world/spaceShipBehav.h"
#include "world/subMarineCont.h"
#include "world/structure.h"
#include "world/structureManager.h"

namespace {

class ArmedCraftScenario : public MatchScenarioFixture {
protected:
    // Under this speed, in units a second, a craft counts as lying still.
    static constexpr float kStill = 0.5f;
    static constexpr eng::Vec2 kUnderDeck{0.f, -8.f};
    static constexpr eng::Vec2 kUnderSeabed{0.f, -13.f};
    template <class T>
    T* onlyCraft() {
        auto list = eng::FindObjectsOfType<T>(true);
        EXPECT_EQ(list.size(), 1u);
        return list.empty() ? nullptr : list[0];
    }
    static eng::Vec2 where(const world::mapCraft& c) {
        const world::structure* p = c.firstPiece();
        return p ? p->transform().position() : eng::Vec2{};
    }
    // Holds the station's gravity room in one state for the rest of the test.
    static void holdRoomGravity(bool on) {
        auto rooms = eng::FindObjectsOfType<world::gravityRoom>(true);
        ASSERT_EQ(rooms.size(), 1u);
        rooms[0]->CancelInvoke();
        rooms[0]->gravity = on;
        rooms[0]->applyGravityState();
    }
    // Holds the test fighters still side by side about `at`, out of a craft's way: a craft that
    // rams a fighter at speed loses the block it hits, and the loss of its second block (the
    // ship's nose) makes it give up; a fighter wedged in its path holds it there.
    void parkFighters(eng::Vec2 at, const content::testFighterCont* except = nullptr) {
        float x = at.x - 10.f;
        for (content::testFighterCont* f : fightersOf<content::testFighterCont>()) {
            if (f == except) continue;
            const eng::Vec2 off = eng::Vec2{x, at.y} - f->getBassin()->position();
            for (eng::RigidBody2D* b : f->getRobotLife()->getAllRb()) {
                b->setPosition(b->position() + off);
                b->setVelocity({});
            }
            x += 20.f;
        }
    }
};

// The station under each of its gravity room's two states.
class SpaceCraftScenario : public ArmedCraftScenario, public testing::WithParamInterface<bool> {};

// The ship's roaming under each gravity, over a few matches' random draws.
class ShipRoamScenario : public ArmedCraftScenario, public testing::WithParamInterface<std::tuple<bool, uint32_t>> {};

TEST_P(ShipRoamScenario, TheShipRoamsInsideTheHallAndFires) {
    engine->random().setSeed(std::get<1>(GetParam()));
    bootMatch({.map = "space"});
    engine->runSeconds(0.2f, kFrame);
    holdRoomGravity(std::get<0>(GetParam()));
    EXPECT_EQ(field("map"), "space");
    auto* ship = onlyCraft<world::spaceShipBehav>();
    ASSERT_NE(ship, nullptr);
    ASSERT_FALSE(ship->Bullet.empty());
    eng::GameObject& bullet = ship->Bullet[0]->gameObject();
    int shots = 0;
    bool flying = false;
    eng::Vec2 lo{1e9f, 1e9f}, hi{-1e9f, -1e9f};
    // The path flown in each third of the minute: a ship pressed against a surface for good
    // flies next to nothing in one of them.
    float path[3] = {};
    // The longest the ship lies still: one held against a surface stays there until its
    // heading changes, which nothing but its feeler does.
    int stillFor = 0, longestStill = 0;
    eng::Vec2 last = where(*ship);
    const int frames = static_cast<int>(60.f / kFrame);
    for (int frame = 0; frame < frames; ++frame) {
        parkFighters(kUnderDeck);
        engine->runFrames(1, kFrame);
        ASSERT_FALSE(ship->gaveUp()) << "at " << frame * kFrame << " s";
        const eng::Vec2 p = where(*ship);
        lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
        hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
        path[frame * 3 / frames] += eng::Vec2::Distance(p, last);
        stillFor = eng::Vec2::Distance(p, last) < kStill * kFrame ? stillFor + 1 : 0;
        longestStill = std::max(longestStill, stillFor);
        last = p;
        if (bullet.activeSelf() && !flying) ++shots;
        flying = bullet.activeSelf();
    }
    for (float length : path) EXPECT_GT(length, 20.f) << "it keeps roaming";
    EXPECT_LT(static_cast<float>(longestStill) * kFrame, 4.f) << "it never lies held against a surface";
    // Inside the walls and under the ceiling, and above the deck and the fields over its open
    // ends, through which only the fighters fall.
    EXPECT_GE(lo.x, -24.f);
    EXPECT_LE(hi.x, 24.f);
    EXPECT_GE(lo.y, 0.5f);
    EXPECT_LE(hi.y, 29.5f);
    EXPECT_GE(shots, 5);
}

TEST_P(SpaceCraftScenario, AHangingLaserPushesAFighterInItsPath) {
    bootMatch({.map = "space"});
    engine->runSeconds(0.2f, kFrame);
    holdRoomGravity(GetParam());
    auto lasers = eng::FindObjectsOfType<world::SpaceLaser>(true);
    ASSERT_GE(lasers.size(), 2u);
    ASSERT_LE(lasers.size(), 3u);
    auto list = fightersOf<content::testFighterCont>();
    ASSERT_FALSE(list.empty());
    content::testFighterCont* f = list[0];
    world::SpaceLaser* laser = lasers[0];
    // Hold the fighter under the beam until the laser fires.
    const auto bodies = f->getRobotLife()->getAllRb();
    float fastest = 0.f;
    for (int frame = 0; frame < static_cast<int>(12.f / kFrame) && fastest < 3.f; ++frame) {
        const eng::Vec2 muzzle = laser->shotPoint->transform().position();
        if (laser->stateCharge) {
            const eng::Vec2 target = muzzle + laser->aim() * 8.f;
            const eng::Vec2 off = target - f->getBassin()->position();
            for (eng::RigidBody2D* b : bodies) {
                b->setPosition(b->position() + off);
                b->setVelocity({});
            }
        } else {
            for (eng::RigidBody2D* b : bodies) fastest = std::max(fastest, b->velocity().magnitude());
        }
        engine->runFrames(1, kFrame);
    }
    EXPECT_GT(fastest, 3.f) << "the beam knocks it away";
}

TEST_P(SpaceCraftScenario, ABeamReflectedOffAMirrorPanelKnocksAFighterAway) {
    bootMatch({.map = "space"});
    engine->runSeconds(0.2f, kFrame);
    holdRoomGravity(GetParam());
    world::SpaceLaser* laser = nullptr;
    for (world::SpaceLaser* l : eng::FindObjectsOfType<world::SpaceLaser>(true))
        if (l->transform().position().x > 0.f) laser = l;
    ASSERT_NE(laser, nullptr) << "an emitter over the right of the deck";
    auto list = fightersOf<content::testFighterCont>();
    ASSERT_EQ(list.size(), 2u);
    content::testFighterCont* f = list[0];
    const auto bodies = f->getRobotLife()->getAllRb();
    auto isFighters = [&bodies](const eng::RigidBody2D* b) {
        return std::find(bodies.begin(), bodies.end(), b) != bodies.end();
    };
    // Turned out toward the right wall, the emitter aims at the mirror panel hanging there; the
    // fighter is held on the reflected line until the laser fires, the other one out of the way.
    constexpr float kAim = 40.f;
    eng::RayFilter filter;
    filter.layerMask = laser->layerLaser;
    filter.hitTriggers = false;
    float fastest = 0.f;
    bool struck = false, sawMirror = false;
    for (int frame = 0; frame < static_cast<int>(15.f / kFrame) && !(struck && fastest > 3.f); ++frame) {
        if (laser->stateCharge) {
            laser->rb->setRotation(kAim);
            laser->rb->setAngularVelocity(0.f);
            const eng::Vec2 muzzle = laser->shotPoint->transform().position();
            const eng::Vec2 d = laser->aim();
            filter.ignoreBody = laser->rb.get();
            const eng::RaycastHit2D hit = eng::Physics2D::Linecast(muzzle, muzzle + d * 60.f, filter);
            if (hit && hit.collider->gameObject().name() == "mirrorPanel") {
                sawMirror = true;
                const eng::Vec2 r = d - hit.normal * (2.f * eng::Vec2::Dot(d, hit.normal));
                const eng::Vec2 off = hit.point + r * 6.f - f->getBassin()->position();
                for (eng::RigidBody2D* b : bodies) {
                    b->setPosition(b->position() + off);
                    b->setVelocity({});
                }
            }
        } else {
            if (laser->laser && laser->laser->points.size() >= 3u && isFighters(laser->rbColl.get())) struck = true;
            for (eng::RigidBody2D* b : bodies) fastest = std::max(fastest, b->velocity().magnitude());
        }
        parkFighters(kUnderDeck, f);
        parkSpaceShip();
        engine->runFrames(1, kFrame);
    }
    EXPECT_TRUE(sawMirror) << "the aim meets the mirror panel";
    EXPECT_TRUE(struck) << "the reflected segment ends on the fighter";
    EXPECT_GT(fastest, 3.f) << "and knocks it away";
}

INSTANTIATE_TEST_SUITE_P(GravityAndSeed, ShipRoamScenario, testing::Combine(testing::Bool(), testing::Values(6u, 7u, 12u)),
                         [](const testing::TestParamInfo<std::tuple<bool, uint32_t>>& info) {
                             return std::string(std::get<0>(info.param) ? "On" : "Off") + "Seed" +
                                    std::to_string(std::get<1>(info.param));
                         });

INSTANTIATE_TEST_SUITE_P(Gravity, SpaceCraftScenario, testing::Bool(),
                         [](const testing::TestParamInfo<bool>& info) { return info.param ? "On" : "Off"; });

TEST_F(ArmedCraftScenario, TheSubmarineRoamsAndAFighterKnockedOffARockFloatsUpSlowly) {
    bootMatch({.map = "deepsea"});
    engine->runSeconds(0.2f, kFrame);
    EXPECT_EQ(field("map"), "deepsea");
    auto* sub = onlyCraft<world::subMarineCont>();
    ASSERT_NE(sub, nullptr);
    engine->runSeconds(1.5f, kFrame);
    auto list = fightersOf<content::testFighterCont>();
    ASSERT_FALSE(list.empty());
    content::testFighterCont* f = list[0];
    const auto bodies = f->getRobotLife()->getAllRb();
    for (int frame = 0; frame < 10; ++frame) {
        for (eng::RigidBody2D* b : bodies) b->setVelocity({2.f, 10.f});
        engine->runFrames(1, kFrame);
    }
    // Knocked up off its rock, it is carried by the water: once the knock has died away it goes
    // on rising, slowly, instead of falling back.
    const float knockedTo = f->getBassin()->position().y;
    float fastestUp = 0.f, fastestDown = 0.f;
    for (int frame = 0; frame < static_cast<int>(6.f / kFrame); ++frame) {
        engine->runFrames(1, kFrame);
        const float vy = f->getBassin()->velocity().y;
        fastestDown = std::max(fastestDown, -vy);
        if (frame * kFrame > 2.f) fastestUp = std::max(fastestUp, vy);
    }
    EXPECT_GT(f->getBassin()->position().y, knockedTo + 1.f) << "it floats up";
    EXPECT_LT(fastestUp, 2.f) << "slowly";
    EXPECT_LT(fastestDown, 0.5f) << "it never sinks back";
    EXPECT_TRUE(f->isAlive());
    // The path the submarine swims in each ten seconds: one wedged in a corner for good swims
    // next to nothing in one of them.
    float path[3] = {};
    eng::Vec2 last = where(*sub);
    const int frames = static_cast<int>(30.f / kFrame);
    for (int frame = 0; frame < frames; ++frame) {
        engine->runFrames(1, kFrame);
        const eng::Vec2 p = where(*sub);
        path[frame * 3 / frames] += eng::Vec2::Distance(p, last);
        last = p;
    }
    for (float length : path) EXPECT_GT(length, 10.f) << "the submarine roams";
}

// The submarine's roaming over a few matches' random draws, the fighters held under the seabed
// out of its way: it never lies wedged against the rocks, the trench's corners or the clefts
// between the rocks.
class SubmarineRoamScenario : public ArmedCraftScenario, public testing::WithParamInterface<uint32_t> {};

TEST_P(SubmarineRoamScenario, TheSubmarineNeverLiesWedged) {
    engine->random().setSeed(GetParam());
    bootMatch({.map = "deepsea"});
    engine->runSeconds(0.2f, kFrame);
    auto* sub = onlyCraft<world::subMarineCont>();
    ASSERT_NE(sub, nullptr);
    int stillFor = 0, longestStill = 0;
    eng::Vec2 lo{1e9f, 1e9f}, hi{-1e9f, -1e9f};
    eng::Vec2 last = where(*sub);
    for (int frame = 0; frame < static_cast<int>(60.f / kFrame); ++frame) {
        parkFighters(kUnderSeabed);
        engine->runFrames(1, kFrame);
        const eng::Vec2 p = where(*sub);
        stillFor = eng::Vec2::Distance(p, last) < kStill * kFrame ? stillFor + 1 : 0;
        longestStill = std::max(longestStill, stillFor);
        lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
        hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
        last = p;
    }
    EXPECT_FALSE(sub->gaveUp());
    EXPECT_LT(static_cast<float>(longestStill) * kFrame, 4.f) << "it never lies wedged";
    // It roams the whole trench, from wall to wall and from the rock tops to the ceiling.
    EXPECT_GT(hi.x - lo.x, 30.f);
    EXPECT_GT(hi.y - lo.y, 15.f);
}

INSTANTIATE_TEST_SUITE_P(Seed, SubmarineRoamScenario, testing::Values(6u, 8u, 13u, 14u));

}  // namespace
