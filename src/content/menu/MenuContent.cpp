#include "content/menu/MenuContent.h"

#include <array>
#include <iterator>
#include <string_view>

#include "content/ContentAddresses.h"
#include "content/fighter/TestColorSets.h"
#include "content/menu/MenuArt.h"
#include "content/menu/MenuPreview.h"
#include "content/menu/MenuStyle.h"
#include "content/menu/MenuWidgets.h"
#include "core/CharacterKind.h"
#include "core/KindAddresses.h"
#include "engine/assets/AssetModule.h"
#include "engine/assets/AssetRegistry.h"
#include "engine/assets/TemplateAsset.h"
#include "engine/object/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "menus/mapName.h"

namespace content {

namespace {

constexpr std::array<std::string_view, core::CharacterKindCount> kCharacterNames = {
    "RANDOM", "KAIJU", "APE", "SNAKE", "TANK", "STARFISH", "SHARK",
};
// One name per map of ContentAddresses::kMaps, after the random choice.
constexpr std::string_view kMapNames[] = {"RANDOM MAP", "PLAIN FIELD"};
static_assert(std::size(kMapNames) == std::size(ContentAddresses::kMaps) + 1);

constexpr eng::Vec2 kPictureSize{250.f, 250.f};
constexpr float kNameBelow = 160.f;

eng::GameObject* buildPreview(int kind, const eng::render::SpritePtr& picture) {
    eng::GameObject* root = eng::GameObject::Create("preview " + characterName(kind), true);
    eng::ui::RectTransform::Of(root)->setSizeDelta(kPictureSize);
    auto* im = root->AddComponent<eng::ui::Image>();
    im->sprite = picture;
    im->preserveAspect = true;
    im->raycastTarget = false;
    MenuWidgets::label(&root->transform(), "Name", characterName(kind), {{0.5f, 0.5f}, {0.f, -kNameBelow}, {380.f, 56.f}},
                       MenuStyle::LabelSize + 4.f, MenuStyle::Text, eng::ui::Text::Alignment::MiddleCenter, true);
    auto* preview = root->AddComponent<MenuPreview>();
    preview->colSets = testColorSets();
    preview->picture = im;
    return root;
}

}  // namespace

std::string characterName(int type) {
    if (type < 0 || type >= static_cast<int>(kCharacterNames.size())) return "?";
    return std::string(kCharacterNames[static_cast<size_t>(type)]);
}

std::shared_ptr<const menus::mapName> menuMapNames() {
    auto names = std::make_shared<menus::mapName>();
    for (std::string_view n : kMapNames) names->mapNames.emplace_back(n);
    return names;
}

void registerMenuContent(eng::Engine& engine) {
    eng::AssetRegistry& assets = eng::assets::install(engine).registry();
    const auto addresses = core::KindAddresses::characterTemplates();
    for (int i = 0; i < static_cast<int>(addresses.size()); ++i) {
        const std::string& address = addresses[static_cast<size_t>(i)];
        if (assets.isRegistered(address)) continue;
        assets.registerAsset<eng::TemplateAsset>(address, [i] {
            auto t = std::make_shared<eng::TemplateAsset>();
            t->name = "menu picture " + characterName(i);
            // Painted once per load and shared by every slot that shows the kind.
            eng::render::SpritePtr picture = MenuArt::character(i);
            t->build = [i, picture] { return buildPreview(i, picture); };
            return t;
        });
    }
}

}  // namespace content
