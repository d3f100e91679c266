// Sharks in matches, started as the command line starts them: one steered by a held stick on the
// plain map swims to a kaiju and bites it, then tires once its swim time from the last contact
// is spent; in the harbour's water it keeps its swim time; a computer shark and a computer ape
// fight to the end.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "characters/kaiju/VorgaxCont.h"
#include "characters/shark/sharkCont.h"
#include "engine/object/GameObject.h"
#include "engine/physics/RigidBody2D.h"
#include "engine/render/ParticleSystem.h"
#include "robot/robotAiCont.h"
#include "support/MatchScenarioFixture.h"

namespace {

using characters::sharkCont;

class SharkScenario : public MatchScenarioFixture {
protected:
    void expectNothingRefused() {
        for (const std::string& line : exceptionLines)
            EXPECT_EQ(line.find("is not implemented by"), std::string::npos) << line;
    }
};

TEST_F(SharkScenario, AHeldStickSwimsTheSharkToAKaijuItBitesThenItTiresAfterItsSwimTime) {
    bootMatch({.characters = {"shark", "kaiju"}});
    engine->runSeconds(2.5f, kFrame);
    ASSERT_EQ(fightersOf<sharkCont>().size(), 1u);
    ASSERT_EQ(fightersOf<characters::VorgaxCont>().size(), 1u);
    sharkCont* s = fightersOf<sharkCont>()[0];
    characters::VorgaxCont* k = fightersOf<characters::VorgaxCont>()[0];
    ASSERT_TRUE(s->readyToFight);
    const int kaijuBlocks = liveBlocks(k);

    // Toward the kaiju, biting whenever the bite is armed.
    const float x0 = s->getHead()->position().x;
    float travelled = 0.f;
    int bites = 0;
    bool bubbled = false;
    s->onPunch.add([&bites] { ++bites; });
    for (int i = 0; i < 40; ++i) {
        const eng::Vec2 to = k->getCorps()->position() - s->getHead()->position();
        if (to.magnitude() < 5.f) s->punch();
        hold(s, to.normalized(), 0.2f);
        bubbled = bubbled || s->propulse->gameObject().activeSelf();
        travelled = std::max(travelled, std::fabs(s->getHead()->position().x - x0));
    }
    EXPECT_GT(travelled, 4.f) << "the shark swims across the field";
    EXPECT_TRUE(bubbled) << "with bubbles behind it";
    EXPECT_GE(bites, 3);
    EXPECT_LT(liveBlocks(k), kaijuBlocks) << "the bites cost the kaiju blocks";

    // Up in the air, zigzagging: no contact refills the swim time, which runs out 8 s after the
    // last one; then the shark pushes with a fifth, shows no bubbles and sinks. It may first
    // scrape along the kaiju and the ground for a few seconds before it gets clear of them.
    int frames = 0, lastRefill = 0, before = s->timeGround;
    for (; frames < 25 * 60 && s->isAlive() && s->getGroundTime(); ++frames) {
        const float side = (frames / 60) % 2 == 0 ? 0.7f : -0.7f;
        hold(s, {side, 0.7f}, kFrame);
        if (s->timeGround > before) lastRefill = frames;
        before = s->timeGround;
    }
    ASSERT_TRUE(s->isAlive());
    EXPECT_FALSE(s->getGroundTime());
    EXPECT_NEAR((frames - lastRefill) * kFrame, 8.f, 0.1f) << "tired 8 s after the last contact";
    EXPECT_GT(s->getHead()->position().y, 4.f) << "it was swimming in the air";
    float high = 0.f;
    for (int i = 0; i < 30; ++i) {
        hold(s, {0.f, 1.f}, 0.1f);
        high = std::max(high, s->getHead()->position().y);
    }
    EXPECT_FALSE(s->propulse->gameObject().activeSelf());
    EXPECT_LT(s->getHead()->velocity().y, 0.f) << "a fifth does not hold it up";
    EXPECT_LT(s->getHead()->position().y, high - 0.5f);
    const eng::Vec2 p = s->getHead()->position();
    ASSERT_TRUE(std::isfinite(p.x) && std::isfinite(p.y));
    expectNothingRefused();
}

TEST_F(SharkScenario, InTheHarboursWaterTheSharkKeepsItsSwimTime) {
    bootMatch({.characters = {"shark", "kaiju"}, .map = "harbour"});
    engine->runSeconds(2.5f, kFrame);
    sharkCont* s = fightersOf<sharkCont>().at(0);
    // Nose up in the open water between two piers, well away from posts, quays and the seabed.
    const eng::Vec2 c = s->rbBodyMid->position(), to{-12.f, -6.f};
    for (auto& ref : s->rb) {
        eng::RigidBody2D* b = ref.get();
        const eng::Vec2 d = b->position() - c;
        b->SetTransform(to + eng::Vec2{-d.y, d.x}, b->rotation() + 90.f);
        b->setVelocity({});
    }
    int least = s->timeGround;
    for (int i = 0; i < 10 * 60; ++i) {
        hold(s, {}, kFrame);
        least = std::min(least, s->timeGround);
    }
    EXPECT_GT(least, 0) << "the water under it counts as a contact";
    EXPECT_LT(s->getHead()->position().y, 1.f) << "it stayed in the water";
    expectNothingRefused();
}

TEST_F(SharkScenario, AComputerSharkAndAComputerApeFightToTheEnd) {
    bootMatch({.characters = {"shark", "ape"}, .mode = "fight", .difficulty = 2});
    engine->runSeconds(2.5f, kFrame);
    ASSERT_EQ(fightersOf<sharkCont>().size(), 1u);
    auto* ai = fightersOf<sharkCont>()[0]->gameObject().GetComponent<robot::robotAiCont>();
    ASSERT_NE(ai, nullptr);
    EXPECT_TRUE(ai->enabled()) << "the match plays the shark for the computer";
    // At the hardest difficulty, as the command line's scan plays it: about 40 s on the plain map.
    for (int k = 0; k < 120 && !core::GameManager::matchOver(*engine); ++k) engine->runSeconds(1.f, kFrame);
    EXPECT_TRUE(core::GameManager::matchOver(*engine));
    EXPECT_EQ(field("alive"), "1");
    expectNothingRefused();
}

}  // namespace
