// The space station's gravity room in a match: the world gravity is the room's, on or off, at
// every second of a minute, and both come up; in the weightless phase a knocked fighter floats on
// upward and stays in the map; a fighter floating against a wall when the gravity comes back
// lands on the deck.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "content/fighter/testFighterCont.h"
#include "core/ROBOTCONT_CLASS.h"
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

    // Runs until the room switches its gravity to `on`: within its first phase and a whole phase
    // of the other state, the longest wait the room's timers allow. The new phase then lasts at
    // least 3 s.
    const gravityRoom* runUntilSwitchTo(bool on) {
        runParked(0.5f);
        auto rooms = eng::FindObjectsOfType<gravityRoom>(true);
        if (rooms.size() != 1u) return nullptr;
        const gravityRoom* room = rooms[0];
        bool was = room->gravity;
        const float longest = gravityRoom::FirstMax + std::max(gravityRoom::OnMax, gravityRoom::OffMax) + 1.f;
        for (int frame = 0; frame < static_cast<int>(longest / kFrame); ++frame) {
            parkSpaceShip();
            engine->runFrames(1, kFrame);
            if (was != on && room->gravity == on) return room;
            was = room->gravity;
        }
        return nullptr;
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
    const gravityRoom* room = runUntilSwitchTo(false);
    ASSERT_NE(room, nullptr);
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

// A fighter pressed against a wall in the weightless phase drops along it when the gravity
// comes back: it lands on the deck, which reaches close to the walls, and does not fall through
// the slit into space; the slim humanoid robot neither.
class SpaceWallDrop : public SpaceGravityScenario, public testing::WithParamInterface<const char*> {};

TEST_P(SpaceWallDrop, AFighterAgainstAWallLandsOnTheDeckWhenTheGravityComesBack) {
    bootMatch({.characters = {GetParam(), GetParam()}, .map = "space"});
    ASSERT_NE(runUntilSwitchTo(true), nullptr);
    ASSERT_EQ(eng::Physics2D::gravity(), gravityRoom::GravityOn);
    auto list = fightersOf<core::ROBOTCONT_CLASS>();
    ASSERT_EQ(list.size(), 2u);
    // The walls' inner faces; the fighters hang with their lowest body 5 units over the deck.
    constexpr float kWallFace = 24.f;
    constexpr float kClearance = 0.3f;
    constexpr float kHeight = 5.f;
    const float sides[] = {-1.f, 1.f};
    for (size_t i = 0; i < list.size(); ++i) {
        auto bodies = list[i]->getRobotLife()->getAllRb();
        float outer = -1e9f, low = 1e9f;
        for (eng::RigidBody2D* b : bodies) {
            outer = std::max(outer, sides[i] * b->position().x);
            low = std::min(low, b->position().y);
        }
        const eng::Vec2 shift{sides[i] * (kWallFace - kClearance - outer), kHeight - low};
        for (eng::RigidBody2D* b : bodies) {
            b->setPosition(b->position() + shift);
            b->setVelocity({});
            b->setAngularVelocity(0.f);
        }
    }
    runParked(2.5f);
    for (size_t i = 0; i < list.size(); ++i) {
        SCOPED_TRACE(testing::Message() << "side " << sides[i]);
        const eng::Vec2 at = list[i]->getBassin()->position();
        EXPECT_TRUE(list[i]->isAlive());
        EXPECT_GT(at.y, -1.f) << "it stands on the deck";
        EXPECT_LT(at.y, 3.f) << "it came down";
    }
    EXPECT_EQ(field("out_of_map"), "0");
}

INSTANTIATE_TEST_SUITE_P(Fighters, SpaceWallDrop, testing::Values("testFighter", "humanoid"),
                         [](const testing::TestParamInfo<const char*>& info) { return std::string(info.param); });

}  // namespace
