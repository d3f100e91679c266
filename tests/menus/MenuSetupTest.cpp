// The match set-up of the menu: who plays which slot, the wrapped choices, teams and handedness,
// driven through the handlers and the controls of the real menu scene.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/ROBOT_MENU_CLASS.h"
#include "core/charManager.h"
#include "engine/object/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "menus/MenuManager.h"
#include "menus/MenuSettings.h"
#include "support/MenuFixture.h"

namespace {

using core::MechaControl;
using menus::MenuManager;

// The tests act through menu() and through named controls, then read the outcome back from
// state(), slot() and the labels. The helpers turn the four slots into forms that are easy to
// compare, and each test starts from the open selection page.
class MenuSetup : public MenuTest {
protected:
    // The selection page is open, as a player sees it.
    void SetUp() override {
        // The base set-up has to come first, because menu() is used on the very next line.
        MenuTest::SetUp();
        menu().setMainPage(false);
        menu().setSelectionPage(true);
    }

    // "P" player, "C" computer, "N" none, slot by slot.
    std::string roles() {
        // Slot 0 gives the first letter, so one human against one computer reads "PCNN". A value
        // outside the three cases would add no letter, and the shorter string would then fail the
        // comparison.
        std::string out;
        for (int i = 0; i < 4; ++i) {
            switch (slot(i).mechaCont) {
            case MechaControl::player: out += 'P'; break;
            case MechaControl::cpu: out += 'C'; break;
            case MechaControl::none: out += 'N'; break;
            }
        }
        return out;
    }
    // A null reference counts as not shown. The object's own flag is read here, so a hidden parent
    // does not matter, unlike in the helper of the same name in MenuStart.
    bool shown(const eng::Ref<eng::GameObject>& go) const { return go && go->activeSelf(); }
    // A missing label yields a visible placeholder, so the comparison fails with a readable
    // message instead of dereferencing null.
    std::string text(const eng::Ref<eng::ui::Text>& t) const { return t ? t->text : "<no label>"; }

    // The invariant the player and computer handlers keep.
    void expectInvariant(const std::string& context) {
        // Slots fill without gaps: humans first, then computers, then empty ones. The counts are
        // read from the state and the slots are checked against them, so a handler that updates
        // only one of the two is caught.
        const int humans = state().numPlayer, bots = state().numBot;
        EXPECT_LE(humans + bots, 4) << context;
        // A single human always needs an opponent, hence one to three computers. With more humans
        // zero is allowed, and the upper limit follows from the sum check above.
        if (humans == 1) {
            EXPECT_GE(bots, 1) << context;
            EXPECT_LE(bots, 3) << context;
        } else {
            EXPECT_GE(bots, 0) << context;
        }
        for (int i = 0; i < 4; ++i) {
            // With humans = 2 and bots = 1, slots 0 and 1 must be players, slot 2 a computer (2 <
            // 3) and slot 3 empty.
            const MechaControl want = i < humans ? MechaControl::player : i < humans + bots ? MechaControl::cpu : MechaControl::none;
            EXPECT_EQ(slot(i).mechaCont, want) << context << ", slot " << i;
            EXPECT_EQ(shown(menu().robotUI[i]), want != MechaControl::none) << context << ", slot " << i;
        }
    }
};

// One handler call. For 'N' the value is the wanted count itself, for 'C' it is a signed change,
// so {'C', 2} adds two computers to those already there.
struct Step {
    char kind;  // 'N' setNumPlayer, 'C' cpuChange
    int value;
};

// The roles and bots are those expected after the last step. The states in between are covered by
// expectInvariant alone.
struct SlotCase {
    const char* name;
    std::vector<Step> steps;
    const char* roles;
    int bots;
};

TEST_F(MenuSetup, EverySequenceOfPlayerAndComputerChoicesKeepsTheSlotInvariant) {
    // For "up to three opponents", choosing one human gives one computer, two steps raise that to
    // three, and the last step leaves it there because all four slots are taken. In "the same
    // count again", N2 gives none, C2 gives two, and the repeated N2 keeps both.
    const SlotCase cases[] = {
        {"one human gets one opponent", {{'N', 1}}, "PCNN", 1},
        {"one human: up to three opponents", {{'N', 1}, {'C', 1}, {'C', 1}, {'C', 1}}, "PCCC", 3},
        {"one human: never fewer than one", {{'N', 1}, {'C', -1}, {'C', -1}}, "PCNN", 1},
        {"two humans get none", {{'N', 2}}, "PPNN", 0},
        {"two humans: at most two opponents", {{'N', 2}, {'C', 1}, {'C', 1}, {'C', 1}}, "PPCC", 2},
        {"three humans: at most one", {{'N', 3}, {'C', 1}, {'C', 1}}, "PPPC", 1},
        {"four humans: none", {{'N', 4}, {'C', 1}}, "PPPP", 0},
        {"the same count again keeps the roles", {{'N', 2}, {'C', 2}, {'N', 2}}, "PPCC", 2},
        {"fewer humans take the default again", {{'N', 3}, {'C', 1}, {'N', 1}}, "PCNN", 1},
        {"from four humans to one, then more opponents", {{'N', 4}, {'N', 1}, {'C', 1}}, "PCCN", 2},
        {"a count below one is one", {{'N', 0}}, "PCNN", 1},
        {"a count above four is four", {{'N', 7}}, "PPPP", 0},
    };
    for (const SlotCase& c : cases) {
        // All cases run on the same menu, so without this call the computers left by one case
        // could carry over into the next when the human count is the same.
        menu().setNumPlayer(4);  // a known start that differs from every first step
        for (size_t i = 0; i < c.steps.size(); ++i) {
            const Step& s = c.steps[i];
            if (s.kind == 'N') menu().setNumPlayer(s.value);
            else menu().cpuChange(s.value);
            // Checking after each step keeps a later correct step from hiding a broken state in
            // between. Steps are counted from one in the message.
            expectInvariant(std::string(c.name) + ", step " + std::to_string(i + 1));
        }
        EXPECT_EQ(roles(), c.roles) << c.name;
        EXPECT_EQ(state().numBot, c.bots) << c.name;
        // The label shows the bare count behind its prefix, zero included, while the group of
        // computer settings is visible only when at least one computer plays.
        EXPECT_EQ(text(menu().cpuTxt), std::string(menus::Settings::CpuCountPrefix) + std::to_string(c.bots)) << c.name;
        EXPECT_EQ(shown(menu().cpuSett), c.bots > 0) << c.name;
    }
}

TEST_F(MenuSetup, ChoosingTheCurrentCountAgainOnlyReshowsTheSlotsInUseAndTheComputerGroup) {
    // Builds "PPCN" with character 3 in slot 2, a choice that a full reset of the roles would be
    // likely to lose.
    menu().setNumPlayer(2);
    menu().cpuChange(1);
    menu().setCharacter(2, 3);
    // Both objects are hidden by hand, so only the repeated choice of two players below can
    // explain their being visible again.
    menu().cpuSett->SetActive(false);
    menu().robotUI[1]->SetActive(false);
    frames(2);

    menu().setNumPlayer(2);
    EXPECT_EQ(roles(), "PPCN");
    EXPECT_EQ(state().numBot, 1);
    EXPECT_TRUE(shown(menu().cpuSett));
    EXPECT_TRUE(shown(menu().robotUI[1]));
    // Slot 3 is empty, so the repeated choice must not simply switch on all four pictures.
    EXPECT_FALSE(shown(menu().robotUI[3]));
    EXPECT_EQ(slot(2).typeMecha, 3);
    // The character is held twice, in the slot and in the loader's charactBot, and both have to
    // keep it.
    EXPECT_EQ(core::charManager::Instance->charactBot[2], 3);
}

// The players row shows the chosen count on its own: only that button is lit, whether the count
// came from a press of the row or from elsewhere (the saved set-up, a handler).
TEST_F(MenuSetup, ThePlayersRowLightsTheChosenCountOnly) {
    // The buttons are found by name, "Players1" to "Players4", and the lit state is read from the
    // sprite of each button's image.
    auto face = [this](int n) { return control("Players" + std::to_string(n))->gameObject().GetComponent<eng::ui::Image>()->sprite; };
    // Each count differs from the one before it, so every round has to move the light. Counts 3
    // and 1 come from a press and 4 from the handler.
    for (int chosen : {3, 1, 4}) {
        SCOPED_TRACE(chosen);
        if (chosen == 4)
            menu().setNumPlayer(4);
        else
            control("Players" + std::to_string(chosen))->onClick.invoke();
        frames(1);
        // The lit sprite is taken from the chosen button itself, so the test does not depend on
        // which picture is used for it.
        const auto lit = face(chosen);
        for (int n = 1; n <= 4; ++n)
            if (n != chosen) {
                EXPECT_NE(face(n), lit) << n;
                // The unlit buttons must also look alike. They are compared with button 1, or with
                // button 2 when 1 is the chosen one: for a choice of 3, buttons 1, 2 and 4 must
                // all match button 1.
                EXPECT_EQ(face(n), face(chosen == 1 ? 2 : 1)) << n;
            }
    }
}

TEST_F(MenuSetup, TheSlotsShowTheirRoleAndAPictureThatCarriesAPreviewMenu) {
    // One human brings one computer, so slots 0 and 1 are in use and cover both kinds of label.
    menu().setNumPlayer(1);
    frames(2);
    auto* loader = core::charManager::Instance.get();
    ASSERT_TRUE(loader);
    for (int i = 0; i < 2; ++i) {
        // The assertion stops the test before the next line dereferences an empty entry.
        ASSERT_TRUE(loader->robot_menu[i]) << "slot " << i;
        EXPECT_TRUE(loader->robot_menu[i]->gameObject().transform().IsChildOf(&menu().robotUI[i]->transform()));
    }
    // People are numbered from one, so slot 0 reads "1" after the label. The computer's label
    // carries no number.
    EXPECT_EQ(text(menu().typeTxt[0]), std::string(menus::Settings::PersonLabel) + "1");
    EXPECT_EQ(text(menu().typeTxt[1]), std::string(menus::Settings::ComputerLabel));
    // A slot that turns from a person into a computer keeps its picture and changes its label.
    menu().setNumPlayer(2);
    frames(1);
    EXPECT_EQ(text(menu().typeTxt[1]), std::string(menus::Settings::PersonLabel) + "2");
}

TEST_F(MenuSetup, TeamsAreOfferedOnlyToMoreThanTwoFightersAndTheModeButtonSplitsTheSlots) {
    // Two humans and one computer make three fighters, the smallest number for which teams are
    // offered.
    menu().setNumPlayer(2);
    menu().cpuChange(1);
    ASSERT_TRUE(shown(menu().teamSett));
    eng::ui::Button* mode = control("TeamMode");
    ASSERT_TRUE(mode);
    mode->Press();
    EXPECT_TRUE(state().teamFight);
    EXPECT_EQ(text(menu().teamTxt), std::string(menus::Settings::TeamModeText));
    // Team mode deals the slots out in turn, slot i going to team i % 2. The empty slot 3 gets its
    // team and icon as well.
    const int split[4] = {0, 1, 0, 1};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(slot(i).team, split[i]) << "slot " << i;
        ASSERT_TRUE(menu().teamIcon[i]);
        EXPECT_TRUE(menu().teamIcon[i]->gameObject().activeSelf());
        // The icon's colour is converted to Color32 first, so that it can be compared with the
        // entry in teamCol.
        EXPECT_EQ(eng::Color32::From(menu().teamIcon[i]->color), menu().teamCol[split[i]]) << "slot " << i;
    }

    // Back to two fighters: the team controls go, and so does team mode with its split.
    menu().cpuChange(-1);
    EXPECT_FALSE(shown(menu().teamSett));
    EXPECT_FALSE(state().teamFight);
    EXPECT_EQ(text(menu().teamTxt), std::string(menus::Settings::FreeForAllText));
    for (int i = 0; i < 4; ++i) {
        // Outside team mode every slot has its own index as team, so no two slots share one.
        EXPECT_EQ(slot(i).team, i);
        EXPECT_FALSE(menu().teamIcon[i]->gameObject().activeSelf());
    }
    menu().cpuChange(1);
    EXPECT_TRUE(shown(menu().teamSett));
}

TEST_F(MenuSetup, ASlotsTeamCyclesThroughTheTeamColoursAndAllSlotsMayShareOne) {
    menu().setNumPlayer(4);
    // The sequences below hold only for a list of exactly four colours, where the step after team
    // 3 returns to 0.
    ASSERT_EQ(menu().teamCol.size(), 4u);
    std::vector<int> seen;
    // Slot 0 starts in team 0, so five steps give 1, 2, 3, 0 and 1, which goes once past the end
    // of the list.
    for (int i = 0; i < 5; ++i) {
        menu().setCharacterTeam1();
        seen.push_back(slot(0).team);
    }
    EXPECT_EQ(seen, (std::vector<int>{1, 2, 3, 0, 1}));
    EXPECT_EQ(eng::Color32::From(menu().teamIcon[0]->color), menu().teamCol[1]);

    // Nothing stops every fighter from joining one team.
    for (int i = 0; i < 3; ++i) menu().setCharacterTeam3();  // 2, 3, 0, 1
    for (int i = 0; i < 2; ++i) menu().setCharacterTeam4();  // 3, 0, 1
    // Slot 2 took three steps from 2 and slot 3 two steps from 3, both ending at 1. Slot 1 was
    // never changed and still has its starting team 1, so all four meet there.
    for (int i = 0; i < 4; ++i) EXPECT_EQ(slot(i).team, 1) << "slot " << i;
}

TEST_F(MenuSetup, ArrowStepsWrapAroundTheirLists) {
    menu().setNumPlayer(1);
    const int characters = MenuManager::characterCount();
    // The last case below asks for character 2, which must be a valid index.
    ASSERT_GT(characters, 2);
    struct CharacterCase {
        int asked, stored;
    };
    // An index past the end always gives the first character, however far past it lies, so this is
    // not a modulo. With 5 characters, 5 and 8 both give 0, -1 gives 4, and 2 stays 2.
    for (CharacterCase c : {CharacterCase{characters, 0}, {-1, characters - 1}, {characters + 3, 0}, {2, 2}}) {
        menu().setCharacter1(c.asked);
        EXPECT_EQ(slot(0).typeMecha, c.stored) << "asked for character " << c.asked;
    }

    // Colour: one step back from the first set gives the last, and the flat picture takes it.
    state().ColorPlayer1 = 0;
    menu().setColorPlayer1(-1);
    const int last = static_cast<int>(menu().rb_col.size()) - 1;
    EXPECT_EQ(state().ColorPlayer1, last);
    const core::ROBOT_COLOR& set = menu().rb_col[static_cast<size_t>(last)];
    // Eight images share seven colours: pied is used for images 3 and 4. The order has to match
    // that of robot1.
    const eng::Color expected[8] = {set.Tete, set.corps, set.bassin, set.pied, set.pied, set.epaule, set.bras, set.Visor};
    for (int i = 0; i < 8; ++i) EXPECT_EQ(menu().robot1[i]->color, expected[i]) << "image " << i;
    menu().setColorPlayer1(1);
    EXPECT_EQ(state().ColorPlayer1, 0);

    // Map: past the last name comes the random choice; a stored value out of range shows the last.
    const int names = static_cast<int>(menu().listMap->mapNames.size());
    // Starting on the last name, one step forward reaches the size of the list and comes back to
    // index 0.
    state().map = names - 1;
    menu().mapChange(1);
    EXPECT_EQ(state().map, 0);
    EXPECT_EQ(text(menu().mapTxt), menu().listMap->mapNames[0]);
    // Here the value is limited rather than wrapped. showMapName also writes the corrected index
    // back to the state, so with 4 names a stored 9 becomes 3.
    state().map = names + 5;
    menu().showMapName();
    EXPECT_EQ(state().map, names - 1);
    EXPECT_EQ(text(menu().mapTxt), menu().listMap->mapNames.back());

    // Difficulty: 0, 1, 2, then 0 again.
    state().difficultySetting = 1;
    menu().setDifficultyCPU();
    EXPECT_EQ(state().difficultySetting, 2);
    EXPECT_EQ(text(menu().cpuSettingTxt), std::string(menus::Settings::DifficultyNames[2]));
    menu().setDifficultyCPU();
    EXPECT_EQ(state().difficultySetting, 0);
    EXPECT_EQ(text(menu().cpuSettingTxt), std::string(menus::Settings::DifficultyNames[0]));
}

TEST_F(MenuSetup, EmptyListsGiveTheFirstIndexAndNeverMinusOne) {
    menu().setNumPlayer(1);
    // Each handler below wraps over one of these lists. With a size of zero, "last index" would
    // come out as -1 and later be used as a subscript, so 0 is the required result.
    menu().rb_col.clear();
    menu().teamCol.clear();
    menu().listMap = std::make_shared<menus::mapName>();
    core::charManager::Instance->gameObjAdresse.clear();

    menu().setColorPlayer1(-1);
    EXPECT_EQ(state().ColorPlayer1, 0);
    menu().setCharacterTeam1();
    EXPECT_EQ(slot(0).team, 0);
    menu().mapChange(-1);
    EXPECT_EQ(state().map, 0);
    menu().setCharacter1(-1);
    EXPECT_EQ(slot(0).typeMecha, 0);
}

TEST_F(MenuSetup, TheColourArrowsColourTheSlotsPictureAndItsFighter) {
    menu().setNumPlayer(1);
    frames(2);
    eng::ui::Button* right = nullptr;
    // Searching only the children of slot 1's picture makes sure that the arrow found belongs to
    // that slot.
    for (eng::Transform* t : menu().robotUI[1]->transform().children())
        if (t->gameObject().name() == "ColorRight") right = t->gameObject().GetComponent<eng::ui::Button>();
    ASSERT_TRUE(right);
    // Brings ColorPlayer2 in line with the slot before the press. Slots count from 0 and the
    // ColorPlayer fields from 1, so slot 1 pairs with ColorPlayer2.
    menu().matchFlatPicturesToSlots();
    const int before = slot(1).color;
    EXPECT_EQ(state().ColorPlayer2, before);
    right->Press();
    // The expected value goes through wrapIndex, so the test also holds when the slot already has
    // the last colour set.
    const int after = MenuManager::wrapIndex(before + 1, static_cast<int>(menu().rb_col.size()));
    EXPECT_EQ(state().ColorPlayer2, after);
    EXPECT_EQ(slot(1).color, after);
}

TEST_F(MenuSetup, HandednessIsOfferedToOnePlayerAndMovesThePadPreview) {
    menu().setNumPlayer(1);
    EXPECT_TRUE(shown(menu().rightyLeftyBtn));
    // The two toggles below are judged from a right-handed start, so any other start ends the test
    // here.
    ASSERT_FALSE(state().leftyRighty);
    // A lambda, so that the position is read afresh after each toggle.
    auto anchored = [this] { return eng::ui::RectTransform::Of(menu().joystickUI.get())->anchoredPosition(); };
    EXPECT_EQ(anchored(), MenuManager::RightHandedJoystick);

    menu().setLeftyRighty();
    EXPECT_TRUE(state().leftyRighty);
    EXPECT_TRUE(state().leftRightModified);
    // The left-handed layout mirrors x and keeps y. The second toggle has to restore the positive
    // x.
    EXPECT_EQ(anchored(), (eng::Vec2{-32.239f, -5.669f}));
    EXPECT_EQ(text(menu().rightLeftyTxt), std::string(menus::Settings::LeftHandedText));
    menu().setLeftyRighty();
    EXPECT_EQ(anchored(), (eng::Vec2{32.239f, -5.669f}));
    EXPECT_EQ(text(menu().rightLeftyTxt), std::string(menus::Settings::RightHandedText));

    menu().setNumPlayer(2);
    EXPECT_FALSE(shown(menu().rightyLeftyBtn));
}

}  // namespace

// The set-up can change behind the page (a match started from the command line, a replay, the
// pause's Home): opening the page shows the counts and the map it now holds.
TEST_F(MenuSetup, OpeningThePageShowsTheLabelsOfTheCurrentSetUp) {
    // The path only names the case in failure messages. All cases run the same steps with
    // different counts and maps, zero computers among them.
    struct Case {
        const char* path;
        int bots;
        int map;
    };
    const Case cases[] = {{"from the menu", 1, 0}, {"after a match from the command line", 3, 1}, {"after Home", 2, 2},
                          {"after a replay", 0, 1}};
    ASSERT_TRUE(menu().listMap);
    for (const Case& c : cases) {
        menu().setSelectionPage(false);
        menu().setMainPage(true);
        // Both labels are emptied while the page is closed, so the expected text can only have
        // been written after this point and not be left over from the previous case.
        menu().cpuTxt->text.clear();
        menu().mapTxt->text.clear();
        // The values go straight into the state, past the handlers that would refresh the labels,
        // so opening the page has to do it.
        state().numBot = c.bots;
        state().map = c.map;
        menu().setMainPage(false);
        menu().setSelectionPage(true);
        EXPECT_EQ(text(menu().cpuTxt), std::string(menus::Settings::CpuCountPrefix) + std::to_string(c.bots)) << c.path;
        EXPECT_EQ(text(menu().mapTxt), menu().listMap->mapNames[static_cast<size_t>(c.map)]) << c.path;
    }
}
