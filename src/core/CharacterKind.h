#pragma once
#include <array>
#include <string_view>

namespace core {

// The character templates of charManager's menu previews, by number.
enum class CharacterKind : int { mechas, dinoBot, brakkastick, snake, tank, mechaStar, shark };

inline constexpr int CharacterKindCount = 7;
inline constexpr std::array<std::string_view, CharacterKindCount> CharacterKindNames = {
    "mechas", "dinoBot", "brakkastick", "snake", "tank", "mechaStar", "shark",
};

}  // namespace core
