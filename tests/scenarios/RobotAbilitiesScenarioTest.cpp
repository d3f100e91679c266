// A robot fighter's punch abilities in a match on the training field: walking at a standing
// computer kaiju and punching every 0.7 s, its head beam, shoulder cannon and fist slam fire and
// the kaiju loses blocks.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/object/GameObject.h"
#include "engine/physics/PointEffector2D.h"
#include "engine/physics/RigidBody2D.h"
#include "robot/RobotController.h"
#include "robot/groundSlam.h"
#include "robot/laserPunch.h"
#include "robot/projectilePunch.h"
#include "support/MatchScenarioFixture.h"
#include "weapons/destroyOnHit.h"

namespace {

class RobotAbilitiesScenario : public MatchScenarioFixture {};

TEST_F(RobotAbilitiesScenario, BeamCannonAndSlamFireAndBreakTheOtherFightersBlocks) {
    bootMatch({.characters = {"robot", "kaiju"}});
    engine->runSeconds(3.f, kFrame);
    auto robots = fightersOf<robot::RobotController>();
    ASSERT_EQ(robots.size(), 1u);
    robot::RobotController* r = robots[0];
    core::ROBOTCONT_CLASS* other = nullptr;
    for (auto& f : core::GameManager::Instance->robotInMatch)
        if (f.get() != r) other = f.get();
    ASSERT_TRUE(other);
    const int blocksBefore = liveBlocks(*other);
    auto* laser = r->gameObject().GetComponentInChildren<robot::laserPunch>(true);
    auto* cannon = r->gameObject().GetComponentInChildren<robot::projectilePunch>(true);
    auto* slam = r->gameObject().GetComponentInChildren<robot::groundSlam>(true);
    ASSERT_TRUE(laser && cannon && slam);

    bool beam = false, shot = false, blast = false;
    const int framesPerPunch = static_cast<int>(std::lround(0.7f / kFrame));
    for (int frame = 0; frame < static_cast<int>(20.f / kFrame); ++frame) {
        const float dx = other->getBassin()->position().x - r->getBassin()->position().x;
        // Up to a few units from the other fighter, then crouching and punching toward it.
        const float side = dx > 0.f ? 1.f : -1.f;
        r->setDirection(std::abs(dx) > 5.f ? eng::Vec2{side, 0.f} : eng::Vec2{side * 0.6f, -0.8f});
        if (frame % framesPerPunch == 0) r->punch();
        engine->runFrames(1, kFrame);
        beam = beam || laser->laserOn;
        for (const auto& b : cannon->bullet.bullets()) shot = shot || (b && b->gameObject().activeSelf());
        for (const auto& p : slam->pe) blast = blast || (p && p->gameObject().activeSelf());
    }
    EXPECT_TRUE(beam) << "the beam fired";
    EXPECT_TRUE(shot) << "the cannon fired";
    EXPECT_TRUE(blast) << "the fist slammed";
    EXPECT_LT(liveBlocks(*other), blocksBefore) << "the other fighter lost blocks";
}

}  // namespace
