/*
 * Maps gamepad buttons to the names binding paths use, and back. One table serves both directions,
 * while the aliases are accepted on reading only, so "cross" is read as South but South is written
 * as "buttonSouth".
 */
#include "engine/input/GamepadControl.h"
#include "engine/input/NameMatch.h"

#include <array>

namespace eng {

namespace {

// Indexed by enum value, so the order must follow GamepadButton; an entry left out at the end
// would become an empty name.
constexpr std::array<std::string_view, static_cast<size_t>(GamepadButton::Count)> kNames = {
    "buttonSouth", "buttonEast", "buttonWest", "buttonNorth", "select", "guide", "start",
    "leftStickPress", "rightStickPress", "leftShoulder", "rightShoulder",
    "dpad/up", "dpad/down", "dpad/left", "dpad/right",
};

}  // namespace

std::string_view gamepadButtonName(GamepadButton b) {
    auto i = static_cast<size_t>(b);
    // Count and values beyond it give "none" instead of reading past the table.
    return i < kNames.size() ? kNames[i] : std::string_view("none");
}

std::optional<GamepadButton> gamepadButtonFromName(std::string_view name) {
    for (size_t i = 0; i < kNames.size(); ++i) {
        if (sameName(kNames[i], name)) return static_cast<GamepadButton>(i);
    }
    struct Alias { std::string_view name; GamepadButton b; };
    static constexpr Alias kAliases[] = {
        {"a", GamepadButton::South}, {"cross", GamepadButton::South},
        {"b", GamepadButton::East}, {"circle", GamepadButton::East},
        {"x", GamepadButton::West}, {"square", GamepadButton::West},
        {"y", GamepadButton::North}, {"triangle", GamepadButton::North},
        {"back", GamepadButton::Select}, {"leftBumper", GamepadButton::LeftShoulder},
        {"rightBumper", GamepadButton::RightShoulder},
    };
    for (const auto& a : kAliases) {
        if (sameName(a.name, name)) return a.b;
    }
    return std::nullopt;
}

}  // namespace eng
