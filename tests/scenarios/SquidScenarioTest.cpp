// Squids in matches on the plain map, started as the command line starts them: a squid steered by
// a held stick swims to a kaiju, grabs it, strikes it and takes blows; a computer squid and a
// computer kaiju fight to the end; nothing the squid carries asks it for what it does not do.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "body/grabAbility.h"
#include "characters/kaiju/VorgaxCont.h"
#include "characters/squid/squidCont.h"
#include "core/ROBOTLIFE_CLASS.h"
#include "engine/object/GameObject.h"
#include "engine/physics/RigidBody2D.h"
#include "robot/robotAiCont.h"
#include "weapons/WEAPON_CLASS.h"
#include "support/MatchScenarioFixture.h"

namespace {

using characters::squidCont;

class SquidScenario : public MatchScenarioFixture {
protected:
    // A weapon the squid took from an item leaves its club free for the kaiju.
    static void dropWeapon(squidCont* s) {
        body::grabAbility* g = s->getGrab(0);
        if (!g->grabbed || g->grabType != body::grabAbility::WeaponGrab || !g->grabRb) return;
        if (auto* w = g->grabRb->gameObject().GetComponent<weapons::WEAPON_CLASS>()) w->removeWeap();
    }
    void expectNothingRefused() {
        for (const std::string& line : exceptionLines)
            EXPECT_EQ(line.find("is not implemented by"), std::string::npos) << line;
    }
};

TEST_F(SquidScenario, AHeldStickSwimsTheSquidToAKaijuItGrabsAndStrikes) {
    // Computer fighters in practice: nothing steers them but the test, and at difficulty 2 the
    // squid's club probes for a hold every 0.3 s.
    bootMatch({.characters = {"squid", "kaiju"}, .difficulty = 2, .pickUps = false});
    engine->runSeconds(2.5f, kFrame);
    ASSERT_EQ(fightersOf<squidCont>().size(), 1u);
    ASSERT_EQ(fightersOf<characters::VorgaxCont>().size(), 1u);
    squidCont* s = fightersOf<squidCont>()[0];
    characters::VorgaxCont* k = fightersOf<characters::VorgaxCont>()[0];
    ASSERT_TRUE(s->readyToFight);
    const int kaijuBlocks = liveBlocks(k);
    const int squidBlocks = liveBlocks(s);

    // Toward the kaiju, for as long as it takes to get there and take hold.
    const float x0 = s->getBassin()->position().x;
    bool held = false;
    float travelled = 0.f;
    for (int i = 0; i < 40 && !held; ++i) {
        dropWeapon(s);
        const eng::Vec2 to = k->getCorps()->position() - s->getBassin()->position();
        hold(s, to.normalized(), 0.25f);
        travelled = std::max(travelled, std::fabs(s->getBassin()->position().x - x0));
        held = s->getGrab(0)->grabbed && s->getGrab(0)->rc_grab.get() == k;
    }
    EXPECT_GT(travelled, 5.f) << "the squid swims across the field";
    EXPECT_TRUE(held) << "the club takes hold of the kaiju";

    // Let go (a throw), then strike at it again and again.
    hold(s, {}, 0.3f);
    EXPECT_FALSE(s->getGrab(0)->grabbed);
    int strikes = 0;
    s->onPunch.add([&strikes] { ++strikes; });
    // The kaiju hits back: its stick on the squid, punching whenever its punch is armed.
    for (int i = 0; i < 8; ++i) {
        const eng::Vec2 to = k->getCorps()->position() - s->getBassin()->position();
        s->punch();
        for (int f = 0; f < static_cast<int>(std::lround(0.6f / kFrame)); ++f) {
            s->setDirection(to.normalized());
            k->setDirection((s->getBassin()->position() - k->getCorps()->position()).normalized());
            if (k->isPunchActivable()) k->punch();
            engine->runFrames(1, kFrame);
        }
    }
    k->setDirection({});
    EXPECT_GE(strikes, 6);
    EXPECT_LT(liveBlocks(k), kaijuBlocks) << "the strikes cost the kaiju blocks";
    EXPECT_LT(liveBlocks(s), squidBlocks) << "and the fight costs the squid some";
    const eng::Vec2 p = s->getBassin()->position();
    ASSERT_TRUE(std::isfinite(p.x) && std::isfinite(p.y));
    expectNothingRefused();
}

TEST_F(SquidScenario, AComputerSquidAndAComputerKaijuFightToTheEnd) {
    // At the hardest difficulty: at the easiest the kaiju wears the squid down to a few mantle
    // blocks within a minute and then cannot catch it (the match runs past three minutes).
    bootMatch({.characters = {"squid", "kaiju"}, .mode = "fight", .difficulty = 2});
    engine->runSeconds(2.5f, kFrame);
    ASSERT_EQ(fightersOf<squidCont>().size(), 1u);
    auto* ai = fightersOf<squidCont>()[0]->gameObject().GetComponent<robot::robotAiCont>();
    ASSERT_NE(ai, nullptr);
    EXPECT_TRUE(ai->enabled()) << "the match plays the squid for the computer";
    for (int k = 0; k < 90 && !core::GameManager::matchOver(*engine); ++k) engine->runSeconds(1.f, kFrame);
    EXPECT_TRUE(core::GameManager::matchOver(*engine));
    EXPECT_EQ(field("alive"), "1");
    expectNothingRefused();
}

TEST_F(SquidScenario, ASquidThrownOverAWallDiesOnceAndTheKaijuWins) {
    bootMatch({.characters = {"squid", "kaiju"}});
    engine->runSeconds(2.5f, kFrame);
    squidCont* s = fightersOf<squidCont>().at(0);
    const int kaijuTeam = fightersOf<characters::VorgaxCont>().at(0)->getClass()->team;
    // Over the left wall's top and outward; the squid floats, so it drifts out sideways.
    for (eng::RigidBody2D* b : s->getRobotLife()->getAllRb()) {
        b->SetTransform(b->position() + eng::Vec2{-25.f, 30.f}, b->rotation());
        b->setVelocity({-12.f, 0.f});
    }
    engine->runSeconds(8.f, kFrame);
    EXPECT_FALSE(s->isAlive());
    EXPECT_TRUE(core::GameManager::matchOver(*engine));
    EXPECT_EQ(field("out_of_map"), "1");
    EXPECT_EQ(field("winner_team"), std::to_string(kaijuTeam));
    expectNothingRefused();
}

}  // namespace
