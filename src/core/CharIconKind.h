#pragma once
#include <array>
#include <string_view>

namespace core {

// The character icons of CharIconManager, by number: one per menu character kind, in the same
// order (the icon number is the kind's number).
enum class CharIconKind : int { Random, stickvorgax, gorilla, snake, tank, star, shark, squid, humanoid, elephant, none, robot };

inline constexpr int CharIconKindCount = 12;
inline constexpr std::array<std::string_view, CharIconKindCount> CharIconKindNames = {
    "Random", "stickvorgax", "gorilla", "snake", "tank", "star", "shark", "squid", "humanoid", "elephant", "none", "robot",
};

}  // namespace core
