// Objects that appear after a random delay, slabs that swing for ever between two points, and
// the ruins' sky that picks its gradient once at the start.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/object/GameObject.h"
#include "engine/object/Object.h"
#include "engine/object/Time.h"
#include "engine/render/LineRenderer.h"
#include "support/EngineFixture.h"
#include "world/RuinMapCode.h"
#include "world/moveLoop.h"
#include "world/timeActivator.h"

namespace {

using eng::Vec2;

class TimedAndSwinging : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine->logger().setSink([this](eng::LogLevel level, const std::string& line) {
            if (level >= eng::LogLevel::Warning) warnings.push_back(line);
        });
    }
    void TearDown() override {
        engine->logger().setSink({});
        EngineTest::TearDown();
    }
    // The game time after which `go` is first seen active, stepping fixed frames up to `limit` s.
    float firstShown(eng::GameObject& go, float limit) {
        while (!go.activeSelf() && eng::Time::time() < limit) steps(1);
        return eng::Time::time();
    }

    std::vector<std::string> warnings;
};

// ---- Timed appearance ----------------------------------------------------------------------------

TEST_F(TimedAndSwinging, AnObjectIsHiddenUntilItsDelayEndsAndShowsItselfAgainAtEachLaterOne) {
    eng::GameObject* stone = eng::GameObject::Create("stone");
    auto* timer = stone->AddComponent<world::timeActivator>();
    timer->minTime = timer->maxTime = 2.f;  // set after its start: this first delay is the default's
    EXPECT_FALSE(stone->activeSelf()) << "hidden from its creation";
    const float first = firstShown(*stone, 20.f);
    EXPECT_GE(first, 5.f - 1e-4f);
    EXPECT_LE(first, 10.f + 0.02f + 1e-4f);
    // The later delays are exactly 2 s now: hidden meanwhile, it is back at the next one.
    stone->SetActive(false);
    const float hiddenAt = eng::Time::time();
    engine->runSeconds(1.96f - 0.001f, eng::Time::fixedDeltaTime());
    EXPECT_FALSE(stone->activeSelf()) << "still waiting";
    const float again = firstShown(*stone, hiddenAt + 3.f);
    EXPECT_NEAR(again - first, 2.f, 0.021f);
    // Left alone, it stays shown and the timer goes on.
    engine->runSeconds(5.f, eng::Time::fixedDeltaTime());
    EXPECT_TRUE(stone->activeSelf());
    EXPECT_TRUE(timer->IsInvoking());
}

TEST_F(TimedAndSwinging, EachSeedDrawsAFirstDelayWithinTheBounds) {
    std::vector<float> waited;
    for (uint64_t seed : {1u, 2u, 3u, 4u, 5u, 6u}) {
        engine->random().setSeed(seed);
        eng::GameObject* stone = eng::GameObject::Create("stone");
        stone->AddComponent<world::timeActivator>();
        const float made = eng::Time::time();
        waited.push_back(firstShown(*stone, made + 20.f) - made);
        EXPECT_GE(waited.back(), 5.f - 1e-3f) << seed;
        EXPECT_LE(waited.back(), 10.f + 0.02f + 1e-3f) << seed;
        eng::Destroy(stone);
    }
    EXPECT_NE(waited.front(), waited.back()) << "the delay is drawn, not fixed";
}

// ---- Endless swing -------------------------------------------------------------------------------

struct Swing {
    const char* label;
    bool parented;
    Vec2 parentAt;
    Vec2 start;
    Vec2 pos;
    Vec2 end;
};

class SwingCase : public TimedAndSwinging, public testing::WithParamInterface<Swing> {};

TEST_P(SwingCase, TheSlabReachesItsFarEndAfterOneLegAndIsBackAtItsStartAfterTwo) {
    const Swing& c = GetParam();
    eng::GameObject* anchor = eng::GameObject::Create("anchor");
    anchor->transform().setPosition(c.parentAt);
    eng::GameObject* slab = eng::GameObject::Create("slab", c.parented ? &anchor->transform() : nullptr);
    slab->transform().setPosition(c.start);
    auto* swing = slab->AddComponent<world::moveLoop>();
    swing->pos = c.pos;
    swing->time = 1.f;
    const float dt = eng::Time::fixedDeltaTime();
    // It starts in the next frame, and its first leg takes that frame's time.
    const float t0 = eng::Time::time();
    auto at = [&](float t) {
        engine->runSeconds(t0 + t - eng::Time::time(), dt);
        return slab->transform().position();
    };
    const Vec2 quarter = at(0.25f);
    const Vec2 half = at(0.5f);
    // In-out sine: slow at the ends, half way at half time.
    EXPECT_NEAR(half.x, (c.start.x + c.end.x) * 0.5f, 0.05f);
    EXPECT_NEAR(half.y, (c.start.y + c.end.y) * 0.5f, 0.05f);
    EXPECT_LT((quarter - c.start).magnitude(), 0.25f * (c.end - c.start).magnitude());
    const Vec2 far = at(1.f);
    EXPECT_NEAR(far.x, c.end.x, 0.05f);
    EXPECT_NEAR(far.y, c.end.y, 0.05f);
    const Vec2 back = at(2.f);
    EXPECT_NEAR(back.x, c.start.x, 0.05f);
    EXPECT_NEAR(back.y, c.start.y, 0.05f);
    // And on again, for ever.
    const Vec2 third = at(3.f);
    EXPECT_NEAR(third.x, c.end.x, 0.05f);
    EXPECT_NEAR(third.y, c.end.y, 0.05f);
}

INSTANTIATE_TEST_SUITE_P(
    FarEnd, SwingCase,
    testing::Values(Swing{"fromItsParent", true, {3.f, 2.f}, {3.f, 2.f}, {4.f, -1.f}, {7.f, 1.f}},
                    Swing{"fromAParentAwayFromTheStart", true, {3.f, 2.f}, {-2.f, 5.f}, {0.f, 6.f}, {3.f, 8.f}},
                    // Without a parent the far end is set off from the world origin.
                    Swing{"withoutAParent", false, {}, {1.f, 1.f}, {2.f, 3.f}, {2.f, 3.f}}),
    [](const testing::TestParamInfo<Swing>& info) { return std::string(info.param.label); });

// ---- The ruins' sky ------------------------------------------------------------------------------

TEST_F(TimedAndSwinging, TheSkyTakesItsSecondGradientOneStartInTwoAndKeepsWhatItChose) {
    const eng::Color day = eng::Color::FromBytes(120, 170, 220), dusk = eng::Color::FromBytes(200, 90, 60);
    int dusks = 0, days = 0;
    for (uint64_t seed = 1; seed <= 24; ++seed) {
        engine->random().setSeed(seed);
        eng::GameObject* sky = eng::GameObject::Create("background");
        auto* line = sky->AddComponent<eng::render::LineRenderer>();
        line->setColors(day, day);
        auto* code = sky->AddComponent<world::RuinMapCode>();
        code->bg = line;
        code->bgType = eng::render::Gradient::TwoColor(dusk, dusk);
        steps(1);
        const eng::Color chosen = line->colorGradient().Evaluate(0.5f);
        ASSERT_TRUE(chosen == day || chosen == dusk);
        (chosen == dusk ? dusks : days) += 1;
        steps(20);
        EXPECT_TRUE(line->colorGradient().Evaluate(0.5f) == chosen) << "chosen once, at the start";
        eng::Destroy(sky);
    }
    EXPECT_GT(dusks, 4);
    EXPECT_GT(days, 4);
}

TEST_F(TimedAndSwinging, ASkyWithoutItsLineSaysSoAndDoesNothing) {
    eng::GameObject* sky = eng::GameObject::Create("background");
    sky->AddComponent<world::RuinMapCode>();
    steps(2);
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_NE(warnings.front().find("background"), std::string::npos);
}

}  // namespace
