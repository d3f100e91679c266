#include "content/match/MatchScene.h"

#include <string>

#include "content/ContentAddresses.h"
#include "content/RewardTrackContent.h"
#include "content/InputDefaults.h"
#include "content/MapTable.h"
#include "content/ScreenCanvas.h"
#include "content/SoundAddresses.h"
#include "content/fighter/TestColorSets.h"
#include "content/match/MatchBanner.h"
#include "content/match/PadScreen.h"
#include "content/match/UnlockPopUp.h"
#include "content/menu/FocusRing.h"
#include "content/menu/MenuArt.h"
#include "content/menu/MenuStyle.h"
#include "content/services/ServiceContent.h"
#include "core/GameManager.h"
#include "core/JoystickLayout.h"
#include "core/PersistentObjects.h"
#include "core/PlayerController.h"
#include "core/TeamManager.h"
#include "core/cam.h"
#include "core/musicManager.h"
#include "engine/assets/Assets.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/object/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/TextMesh.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "menus/SafeAreaFitter.h"
#include "menus/uiGrow.h"

namespace content {

namespace {

using eng::ui::RectTransform;
using eng::ui::UiFactory;

constexpr float kCameraSize = 11.69f;
constexpr eng::Vec2 kCameraStart{0.f, 6.f};
const eng::Color kSky = eng::Color::FromBytes(122, 170, 214);
// Where the victory counters stand (the fourth fighter's counter sits where the third moves to
// in a four-fighter match, mirrored).
constexpr eng::Vec2 kVictoryAt[4] = {{-7.03f, 8.5f}, {7.03f, 8.5f}, {0.f, 18.f}, {7.03f, 11.22f}};
constexpr float kVictorySize = 1.6f;
const eng::Color32 kTeamColours[4] = {{235, 64, 52, 255}, {52, 120, 235, 255}, {60, 200, 90, 255}, {245, 200, 40, 255}};

constexpr int kCanvasOrder = 10;
// Over the field, under the pads (which stay bright to be dragged while paused).
constexpr int kDimCanvasOrder = 3;
constexpr float kPauseDim = 0.6f;
constexpr float kButtonRadius = 20.f;
constexpr float kFocusMargin = 8.f;
// The end screen's band, and how far from its middle the replay and menu buttons stand.
constexpr eng::Vec2 kEndBand{860.f, 150.f};
constexpr float kEndButtonX = 205.f;
const eng::Color kBlack = eng::Color::black();
const eng::Color kEdge{1.f, 1.f, 1.f, 0.18f};
constexpr float kEdgeWidth = 14.f;

RectTransform& rect(eng::GameObject* go) { return *RectTransform::Of(go); }

void place(eng::GameObject* go, eng::Vec2 anchor, eng::Vec2 at) {
    RectTransform& r = rect(go);
    r.setAnchors(anchor, anchor);
    r.setAnchoredPosition(at);
}

eng::ui::Button* button(eng::Transform* parent, const char* name, const char* label, eng::Vec2 size,
                        core::GameManager* gm, void (core::GameManager::*action)()) {
    eng::ui::Button* b = UiFactory::CreateButton(parent, name, label, size);
    b->onClick.add(gm, [gm, action] {
        gm->btnSFX();
        (gm->*action)();
    });
    return b;
}

// A button in the menu's look: a rounded face, bold text, a little larger under the pointer or
// with the focus, and the menu's focus frame.
eng::ui::Button* styledButton(MenuArt& art, eng::Transform* parent, const char* name, const char* label, eng::Vec2 size,
                              bool accent, core::GameManager* gm, void (core::GameManager::*action)()) {
    eng::ui::Button* b = button(parent, name, label, size, gm, action);
    auto* face = b->gameObject().GetComponent<eng::ui::Image>();
    face->sprite = accent ? art.box(size, kButtonRadius, MenuStyle::AccentLight, MenuStyle::Accent, MenuStyle::AccentEdge, 4.f)
                          : art.box(size, kButtonRadius, MenuStyle::ButtonLight, MenuStyle::Button, MenuStyle::ButtonEdge, 3.f);
    face->color = eng::Color::white();
    b->transition = eng::ui::Selectable::Transition::Scale;
    b->scales.highlightedScale = 1.05f;
    b->scales.selectedScale = 1.1f;
    b->scales.pressedScale = 0.94f;
    if (auto* text = b->gameObject().GetComponentInChildren<eng::ui::Text>()) {
        text->fontSize = MenuStyle::ButtonTextSize;
        text->fontStyle = eng::ui::Text::FontStyle::Bold;
        text->color = accent ? MenuStyle::City : MenuStyle::Text;
    }
    const eng::Vec2 ring = size + eng::Vec2{kFocusMargin, kFocusMargin} * 2.f;
    eng::GameObject* frame = UiFactory::CreateImage(&b->gameObject().transform(), "Focus", ring, eng::Color::white());
    auto* frameImage = frame->GetComponent<eng::ui::Image>();
    frameImage->sprite = art.box(ring, kButtonRadius + kFocusMargin, eng::Color::clear(), eng::Color::clear(), MenuStyle::Focus, 5.f);
    frameImage->raycastTarget = false;
    frame->SetActive(false);
    b->gameObject().AddComponent<FocusRing>()->ring = frame;
    return b;
}

void buildScreen(core::GameManager* gm) {
    eng::GameObject* canvas = createScreenCanvas("MatchCanvas", kCanvasOrder);
    // The controls keep to the screen's safe area; the cover fills the whole screen.
    eng::GameObject* safe = eng::GameObject::Create("SafeArea", &canvas->transform(), true);
    rect(safe).stretchToParent();
    safe->AddComponent<menus::SafeAreaFitter>();
    eng::Transform* root = &safe->transform();

    for (float side : {0.f, 1.f}) {
        eng::GameObject* edge = UiFactory::CreateImage(root, side == 0.f ? "BordureLeft" : "BordureRight", {kEdgeWidth, 0.f}, kEdge);
        RectTransform& r = rect(edge);
        r.setAnchors({side, 0.f}, {side, 1.f});
        r.setPivot({side, 0.5f});
        r.setAnchoredPosition({});
        edge->GetComponent<eng::ui::Image>()->raycastTarget = false;
        gm->Bordure.emplace_back(edge);
    }

    MenuArt art;
    eng::ui::Button* pause = styledButton(art, root, "pauseGameplay", "II", {110.f, 90.f}, false, gm, &core::GameManager::Pause);
    place(&pause->gameObject(), {0.5f, 1.f}, {0.f, -70.f});
    gm->pauseGameplay = &pause->gameObject();

    // The pause: the field dimmed behind its pads, a heading, and resume and home in the upper
    // third, clear of the fight in the middle.
    eng::GameObject* dimCanvas = createScreenCanvas("PauseDimCanvas", kDimCanvasOrder);
    eng::GameObject* dim = UiFactory::CreatePanel(&dimCanvas->transform(), "pauseScreen", MenuStyle::Dim.withAlpha(kPauseDim));
    dim->GetComponent<eng::ui::Image>()->raycastTarget = false;
    eng::ui::Text* heading = UiFactory::CreateText(&dim->transform(), "Title", "PAUSED", MenuStyle::HeadingSize, {600.f, 90.f});
    heading->fontStyle = eng::ui::Text::FontStyle::Bold;
    heading->color = MenuStyle::Text;
    heading->raycastTarget = false;
    place(&heading->gameObject(), {0.5f, 1.f}, {0.f, -150.f});
    dim->SetActive(false);
    gm->pauseScreen = dim;

    eng::ui::Button* resume = styledButton(art, root, "pauseMenu", "RESUME", {380.f, 110.f}, true, gm, &core::GameManager::Pause);
    place(&resume->gameObject(), {0.5f, 1.f}, {0.f, -275.f});
    resume->gameObject().SetActive(false);
    gm->pauseMenu = &resume->gameObject();

    eng::ui::Button* home = styledButton(art, root, "home", "HOME", {380.f, 96.f}, false, gm, &core::GameManager::btnMenu);
    place(&home->gameObject(), {0.5f, 1.f}, {0.f, -405.f});
    home->gameObject().SetActive(false);
    gm->home = &home->gameObject();

    // The end screen: replay and menu side by side on a dark band, off the bottom edge until the
    // match ends. They stand far enough apart, and the band is wide enough, that the pulsing
    // replay button with its focus frame keeps off the menu button and inside the band.
    eng::GameObject* replay = eng::GameObject::Create("replayBtn", root, true);
    rect(replay).setSizeDelta(kEndBand);
    place(replay, {0.5f, 0.f}, {0.f, -200.f});
    auto* band = replay->AddComponent<eng::ui::Image>();
    band->sprite = art.box(kEndBand, 30.f, MenuStyle::Dim, MenuStyle::Dim, MenuStyle::PanelEdge, 3.f);
    band->raycastTarget = false;
    // Replay pulses (uiGrow) on a holder of its own: the end screen's entrance scales replayBtn,
    // and the button's own states scale the button.
    eng::GameObject* pulse = eng::GameObject::Create("ReplayPulse", &replay->transform(), true);
    rect(pulse).setSizeDelta({300.f, 100.f});
    place(pulse, {0.5f, 0.5f}, {-kEndButtonX, 0.f});
    pulse->AddComponent<menus::uiGrow>();
    eng::ui::Button* again = styledButton(art, &pulse->transform(), "Replay", "REPLAY", {300.f, 100.f}, true, gm,
                                          &core::GameManager::btnReplay);
    place(&again->gameObject(), {0.5f, 0.5f}, {});
    eng::ui::Button* menu = styledButton(art, &replay->transform(), "Menu", "MENU", {300.f, 100.f}, false, gm,
                                         &core::GameManager::btnMenu);
    place(&menu->gameObject(), {0.5f, 0.5f}, {kEndButtonX, 0.f});
    replay->SetActive(false);
    gm->replayBtn = replay;

    eng::ui::Button* rate = styledButton(art, root, "rateBtn", "RATE US", {300.f, 76.f}, false, gm, &core::GameManager::rateThisApp);
    place(&rate->gameObject(), {0.5f, 0.f}, core::GameManager::RateStartHigh);
    // It stands on the band's top edge, not over the replay and menu buttons.
    rect(&rate->gameObject()).setPivot({0.5f, 0.f});
    rate->gameObject().SetActive(false);
    gm->rateBtn = &rate->gameObject();

    // Reward cards show over the end screen; the black cover still covers them.
    buildUnlockPopUp(root, art);

    eng::GameObject* black = UiFactory::CreatePanel(&canvas->transform(), "blackScreen", kBlack);
    gm->blackScreen = black;
}

}  // namespace

void buildMatchScene() {
    // A match that is the first scene of the run makes the run's objects itself (a second call
    // makes copies that remove themselves).
    createRunObjects();

    eng::GameObject* camObject = eng::GameObject::Create("Main Camera");
    camObject->setTag("MainCamera");
    camObject->transform().setPosition(kCameraStart);
    auto* camera = camObject->AddComponent<eng::render::Camera>();
    camera->setOrthographicSize(kCameraSize);
    camera->setBackgroundColor(kSky);
    auto* follow = camObject->AddComponent<core::cam>();
    follow->camera1 = camera;
    follow->tailleCamera = kCameraSize;
    follow->setEnabled(false);

    eng::GameObject* managerObject = eng::GameObject::Create("GameManager");
    auto* gm = managerObject->AddComponent<core::GameManager>();
    gm->sfxSource = managerObject->AddComponent<eng::AudioSource>();
    for (const char* a : ContentAddresses::kFighters) gm->robotAdress.emplace_back(a);
    gm->testFighterAdress = ContentAddresses::kTestFighter;
    for (const MapRow& row : mapTable()) gm->map.emplace_back(row.address);
    gm->colorBot = testColorSets();
    gm->colTeam.assign(std::begin(kTeamColours), std::end(kTeamColours));
    gm->teamIndicatorTemplate = ContentAddresses::kTeamIndicator;
    eng::Assets::Load<eng::AudioClip>(SoundAddresses::kButtonClick, gm, [gm](const eng::AssetResult<eng::AudioClip>& r) {
        if (r.succeeded()) gm->btnClip = r.asset;
    });

    for (int i = 0; i < 4; ++i) {
        eng::GameObject* input = eng::GameObject::Create("PlayerController" + std::to_string(i + 1));
        auto* pc = input->AddComponent<core::PlayerController>();
        pc->num = i;
        pc->actionsDefinition = std::string(InputDefaults::definitionText());
        pc->keyboardGroup = InputDefaults::keyboardGroup(i);
        pc->gamepadGroup = InputDefaults::kGamepadGroup;
        gm->contBot[i] = pc;
    }
    gm->padLayout = buildPadScreen(gm->contBot);

    eng::GameObject::Create("TeamManager")->AddComponent<core::TeamManager>()->teamIndicatorTemplate =
        ContentAddresses::kTeamIndicator;

    // The music player: a looping source; the player waits disabled for its clip.
    eng::GameObject* musicObject = eng::GameObject::Create("musicManager");
    auto* musicSource = musicObject->AddComponent<eng::AudioSource>();
    musicSource->setLoop(true);
    auto* music = musicObject->AddComponent<core::musicManager>();
    music->musicSource = musicSource;
    music->musicReference = SoundAddresses::kMatchMusic;
    music->setEnabled(false);

    for (int i = 0; i < 4; ++i) {
        eng::GameObject* label = eng::GameObject::Create("victoryPl" + std::to_string(i + 1));
        label->transform().setPosition(kVictoryAt[i]);
        auto* text = label->AddComponent<eng::render::TextMesh>();
        text->setCharacterSize(kVictorySize);
        text->setBold(true);
        text->setText("0");
        gm->victAff[i] = text;
        gm->slotColour[static_cast<size_t>(i)] = MenuStyle::SlotColour[i];
    }

    buildScreen(gm);
    buildMatchBanner();
    buildMatchServices();
    // The reward pop-up's cards ask these for their icons.
    buildIconLoaders();
}

}  // namespace content
