// A starfish and a kaiju in a practice match on the plain map, with no weapons dropped: the
// starfish crawls to the kaiju under a held stick, burns it with its eye beam (armed by the test
// instead of 10 to 20 s in) and whips it with its punch; beam and whips cost the kaiju blocks. A
// straight-on punch, the stick held at a kaiju or an ape it leans on, costs them blocks too.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "characters/kaiju/VorgaxCont.h"
#include "characters/starfish/starCont.h"
#include "characters/starfish/starLife.h"
#include "engine/object/GameObject.h"
#include "engine/physics/RigidBody2D.h"
#include "support/MatchScenarioFixture.h"

namespace {

using characters::starCont;

class StarfishScenario : public MatchScenarioFixture {
protected:
    eng::Vec2 toward(starCont* s, characters::VorgaxCont* k) const {
        return (k->getCorps()->position() - s->getHead()->position()).normalized();
    }
};

TEST_F(StarfishScenario, CrawlsToAKaijuWhipsItAndBurnsItWithItsEyeBeam) {
    bootMatch({.characters = {"starfish", "kaiju"}, .pickUps = false});
    engine->runSeconds(2.5f, kFrame);
    ASSERT_EQ(fightersOf<starCont>().size(), 1u);
    ASSERT_EQ(fightersOf<characters::VorgaxCont>().size(), 1u);
    starCont* s = fightersOf<starCont>()[0];
    characters::VorgaxCont* k = fightersOf<characters::VorgaxCont>()[0];
    ASSERT_TRUE(s->readyToFight);
    characters::starLife& life = *s->rl;
    EXPECT_FALSE(life.canShootlaser) << "the beam is not armed in the first seconds";

    // Toward the kaiju until an arm can reach it.
    const float x0 = s->getHead()->position().x;
    for (int i = 0; i < 40 && std::fabs(k->getCorps()->position().x - s->getHead()->position().x) > 6.f; ++i)
        hold(s, toward(s, k), 0.25f);
    EXPECT_GT(std::fabs(s->getHead()->position().x - x0), 4.f) << "the starfish crawls across the field";
    EXPECT_LT(std::fabs(k->getCorps()->position().x - s->getHead()->position().x), 6.5f) << "and reaches the kaiju";

    // Armed by the test, the beam fires on the punch and burns the kaiju.
    const int untouched = liveBlocks(k);
    life.canShootlaser = true;
    s->punch();
    ASSERT_TRUE(life.laserOn);
    for (int i = 0; i < 20; ++i) hold(s, toward(s, k), 0.1f);
    EXPECT_FALSE(life.laserOn) << "the shot is over";
    const int burnt = liveBlocks(k);
    EXPECT_LT(burnt, untouched) << "the beam costs the kaiju blocks";
    ASSERT_TRUE(k->isAlive());

    // Whip it until it loses more blocks (the beam kept out of it, whenever it arms): the stick
    // drawn to one side of the kaiju, then swung across it with the punch, so the main tentacle
    // sweeps into it.
    int whips = 0;
    s->onPunch.add([&whips] { ++whips; });
    for (int i = 0; i < 8 && liveBlocks(k) == burnt; ++i) {
        const float swing = (i % 2 == 0) ? 60.f : -60.f;
        life.canShootlaser = false;
        hold(s, eng::Vec2::Rotate(toward(s, k), swing), 0.3f);
        const eng::Vec2 at = eng::Vec2::Rotate(toward(s, k), -swing);
        s->punch();
        hold(s, at, 0.35f);
    }
    EXPECT_GE(whips, 1);
    EXPECT_FALSE(life.laserOn);
    EXPECT_LT(liveBlocks(k), burnt) << "the whips cost the kaiju blocks";
    const eng::Vec2 p = s->getHead()->position();
    ASSERT_TRUE(std::isfinite(p.x) && std::isfinite(p.y));
    for (const std::string& line : exceptionLines) EXPECT_EQ(line.find("is not implemented by"), std::string::npos) << line;
}

// A starfish leaning on a standing foe, its stick held straight at it: the punch alone, with no
// swing of the stick across, costs the foe blocks within a few punches, however long it leant.
class StraightWhip : public MatchScenarioFixture, public testing::WithParamInterface<const char*> {};

TEST_P(StraightWhip, AStraightOnWhipCostsAStandingFoeBlocks) {
    constexpr int kPunches = 4;
    for (float lean : {0.5f, 0.9f, 1.3f, 1.7f}) {
        SCOPED_TRACE(testing::Message() << "leaning " << lean << " s");
        restart();
        report = nullptr;
        installModules();
        bootMatch({.characters = {"starfish", GetParam()}, .pickUps = false});
        engine->runSeconds(2.5f, kFrame);
        ASSERT_EQ(fightersOf<starCont>().size(), 1u);
        starCont* s = fightersOf<starCont>()[0];
        core::ROBOTCONT_CLASS* foe = nullptr;
        for (auto* f : fightersOf<core::ROBOTCONT_CLASS>())
            if (f != s) foe = f;
        ASSERT_NE(foe, nullptr);
        const auto toward = [&] { return (foe->getCorps()->position() - s->getHead()->position()).normalized(); };
        // Crawl up to it and lean on it.
        for (int i = 0; i < 40 && std::fabs(foe->getCorps()->position().x - s->getHead()->position().x) > 4.f; ++i)
            hold(s, toward(), 0.25f);
        hold(s, toward(), lean);
        const int untouched = liveBlocks(foe);
        for (int k = 0; k < kPunches && liveBlocks(foe) == untouched; ++k) {
            s->rl->canShootlaser = false;
            ASSERT_TRUE(s->isPunchActivable());
            s->punch();
            hold(s, toward(), 0.7f);
        }
        EXPECT_LT(liveBlocks(foe), untouched) << "within " << kPunches << " straight punches";
    }
}

INSTANTIATE_TEST_SUITE_P(Foes, StraightWhip, testing::Values("kaiju", "ape"));

}  // namespace
