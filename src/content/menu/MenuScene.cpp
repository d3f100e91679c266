#include "content/menu/MenuScene.h"

#include <iterator>

#include "content/RewardTrackContent.h"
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
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiFactory.h"
#include "menus/MenuManager.h"
#include "menus/blackScreenUI.h"
#include "menus/tutorialSkip.h"

namespace content {

namespace {

constexpr int kMenuCanvasOrder = 0;
constexpr int kCoverCanvasOrder = 100;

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

void buildCover(menus::MenuManager* mm) {
    eng::GameObject* canvas = eng::ui::UiFactory::CreateCanvas("CoverCanvas", kCoverCanvasOrder);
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
    eng::GameObject* canvas = eng::ui::UiFactory::CreateCanvas("MenuCanvas", kMenuCanvasOrder);
    eng::Transform* root = &canvas->transform();
    MenuPages::buildBackground(widgets, root);
    MenuPages::buildMain(widgets, root);
    MenuPages::buildSelection(widgets, root);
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
