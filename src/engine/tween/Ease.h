#pragma once

namespace eng::tween {

// Easing curves: each maps 0 to 0 and 1 to 1. The back eases overshoot by an amount set by
// their overshoot parameter (1.70158 gives about 10 %).
enum class Ease {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InBack,
    OutBack,
    InOutBack,
    InOutElastic,
};

inline constexpr float kDefaultOvershoot = 1.70158f;
// The ease a tween gets when none is set.
inline constexpr Ease kDefaultEase = Ease::OutQuad;

// The eased fraction for a time fraction t (clamped to 0..1).
float Evaluate(Ease ease, float t, float overshoot = kDefaultOvershoot);
const char* EaseName(Ease ease);

}  // namespace eng::tween
