#pragma once
#include <array>
#include <string_view>

namespace core {

// The character kinds of the menu, by number: the slot's typeMecha (0 the random slot, then the
// character types in their order, each one above its type). charManager serves each kind's
// preview template by name. Kind 10 stands for a place in the order with no fighter: it has no
// preview of its own and the selection arrows step over it.
enum class CharacterKind : int { mechas, dinoBot, brakkastick, snake, tank, mechaStar, shark, squid, humanoid, elephant, none, robot };

inline constexpr int CharacterKindCount = 12;
inline constexpr std::array<std::string_view, CharacterKindCount> CharacterKindNames = {
    "mechas", "dinoBot", "brakkastick", "snake", "tank", "mechaStar", "shark", "squid", "humanoid", "elephant", "none", "robot",
};

// Whether the selection arrows stop at a kind.
inline constexpr bool isSelectableKind(int kind) {
    return kind >= 0 && kind < CharacterKindCount && kind != static_cast<int>(CharacterKind::none);
}

}  // namespace core
