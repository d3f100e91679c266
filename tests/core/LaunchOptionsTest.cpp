// The command line's overrides of the match set-up.
#include <gtest/gtest.h>

#include "core/GAME_STATE.h"
#include "core/LaunchOptions.h"
#include "core/PersistentObjects.h"
#include "core/SaveManager.h"
#include "support/CoreFixture.h"

namespace {

using core::LaunchOptions;
using core::MechaControl;

// match() returns options with the match flag set, which the overrides need in order to act at
// once; the last test shows what happens without it.
class Launch : public CoreTest {
protected:
    core::GAME_STATE& boot() {
        core::createPersistentObjects();
        engine->runFrames(1, 1.f / 60.f);
        return *core::GAME_STATE::instance;
    }
    static LaunchOptions match() {
        LaunchOptions o;
        o.match = true;
        return o;
    }
};

TEST_F(Launch, ListsSplitAndParseWithBadPartsMarked) {
    // Blanks around an entry are trimmed, but the empty entry between two commas is kept, so later
    // entries hold their position. A text of blanks alone gives an empty list, not a list with one
    // empty entry.
    EXPECT_EQ(LaunchOptions::splitList(" testFighter, random ,,kaiju"),
              (std::vector<std::string>{"testFighter", "random", "", "kaiju"}));
    EXPECT_TRUE(LaunchOptions::splitList("  ").empty());
    // The unreadable entry becomes -1 instead of being dropped, so 3 remains the fourth value and
    // still belongs to the fourth slot.
    EXPECT_EQ(LaunchOptions::parseIntList("0,1,x,3"), (std::vector<int>{0, 1, -1, 3}));
}

TEST_F(Launch, PlayersAndBotsRewriteTheSlotControlsWhenTheyMakeTwoToFourFighters) {
    struct Case {
        int players, bots;
        int humans, computers;  // expected
    };
    // The built-in set-up has two human slots; bad counts keep it.
    const Case cases[] = {{0, 2, 0, 2}, {1, 3, 1, 3}, {2, -1, 2, 0}, {3, 2, 2, 0}, {0, 1, 2, 0}, {-1, 1, 2, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.players) + "+" + std::to_string(c.bots));
        // The overrides rewrite the slots, so each case starts again from the built-in set-up.
        restart();
        core::GAME_STATE& gs = boot();
        LaunchOptions o = match();
        o.players = c.players;
        o.bots = c.bots;
        core::applyLaunchOptions(o, gs);
        EXPECT_EQ(gs.numPlayer, c.humans);
        EXPECT_EQ(gs.numBot, c.computers);
        for (int i = 0; i < 4; ++i) {
            // Humans take the first slots, computers follow and the rest stay empty: {1, 3} gives
            // a player in slot 0 and computers in slots 1 to 3.
            MechaControl want = i < c.humans ? MechaControl::player
                                             : (i < c.humans + c.computers ? MechaControl::cpu : MechaControl::none);
            EXPECT_EQ(gs.mechas[i]->mechaCont, want) << "slot " << i;
        }
    }
}

TEST_F(Launch, TeamsModeDifficultyAndMapAreTakenWhenValidAndOnlyOnce) {
    core::GAME_STATE& gs = boot();
    LaunchOptions o = match();
    o.players = 1;
    o.bots = 3;
    o.teams = {0, 1, 0, 7};
    o.difficulty = 2;
    o.mode = "fight";
    o.map = 1;
    core::applyLaunchOptions(o, gs);
    EXPECT_TRUE(gs.teamFight);
    EXPECT_EQ(gs.mechas[0]->team, 0);
    EXPECT_EQ(gs.mechas[1]->team, 1);
    EXPECT_EQ(gs.mechas[2]->team, 0);
    EXPECT_EQ(gs.mechas[3]->team, 3);  // 7 is not a team: kept
    EXPECT_EQ(gs.difficultySetting, 2);
    EXPECT_EQ(gs.GameMode, 1);
    EXPECT_EQ(gs.map, 1);
    EXPECT_TRUE(o.applied);

    // The mode is moved away from the 1 that "fight" selects, so a second application would be
    // visible.
    gs.GameMode = 0;
    core::applyLaunchOptions(o, gs);  // a replay keeps the set-up as it stands
    EXPECT_EQ(gs.GameMode, 0);

    // A new record is needed, as the first is marked applied and would be skipped before its
    // values were looked at.
    LaunchOptions bad = match();
    bad.difficulty = 5;
    bad.mode = "war";
    core::applyLaunchOptions(bad, gs);
    EXPECT_EQ(gs.difficultySetting, 2);
    EXPECT_EQ(gs.GameMode, 0);

    // Two fighters cannot play in teams.
    restart();
    core::GAME_STATE& duel = boot();
    LaunchOptions teams = match();
    teams.teams = {0, 0};
    core::applyLaunchOptions(teams, duel);
    EXPECT_FALSE(duel.teamFight);
    // Slot 1 keeps its built-in team instead of the requested 0, so the two fighters remain
    // opponents.
    EXPECT_EQ(duel.mechas[1]->team, 1);
}

TEST_F(Launch, AMatchStartedDirectlyTakesTheSavedSlotsAtOnce) {
    core::GAME_STATE& gs = boot();
    auto& saved = core::SaveManager::Instance->Data.equipped.selectionAllPlayers;
    saved.clear();
    // Three computers and an empty slot give counts of 0 and 3, which cannot be confused with the
    // two humans of the built-in set-up.
    for (int i = 0; i < 4; ++i)
        saved.push_back(std::make_shared<core::MECHA_DATA_CLASS>(i < 3 ? MechaControl::cpu : MechaControl::none, i, 2, i,
                                                                 2, 1, 1, 1.f, 1));
    LaunchOptions o = match();
    core::applyLaunchOptions(o, gs);
    // No time has passed since the options were applied, so the saved records were taken over
    // directly and not by the delayed restore.
    EXPECT_EQ(gs.mechas[0], saved[0]);
    EXPECT_EQ(gs.numPlayer, 0);
    EXPECT_EQ(gs.numBot, 3);
    // The delayed restore must no longer be pending, or it would run during the match and replace
    // the slots again.
    EXPECT_FALSE(gs.IsInvoking("restoreSavedSlots"));

    // Without --match the overrides wait for the menus.
    restart();
    core::GAME_STATE& later = boot();
    LaunchOptions menu;
    menu.players = 0;
    // Zero humans and four computers is a valid count, so slot 0 staying human is due to the
    // missing match flag alone.
    menu.bots = 4;
    core::applyLaunchOptions(menu, later);
    EXPECT_EQ(later.mechas[0]->mechaCont, MechaControl::player);
}

}  // namespace
