/*
 * Translates between Key values and the names used in binding paths. Key to name is a direct table
 * lookup; name to key is a linear search of the same table, then of a short alias list.
 */
#include "engine/input/Key.h"
#include "engine/input/NameMatch.h"

#include <array>

namespace eng {

namespace {

// Indexed by the enum value, so the order must match Key exactly. A surplus name fails to compile,
// but a missing one shifts those after it and leaves an empty name at the end.
constexpr std::array<std::string_view, static_cast<size_t>(Key::Count)> kNames = {
    "none",
    "a", "b", "c", "d", "e", "f", "g", "h", "i", "j", "k", "l", "m", "n", "o", "p", "q", "r", "s", "t", "u", "v",
    "w", "x", "y", "z",
    "0", "1", "2", "3", "4", "5", "6", "7", "8", "9",
    "space", "enter", "escape", "tab", "backspace",
    "leftShift", "rightShift", "leftCtrl", "rightCtrl", "leftAlt", "rightAlt",
    "upArrow", "downArrow", "leftArrow", "rightArrow",
    "insert", "delete", "home", "end", "pageUp", "pageDown",
    "minus", "equals", "leftBracket", "rightBracket", "semicolon", "quote", "comma", "period", "slash", "backslash",
    "backquote",
    "numpad0", "numpad1", "numpad2", "numpad3", "numpad4", "numpad5", "numpad6", "numpad7", "numpad8", "numpad9",
    "numpadEnter", "numpadPlus", "numpadMinus", "numpadMultiply", "numpadDivide", "numpadPeriod",
    "f1", "f2", "f3", "f4", "f5", "f6", "f7", "f8", "f9", "f10", "f11", "f12",
};

}  // namespace

std::string_view keyName(Key key) {
    auto i = static_cast<size_t>(key);
    // Key::Count and other values outside the table read as "none".
    return i < kNames.size() ? kNames[i] : std::string_view("none");
}

std::optional<Key> keyFromName(std::string_view name) {
    // Starts at 1 so that "none" is not accepted as a key and yields nullopt.
    for (size_t i = 1; i < kNames.size(); ++i) {
        if (sameName(kNames[i], name)) return static_cast<Key>(i);
    }
    // A few common spellings besides the control names.
    struct Alias { std::string_view name; Key key; };
    // Searched after the control names, and one way only: "esc" finds Key::Escape, but keyName()
    // still answers "escape".
    static constexpr Alias kAliases[] = {
        {"return", Key::Enter}, {"esc", Key::Escape}, {"up", Key::UpArrow}, {"down", Key::DownArrow},
        {"left", Key::LeftArrow}, {"right", Key::RightArrow}, {"leftControl", Key::LeftCtrl},
        {"rightControl", Key::RightCtrl}, {"digit0", Key::Digit0}, {"digit1", Key::Digit1},
        {"digit2", Key::Digit2}, {"digit3", Key::Digit3}, {"digit4", Key::Digit4}, {"digit5", Key::Digit5},
        {"digit6", Key::Digit6}, {"digit7", Key::Digit7}, {"digit8", Key::Digit8}, {"digit9", Key::Digit9},
    };
    for (const auto& a : kAliases) {
        if (sameName(a.name, name)) return a.key;
    }
    return std::nullopt;
}

}  // namespace eng
