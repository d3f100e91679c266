// The fight button on a manual clock: what is stored at once, when the screen turns black, when
// the volumes are stored and the animations stop, and when the match scene replaces the menu.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "content/SceneIndex.h"
#include "core/SaveCipher.h"
#include "core/SaveDataJson.h"
#include "core/Settings.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "menus/MenuSettings.h"
#include "support/MenuFixture.h"

namespace {

// The clock advances in steps of 10 ms, fine enough to check one step before and one step after
// each expected moment.
constexpr float kStep = 0.01f;

class MatchGo : public MenuTest {
protected:
    // Brings the menu to the page with the fight button for one player, and gives the handedness
    // and difficulty settings known values that the tests later look for in the preferences. A
    // failed ASSERT here keeps the test body from running with a null button.
    void SetUp() override {
        MenuTest::SetUp();
        // The match scene is only recorded here.
        engine->scenes().registerScene(content::kMatchScene, "match", [this] {
            ++matchLoads;
            matchLoadedAt = now();
        });
        ASSERT_TRUE(control("player1Btn"));
        control("player1Btn")->Press();
        frames(2);
        fight = control("fightBtn");
        ASSERT_TRUE(fight);
        state().leftyRighty = true;
        state().difficultySetting = 2;
    }

    // Reads the save back from disk through decryption and JSON parsing, so it proves what was
    // written and not just what is in memory. ASSERT cannot be used in a function that returns a
    // value, so a failure is recorded and a default SaveData is returned.
    core::SaveData savedFile() {
        std::ifstream in(file(std::string(core::Settings::SaveFileName)), std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        auto plain = core::SaveCipher().decrypt(text.str());
        EXPECT_TRUE(plain);
        std::string why;
        auto data = core::SaveDataJson::read(plain.value_or(""), why);
        EXPECT_TRUE(data) << why;
        return data.value_or(core::SaveData{});
    }
    bool blackShown() { return menu().blackScreen && menu().blackScreen->activeSelf(); }
    static std::string key(std::string_view k) { return std::string(k); }

    eng::ui::Button* fight = nullptr;
    int matchLoads = 0;
    // Negative until the scene loads, so the lower time bound cannot pass by accident.
    double matchLoadedAt = -1.0;
};

TEST_F(MatchGo, SavesAtOnceThenTurnsBlackStoresTheVolumesAndLoadsTheMatchAtHalfASecond) {
    // The key must be missing at the start; otherwise finding it later would not show that this
    // press stored it.
    ASSERT_FALSE(eng::PlayerPrefs::HasKey(key(core::Settings::PrefMusicVolume)));
    eng::GameObject* pass = menu().mechaPassRt.get();
    ASSERT_TRUE(pass);
    // The pass badge's running tween is the witness for the animations: it must still run at 0.49
    // s and be gone at 0.51 s.
    ASSERT_TRUE(eng::tween::IsTweening(&pass->transform()));

    const double pressed = now();
    fight->Press();
    // At once: the two preferences and the four slots in the save file.
    EXPECT_EQ(eng::PlayerPrefs::GetInt(key(menus::Settings::PrefHandedness), -1), 1);
    EXPECT_EQ(eng::PlayerPrefs::GetInt(key(core::Settings::PrefDifficulty), -1), 2);
    const core::SaveData saved = savedFile();
    // Fatal on a wrong count, because the lines below index into the list.
    ASSERT_EQ(saved.equipped.selectionAllPlayers.size(), 4u);
    EXPECT_EQ(saved.equipped.selectionAllPlayers[0]->mechaCont, core::MechaControl::player);
    EXPECT_EQ(saved.equipped.selectionAllPlayers[1]->mechaCont, core::MechaControl::cpu);
    EXPECT_EQ(saved.equipped.selectionAllPlayers[2]->mechaCont, core::MechaControl::none);

    // The checks at 0.09 s and 0.11 s close in on the switch to black at 0.1 s.
    runUntil(pressed + 0.09, kStep);
    EXPECT_FALSE(blackShown());
    EXPECT_EQ(analytics->count(key(menus::Settings::AnalyticsMenuMatchEvent)), 0);

    runUntil(pressed + 0.11, kStep);
    EXPECT_TRUE(blackShown());
    ASSERT_EQ(analytics->count(key(menus::Settings::AnalyticsMenuMatchEvent)), 1);
    const auto& event = analytics->events.back();
    ASSERT_EQ(event.parameters.size(), 2u);
    EXPECT_EQ(event.parameters[0].name, key(menus::Settings::AnalyticsPlayersParam));
    EXPECT_EQ(std::get<int64_t>(event.parameters[0].value), 1);
    EXPECT_EQ(event.parameters[1].name, key(menus::Settings::AnalyticsBotsParam));
    EXPECT_EQ(std::get<int64_t>(event.parameters[1].value), 1);

    runUntil(pressed + 0.49, kStep);
    EXPECT_FALSE(eng::PlayerPrefs::HasKey(key(core::Settings::PrefMusicVolume)));
    EXPECT_TRUE(eng::tween::IsTweening(&pass->transform()));
    EXPECT_EQ(fight->transform().localScale(), (eng::Vec2{0.f, 0.f}));
    // The cover came on at about 0.1 s and fades over 0.4 s with out-quad easing. At 0.49 s it is
    // 0.975 of the way, which gives an alpha of about 0.999.
    EXPECT_GT(menu().blackScreen->GetComponent<eng::ui::Image>()->color.a, 0.9f);

    runUntil(pressed + 0.51, kStep);
    EXPECT_FLOAT_EQ(eng::PlayerPrefs::GetFloat(key(core::Settings::PrefMusicVolume), -1.f), state().volMusic);
    EXPECT_FLOAT_EQ(eng::PlayerPrefs::GetFloat(key(core::Settings::PrefEffectsVolume), -1.f), state().volSFX);
    EXPECT_FALSE(eng::tween::IsTweening(&pass->transform()));
    // The volumes are stored and the tweens stopped while the menu scene still exists; the match
    // replaces it only afterwards.
    EXPECT_EQ(matchLoads, 0);

    runUntil(pressed + 0.56, kStep);
    EXPECT_EQ(matchLoads, 1);
    // The load is due 0.52 s after the press. The small tolerance absorbs rounding in the summed
    // clock, and the two extra steps allow for the frames a scene change takes.
    EXPECT_GE(matchLoadedAt, pressed + 0.52 - 1e-6);
    EXPECT_LE(matchLoadedAt, pressed + 0.52 + 2 * kStep);
    EXPECT_FALSE(menus::MenuManager::instance) << "the controller goes with its scene";
}

TEST_F(MatchGo, ASecondPressOrSubmitWhileTheMatchStartsChangesNothing) {
    fight->Press();
    runUntil(now() + 0.05, kStep);
    // A change after the first press must not reach the save file through a second one.
    slot(0).size = 2.5f;
    fight->Press();
    auto* events = eng::ui::EventSystem::current();
    ASSERT_TRUE(events);
    // Submit acts on the selected object, so the button is selected first; this tries the second
    // way of starting a match besides a direct press.
    events->SetSelectedGameObject(&fight->gameObject());
    events->submit();
    // A second start at 0.05 s would load its match at about 0.57 s, so one more second is enough
    // for a duplicate event or load to show up.
    runUntil(now() + 1.0, kStep);
    EXPECT_EQ(analytics->count(key(menus::Settings::AnalyticsMenuMatchEvent)), 1);
    EXPECT_EQ(matchLoads, 1);
    // The size is still 1 from the first save; 2.5 here would mean that the second press had saved
    // again.
    EXPECT_FLOAT_EQ(savedFile().equipped.selectionAllPlayers[0]->size, 1.f);
}

}  // namespace
