/*
 * Checks the numeric helpers and the seeded random source on values where the rule matters:
 * reversed bounds, exact halves, zero vectors and empty ranges.
 */
#include <gtest/gtest.h>

#include "engine/math/Mathf.h"
#include "engine/math/RandomSource.h"

using namespace eng;

TEST(Mathf, ClampLetsLowerBoundWinWhenReversed) {
    EXPECT_EQ(Mathf::Clamp(5.f, 0.f, 1.f), 1.f);
    EXPECT_EQ(Mathf::Clamp(-5.f, 0.f, 1.f), 0.f);
    // With min 2 above max 1, both 0.5 and 7 come out as 2.
    EXPECT_EQ(Mathf::Clamp(0.5f, 2.f, 1.f), 2.f);
    EXPECT_EQ(Mathf::Clamp(7.f, 2.f, 1.f), 2.f);
    EXPECT_EQ(Mathf::Clamp(3, 4, 1), 4);
}

TEST(Mathf, RoundsHalvesToEven) {
    struct Case { float in; int out; };
    for (Case c : {Case{0.5f, 0}, {1.5f, 2}, {2.5f, 2}, {-0.5f, 0}, {-1.5f, -2}, {2.6f, 3}, {2.4f, 2}}) {
        EXPECT_EQ(Mathf::RoundToInt(c.in), c.out) << c.in;
    }
}

TEST(Mathf, SignedAngle) {
    struct Case { Vec2 a, b; float deg; };
    for (Case c : {Case{{1, 0}, {0, 1}, 90.f}, {{1, 0}, {0, -1}, -90.f}, {{1, 0}, {-1, 0}, 180.f},
                   {{0, 1}, {0, -1}, 180.f}, {{1, 0}, {1, 1}, 45.f}, {{0, 0}, {1, 0}, 0.f},
                   {{1e-8f, 0}, {0, 1e-8f}, 0.f}}) {
        // Anticlockwise is positive and opposite vectors give +180; a zero or nearly zero vector
        // gives 0 rather than NaN.
        EXPECT_NEAR(Mathf::SignedAngle(c.a, c.b), c.deg, 1e-3f) << c.a.x << "," << c.a.y;
    }
}

TEST(Mathf, SmoothDampConvergesWithoutOvershoot) {
    float v = 0.f, x = 0.f;
    for (int i = 0; i < 200; ++i) {
        // v carries the speed from call to call; 200 steps of 0.02 make 4 seconds, far beyond the
        // 0.3 smoothing time.
        x = Mathf::SmoothDamp(x, 10.f, v, 0.3f, Mathf::Infinity, 0.02f);
        EXPECT_LE(x, 10.f + 1e-4f);
    }
    EXPECT_NEAR(x, 10.f, 1e-2f);
}

TEST(RandomSource, RangesAndReplay) {
    RandomSource a(42), b(42);
    bool sawLo = false;
    for (int i = 0; i < 2000; ++i) {
        int v = a.range(0, 3);
        EXPECT_EQ(v, b.range(0, 3));
        ASSERT_GE(v, 0);
        ASSERT_LT(v, 3);
        sawLo |= v == 0;
        float f = a.range(1.f, 2.f);
        // b must draw in step with a, or the next integer comparison would be between different
        // places in the sequence.
        b.range(1.f, 2.f);
        ASSERT_GE(f, 1.f);
        ASSERT_LE(f, 2.f);
        Vec2 p = a.insideUnitCircle();
        b.insideUnitCircle();
        ASSERT_LE(p.magnitude(), 1.0001f);
    }
    EXPECT_TRUE(sawLo);
    // An integer range excludes its upper end, yet an empty one returns its lower end.
    EXPECT_EQ(a.range(5, 5), 5);
}
