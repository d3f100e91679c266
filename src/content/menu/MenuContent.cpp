/*
 * Gives the menu its character names, its map names and its character preview pictures. One
 * character number ties names and pictures together: it indexes the name table, the list of
 * template addresses and the preview builder, so all three must keep the same order. Registering a
 * preview stores a loader under its address, and the template and its art are created when that
 * loader runs.
 */
#include "content/menu/MenuContent.h"

#include <array>
#include <functional>
#include <iterator>
#include <memory>
#include <string_view>

#include "content/MapTable.h"
#include "content/menu/CharacterIcons.h"
#include "content/menu/PreviewArt.h"
#include "content/menu/PreviewTemplates.h"
#include "core/CharacterKind.h"
#include "core/KindAddresses.h"
#include "engine/assets/AssetModule.h"
#include "engine/assets/AssetRegistry.h"
#include "engine/assets/TemplateAsset.h"
#include "engine/object/GameObject.h"
#include "menus/mapName.h"

namespace content {

namespace {

constexpr std::array<std::string_view, core::CharacterKindCount> kCharacterNames = {
    "RANDOM", "KAIJU", "APE", "SNAKE", "TANK", "STARFISH", "SHARK", "SQUID", "HUMANOID", "ELEPHANT", "NONE", "ROBOT",
};

}  // namespace

std::string characterName(int type) {
    // Tested before the cast to size_t, which would turn -1 into a huge index.
    if (type < 0 || type >= static_cast<int>(kCharacterNames.size())) return "?";
    return std::string(kCharacterNames[static_cast<size_t>(type)]);
}

std::shared_ptr<const menus::mapName> menuMapNames() {
    auto names = std::make_shared<menus::mapName>();
    // The random choice, then one name per map of the map table.
    names->mapNames.emplace_back(kRandomMapLabel);
    // The random choice holds entry 0, so table row 0 lands at entry 1 and row i at entry i + 1.
    for (const MapRow& row : mapTable()) names->mapNames.emplace_back(row.menuName);
    return names;
}

void registerMenuContent(eng::Engine& engine) {
    eng::AssetRegistry& assets = eng::assets::install(engine).registry();
    // Painted once per load and shared by every slot that shows the kind.
    auto add = [&assets](const std::string& address, const std::string& name,
                         std::function<eng::GameObject*(PreviewArt&)> make) {
        if (assets.isRegistered(address)) return;
        assets.registerAsset<eng::TemplateAsset>(address, [name, make] {
            auto t = std::make_shared<eng::TemplateAsset>();
            t->name = "menu preview " + name;
            auto art = std::make_shared<PreviewArt>();
            // The build function shares ownership of the art, so the art lives as long as the
            // function does and repeated builds reuse it.
            t->build = [art, make] { return make(*art); };
            return t;
        });
    };
    CharacterIcons::registerIcons(assets);
    const auto addresses = core::KindAddresses::characterTemplates();
    for (int i = 0; i < static_cast<int>(addresses.size()); ++i)
        add(addresses[static_cast<size_t>(i)], characterName(i), [i](PreviewArt& art) { return PreviewTemplates::build(i, art); });
}

}  // namespace content
