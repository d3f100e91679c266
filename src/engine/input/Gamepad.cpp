/*
 * Shapes a pad's axis and button values into stick, d-pad and trigger readings, applying dead
 * zones on each call so that axis() keeps returning the raw number.
 */
#include "engine/input/Gamepad.h"

#include <algorithm>

#include "engine/input/InputSettings.h"

namespace eng {

Vec2 applyStickDeadZone(Vec2 v, float min, float max) {
    const float m = v.magnitude();
    // The second test avoids dividing by zero below when min is 0.
    if (m < min || m <= 0.f) return {};
    // With min 0.2 and max 0.9, a length of 0.55 becomes 0.35 / 0.7 = 0.5; the direction is kept.
    const float scaled = std::clamp((m - min) / std::max(max - min, 1e-6f), 0.f, 1.f);
    return v / m * scaled;
}

Vec2 Gamepad::leftStick() const {
    return applyStickDeadZone({axis(GamepadAxis::LeftX), axis(GamepadAxis::LeftY)}, InputSettings::kStickDeadZoneMin,
                              InputSettings::kStickDeadZoneMax);
}

Vec2 Gamepad::rightStick() const {
    return applyStickDeadZone({axis(GamepadAxis::RightX), axis(GamepadAxis::RightY)},
                              InputSettings::kStickDeadZoneMin, InputSettings::kStickDeadZoneMax);
}

Vec2 Gamepad::dpad() const {
    // Opposite directions held together cancel to 0.
    float x = (isHeld(GamepadButton::DpadRight) ? 1.f : 0.f) - (isHeld(GamepadButton::DpadLeft) ? 1.f : 0.f);
    float y = (isHeld(GamepadButton::DpadUp) ? 1.f : 0.f) - (isHeld(GamepadButton::DpadDown) ? 1.f : 0.f);
    return {x, y};
}

static float trigger(float v) {
    const float dz = InputSettings::kTriggerDeadZone;
    return v < dz ? 0.f : std::clamp((v - dz) / (1.f - dz), 0.f, 1.f);
}

float Gamepad::leftTrigger() const { return trigger(axis(GamepadAxis::LeftTrigger)); }
float Gamepad::rightTrigger() const { return trigger(axis(GamepadAxis::RightTrigger)); }

}  // namespace eng
