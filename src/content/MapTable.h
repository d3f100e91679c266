#pragma once
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace eng {
class Engine;
class GameObject;
}  // namespace eng

namespace content {

// One map of the game: its template address, its name on the command line, its label in the
// menu and the builder of its template.
struct MapRow {
    std::string_view name;
    std::string_view address;
    std::string_view menuName;
    eng::GameObject* (*build)();
};

// Every map, in the order of the map list: row k (from 1) is map number k of the set-up and of
// `--map`; 0 stands for a random map.
std::span<const MapRow> mapTable();
// The menu's label of the random choice, entry 0 of its list.
inline constexpr std::string_view kRandomMapLabel = "RANDOM MAP";

// The map number `--map` asks for: a name of the table, or a whole number from 0 (random) to the
// table's count. Empty for anything else.
std::optional<int> mapNumber(std::string_view text);
// The names of the table, comma-separated, for messages and the help text.
std::string mapNameList();

// Registers every map's template at its address.
void registerMaps(eng::Engine& engine);

}  // namespace content
