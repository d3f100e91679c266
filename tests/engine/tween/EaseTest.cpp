/*
 * Checks the easing functions as plain maths, from time 0..1 to progress. One test holds rules
 * common to the listed eases, one compares single points with known values, and one searches the
 * back eases for their furthest excursion.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/tween/Ease.h"

using namespace eng::tween;

namespace {
// The list is written by hand: a new ease is not covered by the end-point test until it is added
// here.
constexpr Ease kAll[] = {Ease::Linear,    Ease::InSine,   Ease::OutSine,  Ease::InOutSine,  Ease::InQuad,
                         Ease::OutQuad,   Ease::InOutQuad, Ease::InCubic, Ease::OutCubic,   Ease::InOutCubic,
                         Ease::InBack,    Ease::OutBack,  Ease::InOutBack, Ease::InOutElastic};
}

TEST(Ease, EveryEaseMapsZeroToZeroAndOneToOneAndClampsOutside) {
    for (Ease e : kAll) {
        EXPECT_FLOAT_EQ(Evaluate(e, 0.f), 0.f) << EaseName(e);
        EXPECT_FLOAT_EQ(Evaluate(e, 1.f), 1.f) << EaseName(e);
        EXPECT_FLOAT_EQ(Evaluate(e, -0.5f), 0.f) << EaseName(e);
        EXPECT_FLOAT_EQ(Evaluate(e, 1.5f), 1.f) << EaseName(e);
        // Continuous at the ends: a step just inside stays near the end value.
        EXPECT_NEAR(Evaluate(e, 1e-4f), 0.f, 2e-3f) << EaseName(e);
        // The tolerance leaves room for steep ends. OutCubic has slope 3 there, so a step of 1e-4
        // moves it by about 3e-4.
        EXPECT_NEAR(Evaluate(e, 1.f - 1e-4f), 1.f, 2e-3f) << EaseName(e);
    }
}

TEST(Ease, ReferenceValues) {
    struct Case {
        Ease ease;
        float t;
        float expected;
    };
    for (Case c : {Case{Ease::Linear, 0.3f, 0.3f}, {Ease::InSine, 0.5f, 0.29289322f}, {Ease::OutSine, 0.5f, 0.70710678f},
                   {Ease::InOutSine, 0.25f, 0.14644661f}, {Ease::InOutSine, 0.5f, 0.5f}, {Ease::OutQuad, 0.5f, 0.75f},
                   {Ease::OutCubic, 0.5f, 0.875f}, {Ease::InBack, 0.5f, -0.0876975f}, {Ease::OutBack, 0.5f, 1.0876975f},
                   {Ease::InOutElastic, 0.5f, 0.5f}}) {
        EXPECT_NEAR(Evaluate(c.ease, c.t), c.expected, 1e-5f) << EaseName(c.ease) << " at " << c.t;
    }
}

TEST(Ease, BackEasesOvershootByTheirDocumentedAmount) {
    // The peak lies somewhere inside the range, so it is found by sampling 100001 points; `max`
    // selects the highest or the lowest value.
    auto extreme = [](Ease e, float s, bool max) {
        float best = max ? -1e9f : 1e9f;
        for (int i = 0; i <= 100000; ++i) {
            float v = Evaluate(e, i / 100000.f, s);
            best = max ? std::max(best, v) : std::min(best, v);
        }
        return best;
    };
    // The classic overshoot 1.70158 gives a 10 % excursion past the end (and before the start).
    EXPECT_NEAR(extreme(Ease::OutBack, kDefaultOvershoot, true), 1.1f, 1e-3f);
    EXPECT_NEAR(extreme(Ease::InBack, kDefaultOvershoot, false), -0.1f, 1e-3f);
    // A larger overshoot goes further; zero overshoot does not leave 0..1 at all.
    EXPECT_GT(extreme(Ease::OutBack, 3.f, true), 1.2f);
    // With overshoot 0 the curve is a plain cubic, 1 - (1 - t)^3, whose highest value is the end
    // itself.
    EXPECT_NEAR(extreme(Ease::OutBack, 0.f, true), 1.f, 1e-6f);
}
