/*
 * Turns slider values into stored size and defence, and defence back into a slider value; a value
 * that is not finite gives the default.
 */
#include "menus/PreviewRules.h"

#include <algorithm>
#include <cmath>

namespace menus::PreviewRules {

float quantizedSize(float sliderValue) {
    if (!std::isfinite(sliderValue)) return DefaultSize;
    // To the nearest quarter, an exact half to the even one.
    const float x = sliderValue / SizeStep;
    // std::round takes halves away from zero, so the next line steps an odd result back: 1.125 is
    // 4.5 quarters, rounds to 5, becomes 4 and gives 1.0.
    float quarters = std::round(x);
    if (std::fabs(x - std::trunc(x)) == 0.5f && std::fmod(quarters, 2.f) != 0.f) quarters -= std::copysign(1.f, x);
    return std::clamp(quarters * SizeStep, MinSize, MaxSize);
}

float defenceFromArmor(float sliderValue) {
    if (!std::isfinite(sliderValue)) return DefaultDefence;
    return std::max(sliderValue, ArmorSliderMin) / ArmorPerDefence;
}

float armorFromDefence(float defence) { return defence * ArmorPerDefence; }

}  // namespace menus::PreviewRules
