#pragma once
#include "engine/input/Key.h"

namespace eng::InputSettings {

// Window size assumed until the window reports its own (touch positions are scaled by it).
inline constexpr float kDefaultWindowWidth = 1280.f;
inline constexpr float kDefaultWindowHeight = 720.f;
// Stick dead zone: lengths below the minimum read as zero, above the maximum as one.
inline constexpr float kStickDeadZoneMin = 0.125f;
inline constexpr float kStickDeadZoneMax = 0.925f;
// Triggers below this read as released.
inline constexpr float kTriggerDeadZone = 0.05f;
// A control counts as pressed from this value on (buttons, triggers, stick directions).
inline constexpr float kPressPoint = 0.5f;
// The key that asks the window to switch between full screen and windowed.
inline constexpr Key kFullscreenKey = Key::F11;

}  // namespace eng::InputSettings
