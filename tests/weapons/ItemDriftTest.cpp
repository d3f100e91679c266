// The pick-up's drift: sinking by gravity and a coin, the turns at the item area's edges (an item
// a little outside heads back in and stays in), and the pulse.
#include <gtest/gtest.h>

#include <cmath>

#include "core/mapSettings.h"
#include "engine/object/Random.h"
#include "weapons/WeaponTestFixture.h"

namespace weapon_tests {
namespace {

using core::WeaponId;

// Drops items into an empty stretch of the map and reads their heading, position and scale as the
// steps go by. An item first stands still with its trigger shut, then gets a heading and moves;
// some tests therefore wait out that delay before they overwrite the heading or position. The edge
// rules are checked twice, by calling the bounce directly with a made-up area and by letting items
// drift in the map's own area.
class ItemDrift : public WeaponTest {
protected:
    weapons::Item* item(eng::Vec2 at = {0.f, 5.f}) { return dropItem(WeaponId::glasses, at); }
};

TEST_F(ItemDrift, GravityOfMinusFiveSinksHalfTheItemsByTheCoinAndMinusFourPointNineNone) {
    // The limit itself counts as strong enough: -5 and -9.81 take the coin branch below, while
    // -4.9 is greater than -5 and must give no sinking item at all.
    for (float g : {-5.f, -4.9f, -9.81f}) {
        eng::Physics2D::setGravity({0.f, g});
        int sinking = 0;
        constexpr int n = 200;
        for (int i = 0; i < n; ++i) {
            weapons::Item* it = item({0.f, 5.f + 0.01f * i});
            ASSERT_TRUE(it);
            steps(1);  // Start
            if (it->gravity) ++sinking;
            eng::Destroy(&it->gameObject());
        }
        // The coin is random, so the count gets a wide band: n / 6 is 33 in whole numbers, which
        // lets 67 to 133 of 200 pass, more than four standard deviations either side of 100.
        if (g > -5.f) EXPECT_EQ(sinking, 0) << g;
        else EXPECT_NEAR(sinking, n / 2, n / 6) << g;
    }
}

TEST_F(ItemDrift, TheTrapOpensAfterHalfASecondWithAUnitDirection) {
    weapons::Item* it = item();
    ASSERT_TRUE(it);
    EXPECT_FALSE(it->cl->enabled());
    EXPECT_EQ(it->dir, (eng::Vec2{}));
    // 0.45 s and then 0.1 s more put the two readings on either side of the half second.
    seconds(0.45f);
    EXPECT_FALSE(it->cl->enabled());
    seconds(0.1f);
    EXPECT_TRUE(it->cl->enabled());
    EXPECT_NEAR(it->dir.magnitude(), 1.f, 1e-5f);
    const eng::Vec2 p = it->transform().position();
    steps(1);
    EXPECT_NEAR((it->transform().position() - p).magnitude(), 2.f * 0.02f, 1e-4f) << "speed 2";
}

struct EdgeCase {
    const char* name;
    eng::Vec2 at;
    eng::Vec2 dir;
    eng::Vec2 expectedDir;  // NaN y: drawn, checked separately
};

TEST_F(ItemDrift, EdgesTurnTheDirectionInwardAndAValueOnTheEdgeIsNotTurned) {
    const eng::Vec2 lo{-10.f, 2.f}, hi{10.f, 15.f};
    weapons::Item* it = item();
    ASSERT_TRUE(it);
    // Only the component that points out of the area changes sign. At x = -10.005 the heading
    // (-0.6, 0.8) becomes (0.6, 0.8), while (0.6, 0.8) stays; turning it again would send an item
    // that is on its way back out once more.
    const EdgeCase cases[] = {
        {"on the corners", lo, {-0.6f, -0.8f}, {-0.6f, -0.8f}},
        {"on the upper corner", hi, {0.6f, 0.8f}, {0.6f, 0.8f}},
        {"left of the area, heading out", {-10.005f, 5.f}, {-0.6f, 0.8f}, {0.6f, 0.8f}},
        {"left of the area, heading in", {-10.005f, 5.f}, {0.6f, 0.8f}, {0.6f, 0.8f}},
        {"right of the area, heading out", {10.005f, 5.f}, {0.6f, -0.8f}, {-0.6f, -0.8f}},
        {"right of the area, heading in", {10.005f, 5.f}, {-0.6f, -0.8f}, {-0.6f, -0.8f}},
        {"above, heading up", {0.f, 15.005f}, {0.6f, 0.8f}, {0.6f, -0.8f}},
        {"above, heading down", {0.f, 15.005f}, {0.6f, -0.8f}, {0.6f, -0.8f}},
    };
    for (const EdgeCase& c : cases) {
        it->transform().setPosition(c.at);
        it->dir = c.dir;
        it->bounceInItemArea(lo, hi);
        EXPECT_EQ(it->dir, c.expectedDir) << c.name;
    }
    // Below: sent up at 90 to 100 % of the vertical speed, whichever way it was heading.
    for (float y : {-0.8f, 0.8f}) {
        // The share of the speed kept is drawn at each bounce, so one call proves little; fifty
        // calls must all land between 0.72 and 0.8.
        for (int i = 0; i < 50; ++i) {
            it->transform().setPosition({0.f, 1.995f});
            it->dir = {0.6f, y};
            it->bounceInItemArea(lo, hi);
            EXPECT_FLOAT_EQ(it->dir.x, 0.6f);
            EXPECT_GE(it->dir.y, 0.9f * 0.8f - 1e-6f);
            EXPECT_LE(it->dir.y, 0.8f + 1e-6f);
        }
    }
}

TEST_F(ItemDrift, AnItemDroppedJustOutsideTheAreaComesInAndStaysIn) {
    // Placed 0.01 outside each edge, heading in so slowly that one step does not bring it back.
    const eng::Vec2 lo = core::mapSettings::current().minAreaItem, hi = core::mapSettings::current().maxAreaItem;
    struct Start {
        eng::Vec2 at, dir;
    };
    // An inward part of 0.1 at speed 2 covers 0.004 in a step of 0.02 s, so an item 0.01 outside a
    // side edge needs three steps to get back. A bounce that looked at the position alone would
    // reverse it on each of them.
    const Start starts[] = {{{lo.x - 0.01f, 5.f}, {0.1f, 0.995f}},
                            {{hi.x + 0.01f, 5.f}, {-0.1f, -0.995f}},
                            {{0.f, hi.y + 0.01f}, {0.995f, -0.1f}},
                            {{0.f, lo.y - 0.01f}, {-0.995f, 0.1f}}};
    for (const Start& s : starts) {
        weapons::Item* it = item(s.at);
        ASSERT_TRUE(it);
        // The heading is filled in when the trigger opens, so the test sets its own place and
        // heading after that.
        seconds(0.55f);
        it->transform().setPosition(s.at);
        it->dir = s.dir;
        for (int i = 0; i < 150; ++i) steps(1);
        const eng::Vec2 p = it->transform().position();
        EXPECT_TRUE(p.x >= lo.x && p.x <= hi.x && p.y >= lo.y && p.y <= hi.y)
            << "from (" << s.at.x << ", " << s.at.y << ") it ended at (" << p.x << ", " << p.y << ")";
        eng::Destroy(&it->gameObject());
    }
}

TEST_F(ItemDrift, ASinkingItemBouncesOffTheBottomAndStaysInTheArea) {
    eng::Physics2D::setGravity({0.f, -9.81f});
    const eng::Vec2 lo = core::mapSettings::current().minAreaItem, hi = core::mapSettings::current().maxAreaItem;
    weapons::Item* it = item({0.f, lo.y + 0.5f});
    ASSERT_TRUE(it);
    steps(1);
    // Set after the first step, because the coin is tossed in the item's start and would otherwise
    // decide whether this one sinks.
    it->gravity = true;
    seconds(0.55f);
    it->dir = {0.1f, -0.995f};
    float lowest = 1e9f, highestAfter = -1e9f;
    for (int i = 0; i < 400; ++i) {
        steps(1);
        const eng::Vec2 p = it->transform().position();
        lowest = std::min(lowest, p.y);
        // The first 101 steps are left out, so the starting height, which is above the bottom
        // already, cannot pass for a bounce.
        if (i > 100) highestAfter = std::max(highestAfter, p.y);
    }
    EXPECT_GT(lowest, lo.y - 0.05f) << "never more than a step below the bottom";
    EXPECT_GT(highestAfter, lo.y) << "it comes up again";
    EXPECT_LT(it->transform().position().y, hi.y);
}

TEST_F(ItemDrift, ThePulseGrowsToTwelveTenthsAndShrinksBack) {
    weapons::Item* it = item();
    ASSERT_TRUE(it);
    EXPECT_FLOAT_EQ(it->baseSize, 1.f);
    EXPECT_FLOAT_EQ(it->sizeReach, 1.2f);
    float lo = 1e9f, hi = 0.f;
    for (int i = 0; i < 100; ++i) {
        steps(1);
        const float s = it->transform().localScale().x;
        lo = std::min(lo, s);
        hi = std::max(hi, s);
    }
    // The size turns round only after passing its limit, so the peak lies above 1.2 but under
    // 1.2132, and the low point under 1 but above 0.9801.
    EXPECT_GT(hi, 1.2f);
    EXPECT_LT(hi, 1.2f * 1.011f);
    EXPECT_LT(lo, 1.f);
    EXPECT_GT(lo, 0.99f * 0.99f);
}

}  // namespace
}  // namespace weapon_tests
