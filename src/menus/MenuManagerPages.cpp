// The menu's own start-up, its pages, the gamepad and keyboard focus, the menu sounds, the volume
// sliders, the outgoing links and the quit control.
#include <string>

#include "core/GAME_STATE.h"
#include "core/LaunchOptions.h"
#include "core/MECHA_DATA_CLASS.h"
#include "core/SaveManager.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/object/GameObject.h"
#include "engine/platform/Application.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/EventData.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "menus/MenuManager.h"
#include "menus/MenuSettings.h"

namespace menus {

namespace {

// One cycle of the pass button's animation lasts 4 + 0.15 + 0.1 + 0.12 + 0.2 = 4.57 seconds. The
// tilt away from level runs beside the growth, so kPassGrowTime counts once, for both.
constexpr float kPassWait = 4.f;
constexpr float kPassGrowScale = 1.12f;
constexpr float kPassGrowTime = 0.15f;
constexpr float kPassTilt = 6.f;
constexpr float kPassTiltBackTime = 0.1f;
constexpr float kPassLevelTime = 0.12f;
constexpr float kPassShrinkTime = 0.2f;

// Gives the engine calls an owned, null-terminated string, which a string_view does not promise to
// be.
std::string key(std::string_view s) { return std::string(s); }

// Turns a transform about the view axis to an angle, taking its current angle in (-180, 180], so
// a swing from -6 to +6 degrees is a small turn and not most of a circle.
eng::tween::TweenPtr turnTo(eng::Transform& t, float degrees, float duration) {
    // The getter and setter keep this raw pointer; the owner's lifetime token ties the tween to
    // the object, and passing p as the target lets a Kill on the transform find it.
    eng::Transform* p = &t;
    return eng::tween::To<float>(
        [p] {
            // An angle read back as 354 becomes 354 - 360 = -6, so going on to +6 covers 12
            // degrees; from 354 itself the tween would run back through 348.
            const float a = p->localRotation();
            return a > 180.f ? a - 360.f : a;
        },
        [p](const float& v) { p->setLocalRotation(v); }, degrees, duration, t.gameObject().lifetimeToken(), p);
}

void playOnce(const eng::Ref<eng::AudioSource>& source, const std::shared_ptr<const eng::AudioClip>& clip,
              float scale = 1.f) {
    // A source or clip that is not set means silence, so the sound handlers can call this
    // unguarded.
    if (eng::AudioSource* s = source.get(); s && clip) s->PlayOneShot(clip, scale);
}

}  // namespace

// ---- Start-up ----------------------------------------------------------------------------------------

void MenuManager::Start() {
    // A missing set-up is only logged. The later steps that need it are guarded, so the fades, the
    // focus timer and the pass animation still start.
    GameState = core::GAME_STATE::instance;
    if (!GameState) eng::Log::Error("MenuManager: no match set-up (GAME_STATE); the menu shows defaults");
    // Fighters named on the command line play the matches of a --match start and their
    // replays; from the menu on, the slots the menu shows are the ones that fight.
    if (core::LaunchOptions* launch = core::LaunchOptions::of(engine())) launch->characters.clear();
    Invoke(Settings::CallShowTiktokButton, ShowTiktokDelay, [this] { showTiktokButton(); });

    // The order from here to the fades matters. The handlers are added first, then the sliders
    // take the stored volumes, and the fades come last. A change notice raised by setValue
    // therefore finds no fade to cancel, and whatever volume it sets is put back to 0 when the
    // fade begins.
    if (eng::ui::Slider* bar = musicBar.get()) bar->onValueChanged.add(this, [this](float v) { setMusicVolume(v); });
    if (eng::ui::Slider* bar = sfxBar.get()) bar->onValueChanged.add(this, [this](float v) { setSfxVolume(v); });
    if (core::GAME_STATE* s = state()) {
        if (eng::ui::Slider* bar = musicBar.get()) bar->setValue(s->volMusic);
        if (eng::ui::Slider* bar = sfxBar.get()) bar->setValue(s->volSFX);
    }

    // Both sources start silent and come up to their sliders' values.
    auto fadeIn = [](eng::AudioSource* source, const eng::Ref<eng::ui::Slider>& bar) -> std::shared_ptr<eng::tween::Tween> {
        // The null result leaves musicFade_ or sfxFade_ empty, which the volume handlers test
        // before killing.
        if (!source) return nullptr;
        source->setVolume(0.f);
        // The goal is read once, so the slider must already hold its stored value. With a slider
        // at 0.6 the source climbs from 0 to 0.6 over VolumeFadeTime; with no slider the goal is 0
        // and the source stays silent.
        const float target = bar ? bar->value() : 0.f;
        return eng::tween::Float(0.f, target, VolumeFadeTime, [source](float v) { source->setVolume(v); },
                                 source->lifetimeToken(), source);
    };
    musicFade_ = fadeIn(musicSource.get(), musicBar);
    sfxFade_ = fadeIn(sfxSource.get(), sfxBar);

    eng::Application::setTargetFrameRate(MenuFrameRate);
    InvokeRepeating(Settings::CallKeepMenuFocus, FocusPeriod, FocusPeriod, [this] { keepMenuFocus(); });
    showMapName();
    animatePassButton();

    // The tiktok button stands where the store-page button was, on every platform.
    if (eng::GameObject* tik = tiktokbtn.get()) {
        tik->SetActive(true);
        // With no store button set, the tiktok button keeps its own place.
        if (eng::GameObject* store = googlePlaybtn.get()) tik->transform().setPosition(store->transform().position());
    }
    setShown(googlePlaybtn, false);

    if (core::GAME_STATE* s = state()) {
        // The stored preference replaces whatever handedness the set-up held; a missing entry
        // reads as 0, which gives false. The flag is written before applyHandedness is called.
        s->leftyRighty = eng::PlayerPrefs::GetInt(key(Settings::PrefHandedness), 0) != 0;
        applyHandedness();
    }
}

void MenuManager::showTiktokButton() { setShown(tiktokbtn, true); }

// Builds an endless loop: wait, grow while tilting to -6 degrees, swing to +6, level out, shrink
// to scale 1. Each round ends level and at scale 1, so the next one starts without a jump.
void MenuManager::animatePassButton() {
    eng::ui::RectTransform* pass = eng::ui::RectTransform::Of(mechaPassRt.get());
    if (!pass) return;
    eng::Transform& rt = *pass;
    // Drops an animation already running on this transform, so a second call does not leave two
    // loops fighting over its scale and angle.
    eng::tween::Kill(&rt);
    auto grow = eng::tween::Scale(rt, kPassGrowScale, kPassGrowTime);
    auto shrink = eng::tween::Scale(rt, 1.f, kPassShrinkTime);
    // OutBack overshoots its goal, so the button dips slightly below scale 1 before it settles
    // there.
    shrink->SetEase(eng::tween::Ease::OutBack);
    auto seq = eng::tween::MakeSequence();
    seq->AppendInterval(kPassWait);
    seq->Append(grow).Join(turnTo(rt, -kPassTilt, kPassGrowTime));
    seq->Append(turnTo(rt, kPassTilt, kPassTiltBackTime));
    seq->Append(turnTo(rt, 0.f, kPassLevelTime));
    seq->Append(shrink);
    seq->SetLoops(-1);
    // The transform is the sequence's target, which is what lets the Kill at the top of this
    // method find the whole loop.
    seq->SetTarget(&rt);
}

// ---- Pages -----------------------------------------------------------------------------------------------

void MenuManager::setMainPage(bool shown) {
    setShown(mainPage, shown);
    setShown(bgRob1, shown);
    setShown(bgRob2, shown);
    setShown(mainBackground, shown);
    // The two character panels are closed whether the main page is being shown or hidden;
    // setParamPage does the same.
    setShown(panelCharLeft, false);
    setShown(panelCharRight, false);
}

void MenuManager::setSelectionPage(bool shown) {
    setShown(selectPage, shown);
    // The keyboard hints are hidden on opening as well as on closing.
    for (const auto& hint : keyboardPL) setShown(hint, false);
    // The stored difficulty is used as an index, so it is range-checked first; a value outside the
    // list leaves the label as it was.
    if (core::GAME_STATE* s = state(); s && s->difficultySetting >= 0 &&
                                       s->difficultySetting < static_cast<int>(Settings::DifficultyNames.size()))
        setText(cpuSettingTxt, Settings::DifficultyNames[static_cast<size_t>(s->difficultySetting)]);
    // Every label from the set-up, whichever way the page was reached.
    if (shown) {
        showCpuCount();
        showMapName();
    }
    // The team button and label are refreshed on closing too, unlike the count and map labels
    // above.
    showTeamButton();
    updateTeamTxt();
}

// The page and the button that opens it are opposites, so just one of them is shown; the parameter
// and music pages follow the same pattern.
void MenuManager::setOptionPage(bool shown) {
    setShown(optionPage, shown);
    setShown(optionbtn, !shown);
}

void MenuManager::setParamPage(bool shown) {
    setShown(paramPage, shown);
    setShown(parambtn, !shown);
    setShown(panelCharLeft, false);
    setShown(panelCharRight, false);
}

void MenuManager::setMusicPage(bool shown) {
    setShown(musicPage, shown);
    setShown(musicbtn, !shown);
}

void MenuManager::showMapObj(bool shown) { setShown(mapSelect, shown); }
void MenuManager::setTiktokBtn(bool shown) { setShown(tiktokbtn, shown); }
void MenuManager::setYoutubeBtn(bool shown) { setShown(youtubebtn, shown); }

// ---- Focus -----------------------------------------------------------------------------------------------

bool MenuManager::canTakeFocus(const eng::GameObject* go) {
    // activeInHierarchy also rules out a control whose parent page is hidden, not just one that is
    // switched off itself. The null and destroying tests come first because the later calls need a
    // live object.
    if (!go || go->isDestroying() || !go->activeInHierarchy()) return false;
    const eng::ui::Selectable* control = go->GetComponent<eng::ui::Selectable>();
    return control && control->enabled() && control->IsInteractable();
}

void MenuManager::select(const eng::Ref<eng::GameObject>& control) { selectControl(control.get()); }

void MenuManager::selectControl(eng::GameObject* go) {
    eng::ui::EventSystem* events = eng::ui::EventSystem::current();
    // A control that cannot take the focus is ignored, and the present selection stays as it is.
    if (!events || !canTakeFocus(go)) return;
    events->SetSelectedGameObject(go);
}

// optionbtn, musicbtn and parambtn are hidden while their pages are open, so selectOption,
// selectMusicOption and setParamButton work only after the page has been closed; called before
// that, they do nothing.
void MenuManager::selectOption() { select(optionbtn); }
void MenuManager::setFightButton() { select(fightBtn); }
void MenuManager::setbackFromParamButton() { select(returnParamBtn); }
void MenuManager::selectMusicOption() { select(musicbtn); }
void MenuManager::selectsliderMusic() { select(sliderMusicbtn); }
void MenuManager::setParamButton() { select(parambtn); }
void MenuManager::select1PlayerButton() { select(player1Btn); }

void MenuManager::setSelectionFocus() {
    core::GAME_STATE* s = state();
    const core::MechaRef* first = s ? &s->mechas[0] : nullptr;
    // Slot 1 may hold no mecha, so the handle is tested before its controller is read.
    const bool person = first && *first && (*first)->mechaCont == core::MechaControl::player;
    // A person in slot 1 is not enough: if the arrow is hidden or disabled, the focus goes to the
    // fight button instead.
    if (person && canTakeFocus(characterArrow[0].get())) select(characterArrow[0]);
    else select(fightBtn);
}

// Runs on the repeating timer from Start and again a while after the youtube link is opened. A
// usable selection is remembered and a lost one is restored, so lost focus normally returns within
// one FocusPeriod. Only this method writes lastBtn here, so a control that was selected and lost
// between two checks is not remembered.
void MenuManager::keepMenuFocus() {
    eng::ui::EventSystem* events = eng::ui::EventSystem::current();
    if (!events) return;
    eng::GameObject* selected = events->currentSelectedGameObject();
    // A control that has been hidden, switched off or destroyed counts as no focus at all.
    if (canTakeFocus(selected)) {
        lastBtn = selected;
        return;
    }
    // If the remembered control cannot take the focus either, nothing is selected and the next
    // check tries again.
    if (canTakeFocus(lastBtn.get())) events->SetSelectedGameObject(lastBtn.get());
}

// ---- Sounds --------------------------------------------------------------------------------------------

void MenuManager::btn1SFX() { playOnce(sfxSource, btnClip); }

void MenuManager::selectArrowSFX() { playOnce(sfxSource, selectClip); }

void MenuManager::sliderSFX() {
    // playOnce would pass over a missing clip in silence; the test is made here so that it leaves
    // a warning.
    if (!sliderClip) {
        eng::Log::Warn("MenuManager: no slider sound");
        return;
    }
    playOnce(sfxSource, sliderClip, SliderSoundScale);
}

void MenuManager::selectSFX(eng::ui::BaseEventData& e) {
    playOnce(sfxSource, selectClip);
    // The sound plays even when the event carries no selected object; only the pulse needs one.
    if (eng::GameObject* go = e.selectedObject.get()) pulse(go->transform());
}

void MenuManager::pulse(eng::Transform& t) {
    // A pulse still running is finished first, so the control stands at its rest scale again.
    eng::tween::Kill(&t, true);
    const eng::Vec2 own = t.localScale();
    auto grow = eng::tween::Scale(t, own * PopScale, PopStepTime);
    grow->SetEase(eng::tween::Ease::InOutSine);
    auto back = eng::tween::Scale(t, own, PopStepTime);
    back->SetEase(eng::tween::Ease::InOutSine);
    auto seq = eng::tween::MakeSequence();
    seq->Append(grow).Append(back);
    seq->SetTarget(&t);
}

// ---- Volumes ---------------------------------------------------------------------------------------------

void MenuManager::setMusicVolume(float v) {
    // The set-up takes the value even when the source or the slider is not set, so the choice is
    // kept for the next Start.
    if (core::GAME_STATE* s = state()) s->volMusic = v;
    // A slider moved during the start-up fade wins over it.
    if (musicFade_) {
        // Left running, the fade would overwrite the chosen volume on its next step.
        musicFade_->Kill();
        musicFade_.reset();
    }
    if (eng::AudioSource* source = musicSource.get(); source && musicBar) source->setVolume(musicBar->value());
}

void MenuManager::setSfxVolume(float v) {
    if (core::GAME_STATE* s = state()) s->volSFX = v;
    // As with the music, the fade has to end before the slider's value is applied below.
    if (sfxFade_) {
        sfxFade_->Kill();
        sfxFade_.reset();
    }
    if (eng::AudioSource* source = sfxSource.get(); source && sfxBar) source->setVolume(sfxBar->value());
}

// ---- Links and quit --------------------------------------------------------------------------------------

void MenuManager::googleplay() { eng::Application::OpenURL(key(Settings::StorePageUrl)); }

void MenuManager::tiktok() { eng::Application::OpenURL(key(Settings::TiktokUrl)); }

void MenuManager::youtube() {
    eng::Application::OpenURL(key(Settings::YoutubeUrl));
    // Back from the browser, the gamepad finds its focus again.
    Invoke(Settings::CallAfterYoutube, AfterYoutubeDelay, [this] { keepMenuFocus(); });
}

void MenuManager::QuitOption() {
    // The first press only raises the count to 1, which is not above 1; the second makes it 2 and
    // quits.
    ++quitPressCount;
    if (quitPressCount > 1) eng::Application::Quit();
}

#ifdef STOMPFIELD_DEV
void MenuManager::setXP() {
    core::SaveManager* save = core::SaveManager::Instance.get();
    core::GAME_STATE* s = state();
    if (!save || !s) return;
    if (save->debugXp > s->MAX_EXP) {
        save->debugXp = s->MAX_EXP;
        return;
    }
    s->removeJoystickVisual = true;
    save->Data.progression.xp += 100.f;
}
#endif

}  // namespace menus
