/*
 * Computes easing curves as plain functions of a time fraction, keeping no state. Evaluate deals
 * with both ends first, so the formulas run only for t strictly between 0 and 1, and s matters
 * only to the back curves. A new ease needs a case in both switches.
 */
#include "engine/tween/Ease.h"

#include <cmath>

namespace eng::tween {

namespace {
constexpr float kPi = 3.14159265358979f;
}

float Evaluate(Ease ease, float t, float s) {
    // Written as a negation so that NaN also gives 0. The elastic formula does not land exactly on
    // 0 and 1, so it depends on these two returns.
    if (!(t > 0.f)) return 0.f;
    if (t >= 1.f) return 1.f;
    switch (ease) {
        case Ease::Linear: return t;
        case Ease::InSine: return 1.f - std::cos(t * kPi * 0.5f);
        case Ease::OutSine: return std::sin(t * kPi * 0.5f);
        case Ease::InOutSine: return -0.5f * (std::cos(kPi * t) - 1.f);
        case Ease::InQuad: return t * t;
        case Ease::OutQuad: return 1.f - (1.f - t) * (1.f - t);
        case Ease::InOutQuad: return t < 0.5f ? 2.f * t * t : 1.f - 2.f * (1.f - t) * (1.f - t);
        case Ease::InCubic: return t * t * t;
        case Ease::OutCubic: {
            float u = 1.f - t;
            return 1.f - u * u * u;
        }
        case Ease::InOutCubic: {
            if (t < 0.5f) return 4.f * t * t * t;
            // At t = 0.75, u is 0.5 and the result 0.9375, the mirror of 0.0625 at t = 0.25.
            float u = 2.f - 2.f * t;
            return 1.f - u * u * u * 0.5f;
        }
        // Negative while t is below s / (s + 1), which makes the dip before the rise: with s =
        // 1.70158, t = 0.5 gives about -0.088.
        case Ease::InBack: return t * t * ((s + 1.f) * t - s);
        case Ease::OutBack: {
            float u = t - 1.f;
            return u * u * ((s + 1.f) * u + s) + 1.f;
        }
        case Ease::InOutBack: {
            // Both halves reach 0.5 at the middle whatever k is, as u comes to 1 from one side and
            // is -1 on the other.
            float k = s * 1.525f;
            if (t < 0.5f) {
                float u = 2.f * t;
                return 0.5f * u * u * ((k + 1.f) * u - k);
            }
            float u = 2.f * t - 2.f;
            return 0.5f * (u * u * ((k + 1.f) * u + k) + 2.f);
        }
        case Ease::InOutElastic: {
            // At t = 0.5 the sine's angle is -1.125 * c, or -pi / 2, so the two branches meet at
            // 0.5 without a jump.
            constexpr float c = 2.f * kPi / 4.5f;
            if (t < 0.5f) return -0.5f * std::pow(2.f, 20.f * t - 10.f) * std::sin((20.f * t - 11.125f) * c);
            return 0.5f * std::pow(2.f, -20.f * t + 10.f) * std::sin((20.f * t - 11.125f) * c) + 1.f;
        }
    }
    return t;
}

const char* EaseName(Ease ease) {
    switch (ease) {
        case Ease::Linear: return "Linear";
        case Ease::InSine: return "InSine";
        case Ease::OutSine: return "OutSine";
        case Ease::InOutSine: return "InOutSine";
        case Ease::InQuad: return "InQuad";
        case Ease::OutQuad: return "OutQuad";
        case Ease::InOutQuad: return "InOutQuad";
        case Ease::InCubic: return "InCubic";
        case Ease::OutCubic: return "OutCubic";
        case Ease::InOutCubic: return "InOutCubic";
        case Ease::InBack: return "InBack";
        case Ease::OutBack: return "OutBack";
        case Ease::InOutBack: return "InOutBack";
        case Ease::InOutElastic: return "InOutElastic";
    }
    return "?";
}

}  // namespace eng::tween
