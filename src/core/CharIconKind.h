#pragma once
#include <array>
#include <string_view>

namespace core {

// The character icons of CharIconManager, by number.
enum class CharIconKind : int { Random, robot, stickvorgax, gorilla, snake, tank };

inline constexpr int CharIconKindCount = 6;
inline constexpr std::array<std::string_view, CharIconKindCount> CharIconKindNames = {
    "Random", "robot", "stickvorgax", "gorilla", "snake", "tank",
};

}  // namespace core
