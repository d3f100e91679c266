// Punch abilities in matches on the training field: a robot fighter walking at a standing computer
// kaiju and punching every 0.7 s fires its head beam, shoulder cannon and fist slam and the kaiju
// loses blocks; a humanoid robot's repulse wave throws a fighter of the other team away and spares
// its team-mate.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/object/GameObject.h"
#include "engine/physics/PointEffector2D.h"
#include "engine/physics/RigidBody2D.h"
#include "body/robotCont.h"
#include "robot/RepulseAb.h"
#include "robot/RobotController.h"
#include "robot/groundSlam.h"
#include "robot/laserPunch.h"
#include "robot/projectilePunch.h"
#include "support/MatchScenarioFixture.h"
#include "weapons/destroyOnHit.h"

namespace {

class RobotAbilitiesScenario : public MatchScenarioFixture {};

TEST_F(RobotAbilitiesScenario, BeamCannonAndSlamFireAndBreakTheOtherFightersBlocks) {
    bootMatch({.characters = {"robot", "kaiju"}, .pickUps = false});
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

TEST_F(RobotAbilitiesScenario, TheHumanoidsWaveThrowsTheOtherTeamAwayAndSparesItsTeamMate) {
    bootMatch({.bots = 3, .characters = {"humanoid", "testFighter", "testFighter"}, .teams = {0, 1, 0}, .pickUps = false});
    engine->runSeconds(2.5f, kFrame);
    auto* gm = core::GameManager::Instance.get();
    ASSERT_TRUE(gm);
    ASSERT_GE(gm->fighters.size(), 3u);
    auto* h = dynamic_cast<body::robotCont*>(gm->fighters[0].get());
    core::ROBOTCONT_CLASS* rival = gm->fighters[1].get();
    core::ROBOTCONT_CLASS* mate = gm->fighters[2].get();
    ASSERT_TRUE(h && rival && mate);
    ASSERT_EQ(mate->gameObject().layer(), h->gameObject().layer()) << "one team, one layer";
    auto* wave = h->gameObject().GetComponentInChildren<robot::RepulseAb>(true);
    ASSERT_TRUE(wave && wave->ObjInstance);

    for (int i = 0; i < 600 && !wave->isReady; ++i) engine->runFrames(1, kFrame);
    ASSERT_TRUE(wave->isReady);
    // Once the wave is ready (the humanoid may have stepped about while it armed): the rival just
    // right of the humanoid's chest, the team-mate just left of it, both on the ground.
    const eng::Vec2 chest = h->getCorps()->position();
    auto placeBeside = [&](core::ROBOTCONT_CLASS* f, float dx) {
        eng::Transform& root = f->gameObject().transform();
        root.setPosition(root.position() + eng::Vec2{chest.x + dx - f->getCorps()->position().x, 4.9f - f->getBassin()->position().y});
    };
    placeBeside(rival, 1.6f);
    placeBeside(mate, -1.6f);
    engine->runSeconds(0.5f, kFrame);

    const float rivalX = rival->getCorps()->position().x, mateX = mate->getCorps()->position().x;
    h->punch();
    engine->runSeconds(0.7f, kFrame);
    // The punch itself reaches neither: what moves the rival is the wave.
    EXPECT_GT(rival->getCorps()->position().x - rivalX, 0.4f) << "the rival is pushed away";
    EXPECT_LT(std::abs(mate->getCorps()->position().x - mateX), 0.05f) << "the team-mate stays";
}

}  // namespace
