// The match set-up record: built-in slots, preferences, deferred restore of the last fight's slots.
#include <gtest/gtest.h>

#include <limits>

#include "core/GAME_STATE.h"
#include "core/PersistentObjects.h"
#include "core/SaveManager.h"
#include "core/Settings.h"
#include "engine/object/GameObject.h"
#include "engine/platform/PlayerPrefs.h"
#include "support/CoreFixture.h"

namespace {

using core::GAME_STATE;
using core::MechaControl;
using core::SaveManager;

// The tests move the engine's clock by hand. boot() stops after a single frame, long before the
// delayed restore of the saved slots, so a test can look at the built-in slots or change the save
// first and then call runPastRestore().
class GameState : public CoreTest {
protected:
    // Tests call boot() again after restart() and take the new reference, because the old one
    // belongs to the earlier run.
    GAME_STATE& boot() {
        core::createPersistentObjects();
        engine->runFrames(1, 1.f / 60.f);
        return *GAME_STATE::instance;
    }
    // The extra 0.05 s is three frames of 1/60 s, so rounding in the summed frame times cannot
    // leave the clock just short of the delay.
    void runPastRestore() { engine->runSeconds(GAME_STATE::RestoreDelay + 0.05f, 1.f / 60.f); }
};

TEST_F(GameState, AFreshInstallHasTheBuiltInSlotsAndDefaults) {
    GAME_STATE& gs = boot();
    const MechaControl control[4] = {MechaControl::player, MechaControl::player, MechaControl::none, MechaControl::none};
    const int colour[4] = {11, 1, 8, 5};
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        // A fatal check, because the next line dereferences the slot.
        ASSERT_TRUE(gs.mechas[i]);
        const auto& m = *gs.mechas[i];
        EXPECT_EQ(m.mechaCont, control[i]);
        EXPECT_EQ(m.numPlayer, i);
        EXPECT_EQ(m.color, colour[i]);
        // The team equals the slot index, so in the built-in set-up every fighter stands alone.
        EXPECT_EQ(m.team, i);
        EXPECT_EQ(m.typeMecha, 1);
        EXPECT_EQ(m.speed, 1);
        EXPECT_EQ(m.flySpeed, 1);
        EXPECT_FLOAT_EQ(m.size, 1.f);
        EXPECT_FLOAT_EQ(m.defence, 1.f);
    }
    EXPECT_FLOAT_EQ(gs.volMusic, 0.1f);
    EXPECT_FLOAT_EQ(gs.volSFX, 0.5f);
    EXPECT_EQ(gs.difficultySetting, 0);
    EXPECT_FLOAT_EQ(gs.MAX_EXP, 291.f);
    EXPECT_EQ(gs.WEAPON_NEXT_ROUND, -1);
    EXPECT_EQ(gs.ADS_PER_ROUND, 6);
    EXPECT_EQ(gs.RATE_BTN_MODULO, 9);
    EXPECT_EQ(gs.NUM_MATCH_WITHOUT_WEAPON, 10);
    EXPECT_TRUE(gs.FLY_MODE);
    EXPECT_TRUE(gs.HAND_MOVE);
    EXPECT_FALSE(engine->logger().enabled());
    EXPECT_TRUE(gs.gameObject().isPersistent());
    EXPECT_TRUE(eng::platform::application(*engine).keepScreenAwake());
}

TEST_F(GameState, VolumesAndDifficultyComeFromThePreferencesAndAreKeptInRange) {
    struct Case {
        float music, effects;
        int difficulty;
        float wantMusic, wantEffects;
        int wantDifficulty;
        bool musicAsText = false;
    };
    // The second row shows two different rules: volumes are clamped to 0..1 (3 becomes 1, -1
    // becomes 0), while a difficulty outside the range falls back to 0 instead of the nearest
    // valid value. In the third row the music key holds text, so the default 0.1 is expected and
    // the row's own 0 is never stored.
    const Case cases[] = {
        {0.7f, 0.2f, 2, 0.7f, 0.2f, 2},
        {3.f, -1.f, 7, 1.f, 0.f, 0},
        {0.f, 0.5f, -1, 0.1f, 0.5f, 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.music);
        if (c.musicAsText)
            eng::PlayerPrefs::SetString(std::string(core::Settings::PrefMusicVolume), "loud");
        else
            eng::PlayerPrefs::SetFloat(std::string(core::Settings::PrefMusicVolume), c.music);
        eng::PlayerPrefs::SetFloat(std::string(core::Settings::PrefEffectsVolume), c.effects);
        eng::PlayerPrefs::SetInt(std::string(core::Settings::PrefDifficulty), c.difficulty);
        // No frame runs before the checks, so the preferences must be read while the component is
        // being added. That is why they are written first.
        auto* gs = eng::GameObject::Create("gs")->AddComponent<GAME_STATE>();
        EXPECT_FLOAT_EQ(gs->volMusic, c.wantMusic);
        EXPECT_FLOAT_EQ(gs->volSFX, c.wantEffects);
        EXPECT_EQ(gs->difficultySetting, c.wantDifficulty);
        // Each case needs a run without an existing instance, since a second GAME_STATE would
        // destroy itself instead of serving the test.
        restart();
    }
}

TEST_F(GameState, SaveDataWritesTheVolumesBack) {
    GAME_STATE& gs = boot();
    gs.volMusic = 0.3f;
    gs.volSFX = 0.9f;
    gs.SaveData();
    // The restart drops the fields set above, so the values checked next can only have come from
    // what SaveData() stored.
    restart();
    // This boot() also creates the instance that the following check reads, so the two lines must
    // stay in this order.
    EXPECT_FLOAT_EQ(boot().volMusic, 0.3f);
    EXPECT_FLOAT_EQ(GAME_STATE::instance->volSFX, 0.9f);
}

TEST_F(GameState, ASecondCopyDestroysItselfAndTheFirstKeepsItsValues) {
    GAME_STATE& first = boot();
    first.numPlayer = 3;
    auto* copyObject = eng::GameObject::Create("copy");
    // The copy is already marked for destruction when AddComponent returns; no frame has to run
    // for it.
    copyObject->AddComponent<GAME_STATE>();
    EXPECT_TRUE(copyObject->isDestroying());
    EXPECT_EQ(GAME_STATE::instance.get(), &first);
    EXPECT_EQ(first.numPlayer, 3);
}

TEST_F(GameState, TheStartupStepsRunLaterAndNewGameIsFalseUntilThen) {
    GAME_STATE& gs = boot();
    EXPECT_FALSE(gs.newGame);
    // With the frame from boot() the clock is now at about 0.92 s, and the next run takes it to
    // about 1.12 s, so the flag must turn true between those two times.
    engine->runSeconds(0.9f, 1.f / 60.f);
    EXPECT_FALSE(gs.newGame);
    engine->runSeconds(0.2f, 1.f / 60.f);
    EXPECT_TRUE(gs.newGame);
}

TEST_F(GameState, ARestartRestoresTheSlotsOfTheLastFight) {
    GAME_STATE& gs = boot();
    gs.mechas[0]->color = 4;
    gs.mechas[2]->mechaCont = MechaControl::cpu;
    gs.mechas[2]->typeMecha = 5;
    gs.mechas[3]->size = 1.5f;
    gs.mechas[3]->defence = 2.f;
    // The edits so far live only in the running set-up; this call hands them to the save, from
    // which the next run restores them.
    SaveManager::Instance->SaveAllPlayers();
    restart();

    GAME_STATE& again = boot();
    EXPECT_EQ(again.mechas[0]->color, 11);  // built-in until the deferred restore
    runPastRestore();
    EXPECT_EQ(again.mechas[0]->color, 4);
    EXPECT_EQ(again.mechas[2]->mechaCont, MechaControl::cpu);
    EXPECT_EQ(again.mechas[2]->typeMecha, 5);
    EXPECT_FLOAT_EQ(again.mechas[3]->size, 1.5f);
    EXPECT_FLOAT_EQ(again.mechas[3]->defence, 2.f);
    // The set-up, the kept array and the save's selection are the same records.
    const auto& selection = SaveManager::Instance->Data.equipped.selectionAllPlayers;
    // The size is checked fatally before the loop indexes the array.
    ASSERT_EQ(again.mechasSaved.size(), 4u);
    for (int i = 0; i < 4; ++i) {
        // These compare references and not field values: after the restore, a change made through
        // one of the three lists is seen through the other two.
        EXPECT_EQ(again.mechas[i], again.mechasSaved[i]);
        EXPECT_EQ(again.mechas[i], selection[i]);
    }
}

TEST_F(GameState, SavedSlotsThatAreNotFourOrOutOfRangeLeaveTheBuiltInSlots) {
    using Edit = void (*)(std::vector<core::MechaRef>&);
    // Each entry breaks one rule in an otherwise valid set of four: a missing slot, a team just
    // outside 0..3, a player number that repeats slot 0's, and so on. One bad slot must be enough
    // to refuse the whole set.
    const Edit edits[] = {
        [](std::vector<core::MechaRef>& s) { s.pop_back(); },
        [](std::vector<core::MechaRef>& s) { s[1]->team = 4; },
        [](std::vector<core::MechaRef>& s) { s[1]->team = -1; },
        [](std::vector<core::MechaRef>& s) { s[2]->numPlayer = 0; },
        [](std::vector<core::MechaRef>& s) { s[0]->color = -2; },
        // A colour past a fighter's sets is the bounds rule's matter (the fighter takes one it
        // has); a speed past the bound is damage.
        [](std::vector<core::MechaRef>& s) { s[0]->speed = 11; },
        [](std::vector<core::MechaRef>& s) { s[3]->typeMecha = -1; },
        [](std::vector<core::MechaRef>& s) { s[3]->mechaCont = static_cast<MechaControl>(9); },
        [](std::vector<core::MechaRef>& s) { s[0]->size = 0.f; },
        [](std::vector<core::MechaRef>& s) { s[0]->size = std::numeric_limits<float>::infinity(); },
        [](std::vector<core::MechaRef>& s) { s[1]->defence = -1.f; },
    };
    int n = 0;
    for (Edit edit : edits) {
        SCOPED_TRACE(n++);
        GAME_STATE& gs = boot();
        std::vector<core::MechaRef> slots;
        for (int i = 0; i < 4; ++i) {
            // Copies are used so that the edits cannot reach the live slots. With shared records
            // the check for speed 1 below would fail even when the restore refuses the set.
            slots.push_back(std::make_shared<core::MECHA_DATA_CLASS>(*gs.mechas[i]));
            // 7 is an accepted speed that differs from the built-in 1, so a slot that was restored
            // in spite of the damage would show up as 7.
            slots.back()->speed = 7;
        }
        edit(slots);
        // This has to happen after boot() and before the delay runs out, because the delayed
        // restore reads the selection when it fires.
        SaveManager::Instance->Data.equipped.selectionAllPlayers = slots;
        runPastRestore();
        EXPECT_TRUE(gs.mechasSaved.empty());
        for (int i = 0; i < 4; ++i) EXPECT_EQ(gs.mechas[i]->speed, 1);
        restart();
    }
}

}  // namespace
