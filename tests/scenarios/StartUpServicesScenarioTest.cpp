// The start-up services in whole matches on the local stand-ins: a remote configuration file in
// the data folder tunes the next match, and every ADS_PER_ROUND matches the placeholder advert
// covers the screen, after which the match goes on.
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <fstream>
#include <memory>
#include <string>
#include <thread>

#include "core/GAME_STATE.h"
#include "core/GameManager.h"
#include "core/ROBOTCONT_CLASS.h"
#include "core/adsManager.h"
#include "core/mapSettings.h"
#include "core/victoryCount.h"
#include "content/Content.h"
#include "content/SceneIndex.h"
#include "engine/assets/AssetModule.h"
#include "engine/audio/AudioModule.h"
#include "engine/input/InputModule.h"
#include "engine/tween/TweenRunner.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/RigidBody2D.h"
#include "engine/platform/ApplicationServices.h"
#include "engine/platform/LocalAdvertProvider.h"
#include "engine/platform/StandInSettings.h"
#include "engine/platform/StandIns.h"
#include "engine/ui/EventSystem.h"
#include "support/MatchScenarioFixture.h"

namespace {

class StartUpServices : public MatchScenarioFixture {
protected:
    // A computer-only practice match, started as the command line starts one, with the
    // configuration file given.
    void boot(const std::string& remoteConfig) {
        std::ofstream(file(std::string(eng::StandInSettings::RemoteConfigFileName)), std::ios::binary) << remoteConfig;
        eng::platform::installStandIns(*engine);
        eng::platform::application(*engine).setLanguageOverride(eng::SystemLanguage::English);
        bootMatch({.headless = false});
    }
    // The configuration is read on a worker thread: frames, with a moment between them, until
    // the set-up record holds the value.
    bool runUntil(const std::function<bool()>& done) {
        for (int i = 0; i < 600 && !done(); ++i) {
            engine->runFrames(1, kFrame);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return done();
    }
    // Frames for `seconds` of real time (game time stands still while an advert shows).
    void runFrameSeconds(float seconds) { engine->runFrames(static_cast<int>(std::lround(seconds / kFrame)), kFrame); }
    // Ends the running match (the first fighter falls) and starts the next one.
    void nextMatch() {
        core::GameManager* gm = core::GameManager::Instance.get();
        ASSERT_NE(gm, nullptr);
        ASSERT_FALSE(gm->robotInMatch.empty());
        gm->robotInMatch.front()->destroyBot();
        ASSERT_TRUE(core::GameManager::matchOver(*engine));
        engine->runSeconds(1.f, kFrame);
        core::GameManager::Instance->btnReplay();
        engine->runSeconds(0.6f, kFrame);
    }
    // The run as a player starts it: the entry scene and the menu first, then, once the
    // advert service holds an advert, the match scene as the fight button loads it.
    void bootFromMenu(const std::string& remoteConfig) {
        std::ofstream(file(std::string(eng::StandInSettings::RemoteConfigFileName)), std::ios::binary) << remoteConfig;
        installModules();
        eng::tween::install(*engine);
        eng::audio::install(*engine, true);
        eng::assets::install(*engine);
        eng::platform::installStandIns(*engine);
        eng::platform::application(*engine).setLanguageOverride(eng::SystemLanguage::English);
        content::registerContent(*engine);
        engine->scenes().LoadScene(content::kEntryScene);
    }
    eng::LocalAdvertProvider& adverts() {
        return dynamic_cast<eng::LocalAdvertProvider&>(eng::platform::adverts(*engine));
    }
};

TEST_F(StartUpServices, ARemoteGravityOfTwoDoublesTheGravityOfTheNextMatch) {
    boot(R"({"GRAVITY": 2})");
    ASSERT_TRUE(runUntil([] { return core::GAME_STATE::instance && core::GAME_STATE::instance->GRAVITY == 2.f; }));
    engine->runSeconds(1.f, kFrame);
    nextMatch();
    engine->runSeconds(0.5f, kFrame);
    ASSERT_TRUE(core::mapSettings::Instance);
    const eng::Vec2 mapGravity = core::mapSettings::Instance->gravity;
    EXPECT_FLOAT_EQ(eng::Physics2D::gravity().x, 2.f * mapGravity.x);
    EXPECT_FLOAT_EQ(eng::Physics2D::gravity().y, 2.f * mapGravity.y);
    EXPECT_LT(eng::Physics2D::gravity().y, 0.f);
}

TEST_F(StartUpServices, EveryAdsPerRoundMatchesThePlaceholderAdvertShowsAndTheMatchGoesOnAfterItCloses) {
    boot(R"({"ADS_PER_ROUND": 2})");
    ASSERT_TRUE(runUntil([] { return core::GAME_STATE::instance && core::GAME_STATE::instance->ADS_PER_ROUND == 2; }));
    // Whether the first match was counted before or after the value arrived depends on the
    // worker thread; the count starts afresh once it has been.
    engine->runSeconds(1.5f, kFrame);
    EXPECT_EQ(adverts().placeholder(), nullptr);
    core::GAME_STATE::instance->numerOfMatch = 0;

    nextMatch();  // match 1 of 2
    runFrameSeconds(core::GameManager::CountForAdDelay + 0.3f);
    EXPECT_EQ(adverts().placeholder(), nullptr);
    ASSERT_EQ(core::adsManager::Instance->state, core::adsManager::AdState::Ready);

    nextMatch();  // match 2 of 2: the advert covers the screen
    runFrameSeconds(core::GameManager::CountForAdDelay + 0.3f);
    ASSERT_NE(adverts().placeholder(), nullptr);
    EXPECT_EQ(core::adsManager::Instance->state, core::adsManager::AdState::Showing);
    EXPECT_EQ(core::GAME_STATE::instance->numerOfMatch, 0);

    adverts().closeAdvert();
    runFrameSeconds(0.3f);
    EXPECT_EQ(adverts().placeholder(), nullptr);
    // The match goes on to its end, and a new advert is on its way.
    ASSERT_EQ(core::GameManager::Instance->robotInMatch.size(), 2u);
    EXPECT_FALSE(core::GameManager::matchOver(*engine));
    const int wins = core::victoryCount::instance->victoryPl2;
    core::GameManager::Instance->robotInMatch.front()->destroyBot();
    EXPECT_TRUE(core::GameManager::matchOver(*engine));
    EXPECT_EQ(core::victoryCount::instance->victoryPl2, wins + 1);
    engine->runSeconds(1.f, kFrame);
    EXPECT_TRUE(core::GameManager::Instance->replayBtn->activeSelf());
    EXPECT_EQ(core::adsManager::Instance->state, core::adsManager::AdState::Ready);
}

TEST_F(StartUpServices, ThePlaceholderHoldsTheMatchAndEscapeClosesItWithoutPausing) {
    boot(R"({"ADS_PER_ROUND": 1})");
    ASSERT_TRUE(runUntil([] { return core::GAME_STATE::instance && core::GAME_STATE::instance->ADS_PER_ROUND == 1; }));
    ASSERT_TRUE(runUntil([] { return core::adsManager::Instance && core::adsManager::Instance->state == core::adsManager::AdState::Ready; }));
    nextMatch();
    runFrameSeconds(core::GameManager::CountForAdDelay + 0.3f);
    ASSERT_NE(adverts().placeholder(), nullptr);

    core::GameManager* gm = core::GameManager::Instance.get();
    ASSERT_FALSE(gm->robotInMatch.empty());
    eng::RigidBody2D* pelvis = gm->robotInMatch.front()->getBassin();
    ASSERT_NE(pelvis, nullptr);
    const eng::Vec2 before = pelvis->position();
    engine->runFrames(60, kFrame);
    EXPECT_EQ(pelvis->position().x, before.x);
    EXPECT_EQ(pelvis->position().y, before.y);
    // The match manager's focus refresh leaves the focus on Close.
    eng::ui::EventSystem* events = eng::ui::EventSystem::current();
    ASSERT_NE(events, nullptr);
    EXPECT_EQ(events->currentSelectedGameObject(), adverts().closeButton());
    EXPECT_NE(gm->lastBtn.get(), adverts().closeButton());

    eng::InputSystem& input = engine->module<eng::InputModule>()->system();
    input.keyboard().setKey(eng::Key::Escape, true);
    engine->runFrames(1, kFrame);
    input.keyboard().setKey(eng::Key::Escape, false);
    engine->runFrames(2, kFrame);
    EXPECT_EQ(adverts().placeholder(), nullptr);
    EXPECT_FALSE(gm->pauseMenu && gm->pauseMenu->activeInHierarchy());
    EXPECT_FLOAT_EQ(engine->clock().timeScale, 1.f);
}

TEST_F(StartUpServices, ARemoteAdsPerRoundOfOneShowsThePlaceholderOnTheFirstMatchAfterTheMenu) {
    bootFromMenu(R"({"ADS_PER_ROUND": 1})");
    ASSERT_TRUE(runUntil([] { return core::GAME_STATE::instance && core::GAME_STATE::instance->ADS_PER_ROUND == 1; }));
    ASSERT_TRUE(runUntil([] { return core::adsManager::Instance && core::adsManager::Instance->state == core::adsManager::AdState::Ready; }));
    EXPECT_EQ(adverts().placeholder(), nullptr);
    bootMatch({.headless = false});
    runFrameSeconds(core::GameManager::CountForAdDelay + 0.3f);
    ASSERT_NE(adverts().placeholder(), nullptr);
    EXPECT_EQ(core::adsManager::Instance->state, core::adsManager::AdState::Showing);
    EXPECT_EQ(core::GAME_STATE::instance->numerOfMatch, 0);
}

}  // namespace
