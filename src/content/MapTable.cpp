/*
 * Keeps the maps in one constant table and derives everything else from it: the numbers, the name
 * list and the registered templates. A map's number is its row index plus one, so moving a row
 * renumbers the maps after it. Registration only stores loaders; a map's objects are built when
 * its template's build function runs.
 */
#include "content/MapTable.h"

#include <charconv>
#include <memory>

#include "content/dev/TerrainEditor.h"
#include "content/world/CityMap.h"
#include "content/world/DeepSeaMap.h"
#include "content/world/HarbourMap.h"
#include "content/world/PlainMap.h"
#include "content/world/RuinsMap.h"
#include "content/world/SpaceMap.h"
#include "content/world/StomachMap.h"
#include "content/world/VolcanoMap.h"
#include "engine/assets/AssetModule.h"
#include "engine/assets/AssetRegistry.h"
#include "engine/assets/TemplateAsset.h"
#include "engine/core/Engine.h"

namespace content {

namespace {

// One row a map; a map is added by adding its row at its place.
constexpr MapRow kMaps[] = {
    {"city", "maps/city", "CITY", &buildCityMap},
    {"harbour", "maps/harbour", "HARBOUR", &buildHarbourMap},
    {"ruins", "maps/ruins", "RUINS", &buildRuinsMap},
    {"volcano", "maps/volcano", "VOLCANO", &buildVolcanoMap},
    {"space", "maps/space", "SPACE STATION", &buildSpaceMap},
    {"deepsea", "maps/deepsea", "DEEP SEA", &buildDeepSeaMap},
    {"stomach", "maps/stomach", "STOMACH", &buildStomachMap},
    {"plain", "maps/plain", "TRAINING FIELD", &buildPlainMap},
};

}  // namespace

std::span<const MapRow> mapTable() { return kMaps; }

// Names are tried before numbers. "harbour" is row 1 and gives 2, "0" gives 0, and "9" gives
// nothing with eight rows.
std::optional<int> mapNumber(std::string_view text) {
    const auto maps = mapTable();
    for (size_t i = 0; i < maps.size(); ++i)
        if (maps[i].name == text) return static_cast<int>(i) + 1;
    int n = -1;
    const char* end = text.data() + text.size();
    auto [at, err] = std::from_chars(text.data(), end, n);
    // The whole text must be digits: "3x" stops before the end, and an overflowing number sets
    // err.
    if (text.empty() || err != std::errc{} || at != end) return std::nullopt;
    if (n < 0 || n > static_cast<int>(maps.size())) return std::nullopt;
    return n;
}

std::string mapNameList() {
    std::string out;
    for (const MapRow& row : mapTable()) {
        if (!out.empty()) out += ", ";
        out += row.name;
    }
    return out;
}

void registerMaps(eng::Engine& engine) {
    eng::AssetRegistry& assets = eng::assets::install(engine).registry();
    for (const MapRow& row : mapTable()) {
        const std::string address(row.address);
        // Copied, like the address, because the loader outlives this loop pass.
        auto build = row.build;
        assets.registerAsset<eng::TemplateAsset>(address, [address, build] {
            auto t = std::make_shared<eng::TemplateAsset>();
            t->name = address;
            t->build = [build] {
                eng::GameObject* map = build();
                // Runs on each built map, before the caller receives it.
                attachTerrainEditorIfAsked(map);
                return map;
            };
            return t;
        });
    }
}

}  // namespace content
