#include "content/menu/MenuScene.h"

#include <iterator>

#include "content/RewardTrackContent.h"
#include "content/ScreenCanvas.h"
#include "content/SoundAddresses.h"
#include "content/fighter/TestColorSets.h"
#include "content/menu/MenuArt.h"
#include "content/menu/MenuContent.h"
#include "content/menu/MenuPages.h"
#include "content/menu/MenuStyle.h"
#include "content/menu/MenuWidgets.h"
#include "content/services/ServiceContent.h"
#include "core/GAME_STATE.h"
#include "core/PersistentObjects.h"
#include "engine/assets/Assets.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/object/GameObject.h"
#include "engine/render/ShapePainter.h"
#include "engine/render/Texture.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/StaticLayer.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiFactory.h"
#include "menus/MenuManager.h"
#include "menus/SafeAreaFitter.h"
#include "menus/UI_Opacity.h"
#include "menus/UI_Scroll.h"
#include "menus/blackScreenUI.h"
#include "menus/tutorialSkip.h"

namespace content {

namespace {

constexpr int kMenuCanvasOrder = 0;
constexpr int kCoverCanvasOrder = 100;

// The drifting pattern over the main page's sky: faint stars on tiles of this many canvas units,
// moving this many tiles a second.
constexpr int kPatternPixels = 64;
constexpr float kPatternTile = 160.f;
constexpr float kPatternSpeedX = 0.03f;
constexpr float kPatternSpeedY = -0.015f;
// The reference layout, for the number of tiles across.
constexpr float kLayoutWidth = 1920.f;
constexpr float kLayoutHeight = 1080.f;

using ClipSlot = std::shared_ptr<const eng::AudioClip> menus::MenuManager::*;

void loadClip(menus::MenuManager* mm, const char* address, ClipSlot slot) {
    eng::Assets::Load<eng::AudioClip>(address, mm, [mm, slot](const eng::AssetResult<eng::AudioClip>& r) {
        if (r.succeeded()) mm->*slot = r.asset;
    });
}

void buildSound(menus::MenuManager* mm) {
    eng::GameObject& go = mm->gameObject();
    eng::AudioSource* music = go.AddComponent<eng::AudioSource>();
    music->setLoop(true);
    mm->musicSource = music;
    mm->sfxSource = go.AddComponent<eng::AudioSource>();
    loadClip(mm, SoundAddresses::kButtonClick, &menus::MenuManager::btnClip);
    loadClip(mm, SoundAddresses::kSelectClick, &menus::MenuManager::selectClip);
    loadClip(mm, SoundAddresses::kSliderClick, &menus::MenuManager::sliderClip);
    eng::Ref<eng::AudioSource> source(music);
    eng::Assets::Load<eng::AudioClip>(SoundAddresses::kMenuMusic, mm, [source](const eng::AssetResult<eng::AudioClip>& r) {
        eng::AudioSource* s = source.get();
        if (!s || !r.succeeded()) return;
        s->setClip(r.asset);
        s->Play();
    });
}

// A tile of faint stars: a few dots of two sizes, see-through elsewhere.
eng::render::TexturePtr starTile() {
    eng::render::ShapePainter p(kPatternPixels, kPatternPixels);
    const eng::Color star = eng::Color(1.f, 0.95f, 0.85f, 0.55f);
    const eng::Color faint = eng::Color(0.8f, 0.85f, 1.f, 0.3f);
    p.fillCircle({12.f, 50.f}, 2.2f, star);
    p.fillCircle({44.f, 20.f}, 1.6f, star);
    p.fillCircle({30.f, 38.f}, 1.f, faint);
    p.fillCircle({56.f, 56.f}, 1.2f, faint);
    p.fillCircle({6.f, 10.f}, 1.f, faint);
    eng::render::TexturePtr tile = p.toTexture();
    tile->setWrapMode(eng::render::TextureWrapMode::Repeat);
    return tile;
}

// Behind the main page, over its sky: the star pattern, scrolling slowly.
void buildScrollingPattern(menus::MenuManager* mm) {
    eng::GameObject* background = mm->mainBackground.get();
    if (!background) return;
    eng::GameObject* go = eng::GameObject::Create("Pattern", &background->transform(), true);
    // Over the sky, under the skyline.
    go->transform().SetSiblingIndex(1);
    eng::ui::RectTransform::Of(go)->stretchToParent();
    auto* image = go->AddComponent<eng::ui::RawImage>();
    image->texture = starTile();
    image->uvRect = {0.f, 0.f, kLayoutWidth / kPatternTile, kLayoutHeight / kPatternTile};
    image->raycastTarget = false;
    // It moves every frame: drawn as it is between the pictures of the still sky and city.
    go->AddComponent<eng::ui::StaticLayer>()->holdsStill = false;
    auto* scroll = go->AddComponent<menus::UI_Scroll>();
    scroll->_img = image;
    scroll->_x = kPatternSpeedX;
    scroll->_y = kPatternSpeedY;
}

void buildCover(menus::MenuManager* mm) {
    eng::GameObject* canvas = createScreenCanvas("CoverCanvas", kCoverCanvasOrder);
    // The menu opens from black, clearing in 1.5 s; the cover never takes a press.
    eng::GameObject* opening = eng::ui::UiFactory::CreatePanel(&canvas->transform(), "openingCover", eng::Color::black());
    auto* openingImage = opening->GetComponent<eng::ui::Image>();
    openingImage->raycastTarget = false;
    opening->AddComponent<menus::UI_Opacity>()->fond = openingImage;
    eng::GameObject* black = eng::ui::UiFactory::CreatePanel(&canvas->transform(), "blackScreen", eng::Color::clear());
    auto* fade = black->AddComponent<menus::blackScreenUI>();
    fade->screen = black->GetComponent<eng::ui::Image>();
    black->SetActive(false);
    mm->blackScreen = black;
}

}  // namespace

void buildEntryScene() {
    createRunObjects();
    eng::GameObject::Create("tutorialSkip")->AddComponent<menus::tutorialSkip>();
}

void buildMenuScene() {
    // A menu that is the first scene of the run makes the run's objects itself.
    if (!core::GAME_STATE::instance) createRunObjects();

    auto* mm = eng::GameObject::Create("MenuManager")->AddComponent<menus::MenuManager>();
    buildSound(mm);
    mm->rb_col = testColorSets();
    for (const eng::Color& c : MenuStyle::SlotColour) mm->teamCol.push_back(eng::Color32::From(c));
    mm->listMap = menuMapNames();
    buildMenuLoaders();

    MenuArt art;
    MenuWidgets widgets(*mm, art);
    eng::GameObject* canvas = createScreenCanvas("MenuCanvas", kMenuCanvasOrder);
    // The backgrounds fill the screen; the pages keep to its safe area.
    MenuPages::buildBackground(widgets, &canvas->transform());
    buildScrollingPattern(mm);
    eng::GameObject* safe = eng::GameObject::Create("SafeArea", &canvas->transform(), true);
    eng::ui::RectTransform::Of(safe)->stretchToParent();
    safe->AddComponent<menus::SafeAreaFitter>();
    eng::Transform* root = &safe->transform();
    MenuPages::buildMain(widgets, root);
    MenuPages::buildSelection(widgets, root);
    MenuPages::buildChooserWindow(widgets, root);
    MenuPages::buildOptions(widgets, root);
    MenuPages::buildControls(widgets, root);
    MenuPages::buildPowerUps(widgets, root);
    MenuPages::buildRewardWindow(widgets, root);
    buildCover(mm);
    for (int slot = 0; slot < menus::MenuManager::SlotCount; ++slot) mm->showFlatPicture(slot);

    // Keyboard and gamepad players start on the one-player button.
    mm->lastBtn = mm->player1Btn;
    if (eng::ui::EventSystem* events = eng::ui::EventSystem::current()) {
        events->setFirstSelectedGameObject(mm->player1Btn.get());
        events->SetSelectedGameObject(nullptr);
    }
}

}  // namespace content
