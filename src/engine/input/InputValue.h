#pragma once
#include "engine/input/InputSettings.h"
#include "engine/math/Vec2.h"

namespace eng {

// The value of an action, read as the type the caller asks for: a two-axis value as Vec2, a
// number (its length for a two-axis value), or a button state (pressed from the press point on).
struct InputValue {
    Vec2 v;
    bool isVector = false;

    template <class T> T as() const;
};

template <> inline Vec2 InputValue::as<Vec2>() const { return v; }
template <> inline float InputValue::as<float>() const { return isVector ? v.magnitude() : v.x; }
template <> inline bool InputValue::as<bool>() const {
    return (isVector ? v.magnitude() : v.x) >= InputSettings::kPressPoint;
}

}  // namespace eng
