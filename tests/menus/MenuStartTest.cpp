// The menu's start and its everyday controls: the entry scene's hand-over, the volume fade and
// sliders, the focus keeper, the pages with their focus, the links, handedness from the
// preferences, the black cover and the quit control.
#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <string>

#include "content/SceneIndex.h"
#include "core/SaveManager.h"
#include "core/Settings.h"
#include "engine/audio/AudioSource.h"
#include "engine/platform/ApplicationServices.h"
#include "engine/platform/Files.h"
#include "engine/platform/Platform.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "menus/MenuSettings.h"
#include "support/MenuFixture.h"

namespace {

// The tests start from the menu as the entry scene leaves it and advance it with frames(). The
// helpers expose the focus, the recorded links and the visibility of objects.
class MenuStart : public MenuTest {
protected:
    eng::ui::EventSystem& events() { return *eng::ui::EventSystem::current(); }
    eng::GameObject* selected() { return events().currentSelectedGameObject(); }
    eng::ApplicationServices& app() { return eng::platform::application(*engine); }
    // Looks at the whole chain of parents, so a control on a closed page counts as hidden even if
    // its own flag is on.
    bool shown(const eng::Ref<eng::GameObject>& go) const { return go && go->activeInHierarchy(); }
    // The application keeps a list of the links asked for, and the match must be exact.
    bool requested(std::string_view url) {
        const auto& urls = app().requestedUrls();
        return std::find(urls.begin(), urls.end(), std::string(url)) != urls.end();
    }
};

TEST_F(MenuStart, TheEntrySceneHandsOverToTheMenuWithOneSetOfTheRunsObjects) {
    EXPECT_EQ(engine->scenes().activeSceneIndex(), content::kMenuScene);
    // Exactly one of each must exist after the change of scene: a second copy would mean two
    // holders of the run's data.
    EXPECT_EQ(engine->findObjectsOfType<core::GAME_STATE>().size(), 1u);
    EXPECT_EQ(engine->findObjectsOfType<core::SaveManager>().size(), 1u);
    EXPECT_EQ(analytics->dependencyChecks, 1) << "the analytics start-up runs once";
    EXPECT_EQ(app().targetFrameRate(), menus::MenuManager::MenuFrameRate);
}

TEST_F(MenuStart, OneLineSaysSoWhileTheProgressionIsNotBeingSaved) {
    eng::ui::Text* warning = nullptr;
    for (eng::ui::Text* t : engine->findObjectsOfType<eng::ui::Text>(true))
        if (t->gameObject().name() == "SaveWarning") warning = t;
    ASSERT_NE(warning, nullptr);
    frames(1);
    EXPECT_EQ(warning->text, "");
    core::SaveManager& save = *core::SaveManager::Instance;
    {
        // The fault lasts only as long as this block. Inside it a write fails with ENOSPC, the
        // error for a full disk, and once the scope ends the next save can succeed.
        eng::Files::FaultScope full(eng::Files::FaultStep::write, ENOSPC);
        ASSERT_FALSE(save.SaveGame());
    }
    // The label is compared only after a frame has passed, here and after the successful save that
    // clears it.
    frames(1);
    EXPECT_EQ(warning->text, "PROGRESS IS NOT BEING SAVED");
    ASSERT_TRUE(save.SaveGame());
    frames(1);
    EXPECT_EQ(warning->text, "");
}

TEST_F(MenuStart, BothSourcesStartSilentAndReachTheirSlidersAfterOneSecond) {
    eng::AudioSource* music = menu().musicSource.get();
    eng::AudioSource* effects = menu().sfxSource.get();
    ASSERT_TRUE(music && effects);
    // The sliders must agree with the state first, since the checks below measure the sources
    // against the state's volumes.
    ASSERT_FLOAT_EQ(menu().musicBar->value(), state().volMusic);
    ASSERT_FLOAT_EQ(menu().sfxBar->value(), state().volSFX);
    // One frame after the start both are still close to silent, and rising.
    const float musicStart = music->volume(), effectsStart = effects->volume();
    // The limit is a fifth of the target, so a music volume of 0.5 must still be below 0.1 here.
    // The strict comparison also needs a target above zero.
    EXPECT_LT(musicStart, 0.2f * state().volMusic);
    EXPECT_LT(effectsStart, 0.2f * state().volSFX);
    frames(10);
    EXPECT_GT(music->volume(), musicStart);
    EXPECT_LT(music->volume(), state().volMusic);
    // With the 10 frames above this makes 30, by which time the fade has to be complete and the
    // volumes equal to their targets.
    frames(20);
    EXPECT_FLOAT_EQ(music->volume(), state().volMusic);
    EXPECT_FLOAT_EQ(effects->volume(), state().volSFX);
}

TEST_F(MenuStart, ASliderMovedDuringTheFadeWinsAndNothingIsStoredUntilAMatch) {
    // Eight frames are well inside the fade, which the test above finds still rising after ten.
    frames(8);
    menu().musicBar->setValue(0.8f);
    // Source and state follow the slider at once, with no frame in between.
    EXPECT_FLOAT_EQ(menu().musicSource->volume(), 0.8f);
    EXPECT_FLOAT_EQ(state().volMusic, 0.8f);
    menu().sfxBar->setValue(0.25f);
    EXPECT_FLOAT_EQ(menu().sfxSource->volume(), 0.25f);
    // Forty more frames outlast the whole fade, so a fade still running towards its old target
    // would show up in the volumes.
    frames(40);
    EXPECT_FLOAT_EQ(menu().musicSource->volume(), 0.8f) << "the start-up fade must not pull the volume back";
    EXPECT_FLOAT_EQ(menu().sfxSource->volume(), 0.25f);
    // Moving a slider changes the running state only. The preference keys must not exist yet.
    EXPECT_FALSE(eng::PlayerPrefs::HasKey(std::string(core::Settings::PrefMusicVolume)));
    EXPECT_FALSE(eng::PlayerPrefs::HasKey(std::string(core::Settings::PrefEffectsVolume)));
}

TEST_F(MenuStart, TheFocusKeeperGivesTheFocusBackOnlyToAControlThatCanTakeIt) {
    ASSERT_EQ(selected(), nullptr);
    // Nothing has the focus at the start, and the keeper supplies it without any input. The same
    // wait of 31 frames is used after each change below.
    frames(31);
    EXPECT_EQ(selected(), menu().player1Btn.get()) << "the first control gets the focus within a second";

    events().SetSelectedGameObject(menu().optionbtn.get());
    frames(31);
    EXPECT_EQ(selected(), menu().optionbtn.get());
    // The keeper remembers the control that last had the focus, and this is what it falls back on
    // when the focus is lost.
    EXPECT_EQ(menu().lastBtn.get(), menu().optionbtn.get());

    // The last control is hidden meanwhile: it is not given the focus again.
    menu().setOptionPage(true);
    // The option button is hidden while its page is open. With the focus cleared as well, the
    // keeper has to leave it empty rather than select a control that cannot be seen.
    events().SetSelectedGameObject(nullptr);
    frames(31);
    EXPECT_EQ(selected(), nullptr);
    // Closing the page makes the remembered button visible again, so it can hold the focus once
    // more.
    menu().setOptionPage(false);
    frames(31);
    EXPECT_EQ(selected(), menu().optionbtn.get());
}

TEST_F(MenuStart, PagesOpenAndCloseWithTheFocusWhereTheNextChoiceIs) {
    // A direct press is checked at once, whereas the cancel and submit events further down are
    // given a frame first.
    control("player1Btn")->Press();
    EXPECT_FALSE(shown(menu().mainPage));
    EXPECT_FALSE(shown(menu().bgRob1));
    EXPECT_TRUE(shown(menu().selectPage));
    EXPECT_TRUE(shown(menu().mapSelect));
    EXPECT_EQ(selected(), menu().characterArrow[0].get());
    EXPECT_EQ(menu().cpuSettingTxt->text, std::string(menus::Settings::DifficultyNames[0]));

    events().cancel();
    frames(1);
    EXPECT_TRUE(shown(menu().mainPage));
    EXPECT_FALSE(shown(menu().selectPage));
    EXPECT_EQ(selected(), menu().player1Btn.get());

    control("optionbtn")->Press();
    EXPECT_TRUE(shown(menu().optionPage));
    EXPECT_FALSE(shown(menu().optionbtn));
    EXPECT_EQ(selected(), menu().musicbtn.get());
    // Submit acts on the control that has the focus, here the music button, so this step also
    // depends on the focus set by opening the option page.
    events().submit();
    frames(1);
    EXPECT_TRUE(shown(menu().musicPage));
    EXPECT_FALSE(shown(menu().musicbtn));
    EXPECT_EQ(selected(), menu().sliderMusicbtn.get());
    // Cancel goes back one level only: the music page closes, the option page stays, and the focus
    // returns to the button that opened the page.
    events().cancel();
    frames(1);
    EXPECT_FALSE(shown(menu().musicPage));
    EXPECT_EQ(selected(), menu().musicbtn.get());

    control("parambtn")->Press();
    EXPECT_TRUE(shown(menu().paramPage));
    EXPECT_EQ(selected(), menu().returnParamBtn.get());
    // The focus is on the page's return button, so here submit closes the page instead of opening
    // one.
    events().submit();
    frames(1);
    EXPECT_FALSE(shown(menu().paramPage));
    EXPECT_EQ(selected(), menu().parambtn.get());
    events().cancel();
    frames(1);
    EXPECT_FALSE(shown(menu().optionPage));
    EXPECT_EQ(selected(), menu().optionbtn.get());
}

TEST_F(MenuStart, TheTiktokButtonStandsWhereTheStoreButtonWasAndLinksAreAskedForButNotOpened) {
    ASSERT_TRUE(menu().googlePlaybtn && menu().tiktokbtn);
    EXPECT_FALSE(menu().googlePlaybtn->activeSelf());
    EXPECT_TRUE(menu().tiktokbtn->activeSelf());
    EXPECT_EQ(menu().tiktokbtn->transform().position(), menu().googlePlaybtn->transform().position());
    // The replacement must last, so the store button is checked again after many frames and not
    // only at the start.
    frames(70);
    EXPECT_FALSE(menu().googlePlaybtn->activeSelf()) << "the store button never comes back";

    control("tiktokbtn")->Press();
    control("youtubebtn")->Press();
    // The store button is inactive, so its handler is called directly instead of through a press.
    menu().googleplay();
    EXPECT_TRUE(requested(menus::Settings::TiktokUrl));
    EXPECT_TRUE(requested(menus::Settings::YoutubeUrl));
    EXPECT_TRUE(requested(menus::Settings::StorePageUrl));
    // With opening switched off the links are only recorded, and running the test starts no
    // browser.
    EXPECT_FALSE(app().allowOpenUrl());
}

TEST_F(MenuStart, TheStoredHandednessChoosesTheLayoutTheMenuStartsWith) {
    EXPECT_FALSE(state().leftyRighty) << "no stored value starts right-handed";
    EXPECT_EQ(menu().rightLeftyTxt->text, std::string(menus::Settings::RightHandedText));

    // The value has to be stored before the scene is loaded again, because the menu takes its
    // handedness from the preferences when it starts.
    eng::PlayerPrefs::SetInt(std::string(menus::Settings::PrefHandedness), 1);
    engine->scenes().LoadScene(content::kMenuScene);
    frames(2);
    // Loading the scene again replaces the controller, so the instance is checked before menu() is
    // used.
    ASSERT_TRUE(menus::MenuManager::instance);
    EXPECT_TRUE(state().leftyRighty);
    EXPECT_EQ(menu().rightLeftyTxt->text, std::string(menus::Settings::LeftHandedText));
}

TEST_F(MenuStart, TheBlackCoverFadesInFromClearEachTimeItIsSwitchedOn) {
    eng::GameObject* cover = menu().blackScreen.get();
    ASSERT_TRUE(cover);
    auto* image = cover->GetComponent<eng::ui::Image>();
    cover->SetActive(true);
    // The cover must be clear as soon as it is switched on, before any frame runs, or it would
    // flash black.
    EXPECT_FLOAT_EQ(image->color.a, 0.f);
    frames(6);
    const float partway = image->color.a;
    EXPECT_GT(partway, 0.f);
    EXPECT_LT(partway, 1.f);
    // Switched off and on again partway through, the fade has to start over from zero and not
    // continue from the alpha it had reached.
    cover->SetActive(false);
    cover->SetActive(true);
    EXPECT_FLOAT_EQ(image->color.a, 0.f);
    frames(14);
    EXPECT_FLOAT_EQ(image->color.a, 1.f);
    EXPECT_EQ(image->color.r, 0.f);
}

TEST_F(MenuStart, TheFirstQuitPressKeepsTheGameRunningAndTheSecondQuits) {
    eng::ui::Button* quit = control("Quit");
    ASSERT_TRUE(quit);
    // The first press only has to leave the quit request unset. The second press on the same
    // control sets it, with no frame needed in between.
    quit->Press();
    EXPECT_FALSE(app().quitRequested());
    quit->Press();
    EXPECT_TRUE(app().quitRequested());
}

TEST_F(MenuStart, LeavingTheMenuSceneClearsTheControllersInstance) {
    // The match scene is registered with an empty builder, so loading it does nothing except leave
    // the menu.
    engine->scenes().registerScene(content::kMatchScene, "match", [] {});
    engine->scenes().LoadScene(content::kMatchScene);
    frames(1);
    // The static instance must be empty after the scene has gone, so that code testing it does not
    // reach a destroyed controller.
    EXPECT_FALSE(menus::MenuManager::instance);
}

}  // namespace
