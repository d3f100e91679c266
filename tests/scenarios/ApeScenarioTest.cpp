// A kaiju and a giant ape in a two-player match on the plain map, started as the command line
// starts it: the ape stands through ten seconds, walks both ways under a held stick, jumps,
// punches with a blow that flies and re-arms, and dies limp into the match's end when its cabin
// goes.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "body/parts.h"
#include "body/partRobot.h"
#include "characters/ape/brakkaCont.h"
#include "characters/kaiju/VorgaxCont.h"
#include "core/PowerUpFile.h"
#include "core/WeaponId.h"
#include "engine/physics/HingeJoint2D.h"
#include "engine/physics/RigidBody2D.h"
#include "support/MatchScenarioFixture.h"

namespace {

class ApeScenario : public MatchScenarioFixture {
protected:
    // No pick-ups: a weapon in the ape's hand would leave on its punch and could end it early.
    void boot() {
        ASSERT_TRUE(core::PowerUpFile::write({std::vector<bool>(core::WeaponIdCount, false)}));
        bootMatch({.players = 2, .bots = 0, .characters = {"kaiju", "ape"}});
    }
    characters::brakkaCont* ape() const {
        auto list = fightersOf<characters::brakkaCont>();
        return list.empty() ? nullptr : list[0];
    }
    // The highest the pelvis gets while the stick is held.
    float highest(characters::brakkaCont* a, eng::Vec2 stick, float seconds) {
        float top = a->getBassin()->position().y;
        const int frames = static_cast<int>(std::lround(seconds / kFrame));
        for (int i = 0; i < frames; ++i) {
            hold(a, stick, kFrame);
            top = std::max(top, a->getBassin()->position().y);
        }
        return top;
    }
};

TEST_F(ApeScenario, StandsWalksBothWaysJumpsPunchesAndDiesLimpWhenItsCabinGoes) {
    boot();
    engine->runSeconds(10.f, kFrame);
    characters::brakkaCont* a = ape();
    ASSERT_NE(a, nullptr);
    ASSERT_EQ(fightersOf<characters::VorgaxCont>().size(), 1u);
    EXPECT_TRUE(a->isAlive());
    const eng::Vec2 p = a->getBassin()->position();
    ASSERT_TRUE(std::isfinite(p.x) && std::isfinite(p.y));
    EXPECT_GT(p.y, 1.f) << "the pelvis stays up on the legs";
    EXPECT_GT(a->getCorps()->position().y, p.y) << "the chest stays above the pelvis";
    EXPECT_GT(a->getCorps()->up().y, 0.3f) << "hunched, not fallen";

    const float x0 = a->getBassin()->position().x;
    hold(a, {-1.f, 0.f}, 3.f);
    const float x1 = a->getBassin()->position().x;
    EXPECT_LT(x1, x0 - 3.f) << "walks left under a held stick";
    hold(a, {1.f, 0.f}, 3.f);
    EXPECT_GT(a->getBassin()->position().x, x1 + 3.f) << "and right";
    EXPECT_GT(a->getCorps()->position().y, a->getBassin()->position().y) << "still on its feet";

    hold(a, {}, 1.f);
    const float standY = a->getBassin()->position().y;
    EXPECT_GT(highest(a, {0.3f, 0.95f}, 1.5f), standY + 1.5f) << "jumps when the stick is held up";
    hold(a, {}, 3.f);
    EXPECT_LT(a->getBassin()->position().y, standY + 0.8f) << "and lands";

    int punches = 0;
    a->onPunch.add([&punches] { ++punches; });
    ASSERT_TRUE(a->isPunchActivable());
    a->punch();
    EXPECT_EQ(punches, 1);
    hold(a, {}, 2.f * kFrame);
    EXPECT_GT(a->getMain1()->velocity().magnitude(), 10.f) << "the fist flies";
    hold(a, {}, 0.5f);
    EXPECT_FALSE(a->isPunching());
    a->punch();
    EXPECT_EQ(punches, 1) << "not re-armed yet";
    hold(a, {}, 1.f);
    a->punch();
    EXPECT_EQ(punches, 2);

    body::partRobot* cabin = a->getCorps()->GetComponent<body::partRobot>();
    for (int b = 0; b < 8; ++b) cabin->bloc.at(static_cast<size_t>(b))->destroyPart({}, nullptr);
    EXPECT_FALSE(a->isAlive());
    EXPECT_TRUE(core::GameManager::matchOver(*engine)) << "the kaiju is left";
    hold(a, {}, 2.f);
    EXPECT_FALSE(a->enabled());
    for (eng::HingeJoint2D* leg : {a->hjJambe1.get(), a->hjJambe2.get()}) {
        EXPECT_FLOAT_EQ(leg->limits().min, -90.f) << "limp";
        EXPECT_FLOAT_EQ(leg->limits().max, 90.f);
    }
}

}  // namespace
