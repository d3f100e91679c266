// The space station's gravity room in a match: the world gravity is the room's, on or off, at
// every second of a minute, and both come up; in the weightless phase a knocked fighter floats on
// upward and stays in the map.
#include <gtest/gtest.h>

#include "content/fighter/testFighterCont.h"
#include "core/ROBOTLIFE_CLASS.h"
#include "core/mapBounds.h"
#include "engine/object/Object.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/RigidBody2D.h"
#include "support/MatchScenarioFixture.h"
#include "support/SpaceShipParking.h"
#include "world/gravityRoom.h"

namespace {

using world::gravityRoom;

class SpaceGravityScenario : public MatchScenarioFixture {
protected:
    // The ship kept out of the fighters' way (it can knock one out of the match, which these
    // tests do not look at).
    void runParked(float seconds) {
        for (int frame = 0; frame < static_cast<int>(seconds / kFrame); ++frame) {
            parkSpaceShip();
            engine->runFrames(1, kFrame);
        }
    }
};

TEST_F(SpaceGravityScenario, TheRoomsGravityHoldsAtEverySecondOfAMinute) {
    bootMatch({.map = "space"});
    int on = 0, off = 0;
    for (int second = 1; second <= 60; ++second) {
        engine->runSeconds(1.f, kFrame);
        const eng::Vec2 g = eng::Physics2D::gravity();
        SCOPED_TRACE(testing::Message() << second << " s: " << g.x << "," << g.y);
        ASSERT_TRUE(g == gravityRoom::GravityOn || g == gravityRoom::GravityOff);
        (g == gravityRoom::GravityOn ? on : off) += 1;
    }
    EXPECT_GT(on, 0);
    EXPECT_GT(off, 0);
    EXPECT_EQ(field("out_of_map"), "0");
    for (auto* f : fightersOf<content::testFighterCont>()) EXPECT_TRUE(f->isAlive());
}

TEST_F(SpaceGravityScenario, AKnockedFighterFloatsOnInTheWeightlessPhase) {
    bootMatch({.map = "space"});
    runParked(0.5f);
    auto rooms = eng::FindObjectsOfType<gravityRoom>(true);
    ASSERT_EQ(rooms.size(), 1u);
    const gravityRoom* room = rooms[0];
    // Wait for a switch to weightless: the phase lasts at least 3 s from there.
    bool was = room->gravity;
    for (int frame = 0; frame < static_cast<int>(20.f / kFrame); ++frame) {
        parkSpaceShip();
        engine->runFrames(1, kFrame);
        if (was && !room->gravity) break;
        was = room->gravity;
    }
    ASSERT_FALSE(room->gravity);
    ASSERT_EQ(eng::Physics2D::gravity(), gravityRoom::GravityOff);
    auto list = fightersOf<content::testFighterCont>();
    ASSERT_EQ(list.size(), 2u);
    content::testFighterCont* f = list[0];
    const float from = f->getBassin()->position().y;
    for (eng::RigidBody2D* b : f->getRobotLife()->getAllRb()) b->setVelocity({0.f, 2.f});
    runParked(2.5f);
    const eng::Vec2 at = f->getBassin()->position();
    EXPECT_GT(at.y, from + 2.f) << "it drifted up";
    EXPECT_GT(f->getBassin()->velocity().y, 0.5f) << "and does not fall back";
    EXPECT_FALSE(core::mapBounds::Instance->outside(at));
    EXPECT_TRUE(f->isAlive());
    EXPECT_EQ(field("out_of_map"), "0");
}

}  // namespace
