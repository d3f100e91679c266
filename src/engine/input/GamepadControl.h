#pragma once
#include <optional>
#include <string_view>

namespace eng {

// Gamepad buttons by position (South is A on an Xbox pad, cross on a PlayStation pad).
enum class GamepadButton {
    South, East, West, North,
    Select, Guide, Start,
    LeftStickPress, RightStickPress,
    LeftShoulder, RightShoulder,
    DpadUp, DpadDown, DpadLeft, DpadRight,
    Count
};

// Axes: sticks in [-1, 1] with y up, triggers in [0, 1].
enum class GamepadAxis { LeftX, LeftY, RightX, RightY, LeftTrigger, RightTrigger, Count };

// Control names as binding paths write them ("buttonSouth", "start", "leftShoulder").
std::string_view gamepadButtonName(GamepadButton b);
std::optional<GamepadButton> gamepadButtonFromName(std::string_view name);

}  // namespace eng
