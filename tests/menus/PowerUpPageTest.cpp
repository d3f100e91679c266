// The power-up page's flags: loading the power-up file (missing, short, long, unreadable), the
// all-on/off control, and the buttons the reward track reveals; on the menu, a flip seen at once
// but written only by BACK, and the file lengthened as soon as the menu opens.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "content/SceneIndex.h"
#include "core/PowerUpFile.h"
#include "core/RewardTrack.h"
#include "core/SaveManager.h"
#include "core/WeaponId.h"
#include "engine/object/GameObject.h"
#include "engine/platform/Files.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiInstall.h"
#include "menus/ParamManager.h"
#include "support/CoreFixture.h"
#include "support/MenuFixture.h"

namespace {

using core::PowerUpFile;
using core::RewardType;
using menus::ParamManager;
using Flags = std::vector<bool>;

// Fewer buttons than the seven flags some tests load, so kinds past the last button can be told
// apart from those that have one.
constexpr int kButtons = 5;
constexpr float kFrame = 1.f / 30.f;

// Reads the file again on each call instead of the run's own list, so a test can compare what was
// written with what is in memory. It returns nothing when the read yields no data.
std::optional<Flags> fileFlags() {
    auto data = PowerUpFile::read();
    if (!data) return std::nullopt;
    return data->values;
}

// A page of five buttons, each with its state label, on a fresh engine over the test's folder.
class PowerUpFlags : public CoreTest {
protected:
    // The base set-up runs first because the install dereferences the engine.
    void SetUp() override {
        CoreTest::SetUp();
        eng::ui::install(*engine);
    }

    // Wires the page before any frame runs, so callers can still write a file or hide buttons and
    // then start it with their first frame. PUbtn and PUTxt are parallel lists: entry k of both
    // belongs to kind k, and the same index picks its flag.
    ParamManager* build(const Flags& defaults = {true, false, true, false, true}) {
        eng::GameObject* go = eng::GameObject::Create("Page", nullptr, true);
        auto* pm = go->AddComponent<ParamManager>();
        pm->defaultPowerUp = defaults;
        for (int k = 0; k < kButtons; ++k) {
            eng::GameObject* b = eng::GameObject::Create("Button" + std::to_string(k), &go->transform(), true);
            pm->PUbtn.emplace_back(b->AddComponent<eng::ui::Image>());
            eng::GameObject* t = eng::GameObject::Create("State", &b->transform(), true);
            pm->PUTxt.emplace_back(t->AddComponent<eng::ui::Text>());
        }
        // The all-on/off control hangs beside the buttons but stays out of PUbtn, so loops over
        // the buttons do not count it as a kind.
        eng::GameObject* all = eng::GameObject::Create("All", &go->transform(), true);
        pm->allbtnImage = all->AddComponent<eng::ui::Image>();
        eng::GameObject* allText = eng::GameObject::Create("Text", &all->transform(), true);
        pm->allbtnxt = allText->AddComponent<eng::ui::Text>();
        return pm;
    }
    void frames(int n) { engine->runFrames(n, kFrame); }
    // ASSERT_TRUE returns from this helper alone: a failed write is recorded as a failure, but the
    // calling test goes on.
    void writeFile(const std::string& text) { ASSERT_TRUE(eng::Files::write(PowerUpFile::FilePath(), text)); }
    // Entry 0 of colState and stateTexts means on and entry 1 means off, hence the
    // reversed-looking choice. The index must lie below kButtons.
    static void expectShown(const ParamManager& pm, int k, bool on) {
        const size_t i = static_cast<size_t>(k);
        EXPECT_EQ(pm.PUbtn[i]->color, pm.colState[on ? 0 : 1]) << "button " << k;
        EXPECT_EQ(pm.PUTxt[i]->text, pm.stateTexts[on ? 0 : 1]) << "label " << k;
    }
};

TEST_F(PowerUpFlags, TheFileIsReadAtStartLengthenedWhenShortAndLeftAloneOtherwise) {
    const Flags defaults{true, false, true, false, true};
    struct Case {
        const char* name;
        std::optional<std::string> file;  // nothing: no file
        Flags loaded;
        // Where this equals the file's starting text the bytes are compared; where it differs,
        // only the flags read back are, so the writer's spacing does not matter.
        std::optional<std::string> fileAfterStart;  // nothing: no file
        // The longer of the file and the defaults: three values grow to five, while seven stay
        // seven.
        size_t savedCount;
    };
    const std::string seven = R"({"values":[false,true,false,true,false,true,true]})";
    const std::string unreadable = "{values: not json";
    // The three-value case shows what fills the gap: kind 4 is on in the defaults but loads as
    // off, so a short file is padded with off and not with the defaults. The defaults apply only
    // when there is no file or it cannot be read.
    const Case cases[] = {
        {"no file", std::nullopt, defaults, std::nullopt, 5},
        {"three values", R"({"values":[true,true,true]})", {true, true, true, false, false},
         R"({"values":[true,true,true,false,false]})", 5},
        {"seven values", seven, {false, true, false, true, false, true, true}, seven, 7},
        {"unreadable", unreadable, defaults, unreadable, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The UI is installed again after every restart, as SetUp does for the first run.
        restart();
        eng::ui::install(*engine);
        // The error-code form of remove does not throw when there is no file, as in the first
        // case. Later cases need the removal because each one ends by saving.
        std::error_code ec;
        std::filesystem::remove(PowerUpFile::FilePath(), ec);
        if (c.file) writeFile(*c.file);
        // The file must be in place by now, since the first frame after this is what loads it.
        ParamManager* pm = build(defaults);
        frames(1);
        EXPECT_EQ(ParamManager::powerUp(), c.loaded);
        // Equal values alone would also pass for a copy. The same address proves that a flip on
        // the page reaches the list the run reads.
        EXPECT_EQ(&ParamManager::powerUp(), &PowerUpFile::enabledPowerUps()) << "the run's own list";
        const auto text = eng::Files::readText(PowerUpFile::FilePath());
        // Stopping here on a mismatch also guards the next line: once text has a value,
        // fileAfterStart has one too and can be dereferenced.
        ASSERT_EQ(text.has_value(), c.fileAfterStart.has_value());
        if (text && c.file && *c.file == *c.fileAfterStart) {
            EXPECT_EQ(*text, *c.file) << "left as it was";
        } else if (text) {
            EXPECT_EQ(fileFlags(), c.loaded) << "rewritten before the page shows";
        }
        for (int k = 0; k < kButtons; ++k) expectShown(*pm, k, c.loaded[static_cast<size_t>(k)]);

        // An explicit save writes in every case, including the two where the start left a missing
        // or unreadable file alone. The unreadable text is then replaced by the five defaults.
        ASSERT_TRUE(pm->savePowerUps());
        const auto saved = fileFlags();
        ASSERT_TRUE(saved);
        EXPECT_EQ(saved->size(), c.savedCount);
        EXPECT_EQ(*saved, c.loaded);
    }
}

TEST_F(PowerUpFlags, AFlipIsSeenAtOnceAndWrittenOnlyBySave) {
    ParamManager* pm = build();
    frames(1);
    // Starting without a file must not create one, or the later check that flips write nothing
    // would prove nothing.
    ASSERT_FALSE(eng::Files::exists(PowerUpFile::FilePath()));
    // Kind 1 is off and kind 0 on in the defaults, so the two calls cover both directions of the
    // flip.
    pm->switchPowerUp(1);
    EXPECT_TRUE(PowerUpFile::enabledPowerUps()[1]);
    expectShown(*pm, 1, true);
    pm->switchPowerUp(0);
    EXPECT_FALSE(PowerUpFile::enabledPowerUps()[0]);
    // Index 8 lies past both the five buttons and the five flags.
    pm->switchPowerUp(kButtons + 3);  // no such kind: nothing changes
    EXPECT_EQ(PowerUpFile::enabledPowerUps(), (Flags{false, true, true, false, true}));
    EXPECT_FALSE(eng::Files::exists(PowerUpFile::FilePath()));
    ASSERT_TRUE(pm->savePowerUps());
    EXPECT_EQ(fileFlags(), (Flags{false, true, true, false, true}));
}

// The first press switches every shown button's kind on and every hidden one's off, the second
// all off; kinds past the last button keep their flags.
TEST_F(PowerUpFlags, AllOnOffNeverEnablesAHiddenButtonAndLeavesKindsPastTheButtons) {
    // Kind 3 starts on and is about to be hidden, so the press has to switch it off and not merely
    // skip it. Kinds 5 and 6 have no button and hold one flag of each value, so a change either
    // way would show.
    writeFile(R"({"values":[false,false,false,true,false,true,false]})");
    ParamManager* pm = build();
    frames(1);
    pm->PUbtn[3]->gameObject().SetActive(false);
    pm->PUbtn[4]->gameObject().SetActive(false);

    // Kinds 0 to 2 go on, 3 goes off, 4 stays off, and 5 and 6 keep true and false.
    pm->AllOnPowerps();
    EXPECT_EQ(ParamManager::powerUp(), (Flags{true, true, true, false, false, true, false}));
    // The colour and text indices run opposite ways: colState[1] goes with allTexts[0] after
    // switching on, and colState[0] with allTexts[1] after switching off. AllOn is false after the
    // first and true after the second, so it tells which way the next press goes, not that every
    // kind is on.
    EXPECT_EQ(pm->allbtnImage->color, pm->colState[1]);
    EXPECT_EQ(pm->allbtnxt->text, pm->allTexts[0]);
    EXPECT_FALSE(pm->AllOn);
    for (int k = 0; k < kButtons; ++k) expectShown(*pm, k, k < 3);

    pm->AllOnPowerps();
    EXPECT_EQ(ParamManager::powerUp(), (Flags{false, false, false, false, false, true, false}));
    EXPECT_EQ(pm->allbtnImage->color, pm->colState[0]);
    EXPECT_EQ(pm->allbtnxt->text, pm->allTexts[1]);
    EXPECT_TRUE(pm->AllOn);
}

// 0.9 s after the start the weapon rewards reached show their buttons; the walk ends at the
// first reward not reached; other reward types and amounts outside the buttons show nothing.
TEST_F(PowerUpFlags, TheRewardsReachedRevealTheirWeaponsButtonsAfterAMoment) {
    // The save manager gets a frame of its own before its track is replaced and the page is built,
    // so the page finds it ready.
    auto* save = eng::GameObject::Create("SaveManager")->AddComponent<core::SaveManager>();
    frames(1);
    // Amount and weapon carry the same number, so each entry names one button whichever of the two
    // is read.
    auto reward = [](int xp, RewardType type, int amount) {
        core::RewardDefinition r;
        r.rewardId = "r" + std::to_string(xp);
        r.requiredXp = xp;
        r.rewardType = type;
        r.amount = amount;
        r.weapon = amount;
        return r;
    };
    // With 25 XP only the first entry shows a button. Those at 12 and 14 name buttons 3 and 1 but
    // have other types, those at 20 and 22 give -1 and 5, outside the buttons 0 to 4, and those at
    // 30 and 31 are not reached, so buttons 4 and 0 stay hidden.
    save->rewardTrack.rewards = {reward(10, RewardType::Weapon, 2), reward(12, RewardType::Character, 3),
                                 reward(14, RewardType::Coins, 1), reward(20, RewardType::WeaponVariant, -1),
                                 reward(22, RewardType::Weapon, kButtons), reward(30, RewardType::Weapon, 4),
                                 reward(31, RewardType::Weapon, 0)};
    save->debugXp = 25.f;
    ParamManager* pm = build();
    // Hidden before the first frame, so any button seen later was shown by the page itself.
    for (auto& b : pm->PUbtn) b->gameObject().SetActive(false);
    frames(1);
    // The clock has already moved past the frame in which the page started, so one frame is taken
    // off. A loop below can overshoot by up to a frame: the first ends by about 0.883 s, still
    // before 0.9, and the second after 0.95.
    const double started = engine->clock().now() - kFrame;
    auto shown = [&] {
        std::vector<bool> out;
        for (auto& b : pm->PUbtn) out.push_back(b->gameObject().activeSelf());
        return out;
    };
    while (engine->clock().now() < started + 0.85) frames(1);
    // Parentheses choose the count-and-value constructor, giving five false entries; braces would
    // mean a list of elements.
    EXPECT_EQ(shown(), (Flags(kButtons, false)));
    while (engine->clock().now() < started + 0.95) frames(1);
    EXPECT_EQ(shown(), (Flags{false, false, true, false, false}));
}

// ---- On the menu -------------------------------------------------------------------------------

class PowerUpPage : public MenuTest {
protected:
    ParamManager& page() { return *engine->findObjectOfType<ParamManager>(true); }
    // Goes from the main menu through the options, with a frame after each press. BACK returns to
    // the options, so a reopening needs only parambtn.
    void openPage() {
        control("optionbtn")->Press();
        frames(1);
        control("parambtn")->Press();
        frames(1);
    }
};

TEST_F(PowerUpPage, AFlipChangesTheRunsFlagsAtOnceAndBackWritesThem) {
    frames(30);
    openPage();
    ASSERT_TRUE(menu().paramPage->activeInHierarchy());
    const auto fresh = PowerUpFile::freshInstallValues(core::WeaponIdCount);
    ASSERT_EQ(PowerUpFile::enabledPowerUps(), fresh);
    // The press below must be a switch-off, so kind 0 has to start on.
    ASSERT_TRUE(fresh[0]);
    control("powerUp0")->Press();
    frames(1);
    EXPECT_FALSE(PowerUpFile::enabledPowerUps()[0]);
    EXPECT_FALSE(eng::Files::exists(PowerUpFile::FilePath())) << "nothing written before BACK";
    control("returnParamBtn")->Press();
    frames(1);
    EXPECT_FALSE(menu().paramPage->activeInHierarchy());
    auto saved = fileFlags();
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->size(), static_cast<size_t>(core::WeaponIdCount));
    EXPECT_FALSE((*saved)[0]);
    // Comparing all the other flags shows that BACK saved the single flip and nothing else.
    EXPECT_EQ(std::vector<bool>(saved->begin() + 1, saved->end()), std::vector<bool>(fresh.begin() + 1, fresh.end()));
}

// The page loads with the menu, not when it is first opened: a short file is lengthened at once.
TEST_F(PowerUpPage, AShortFileIsLengthenedAsSoonAsTheMenuOpens) {
    ASSERT_TRUE(eng::Files::write(PowerUpFile::FilePath(), R"({"values":[true,false,true]})"));
    // The scene is loaded again because the fixture's menu was already open when the file was
    // written.
    engine->scenes().LoadScene(content::kMenuScene);
    frames(2);
    // The page is still closed here, so the longer file can only come from loading the menu.
    ASSERT_FALSE(menu().paramPage->activeInHierarchy());
    const auto saved = fileFlags();
    ASSERT_TRUE(saved);
    ASSERT_EQ(saved->size(), static_cast<size_t>(core::WeaponIdCount));
    EXPECT_TRUE((*saved)[0]);
    EXPECT_FALSE((*saved)[1]);
    EXPECT_TRUE((*saved)[2]);
    EXPECT_FALSE((*saved)[3]) << "a missing kind counts as off";
}

// Keys and pads move through the packed grid of shown buttons by rows and columns, from the
// all-on/off control down to BACK.
TEST_F(PowerUpPage, TheArrowsMoveThroughTheShownButtonsByRowsAndColumns) {
    frames(30);
    openPage();
    eng::ui::Selectable* back = control("returnParamBtn");
    eng::ui::Selectable* all = control("allPowerUps");
    ASSERT_TRUE(back && all);
    // A fresh install shows six kinds: one full row.
    std::vector<eng::ui::Selectable*> shown;
    // Collected in kind order, which is also the packing order, so neighbours in this list are
    // neighbours in the grid.
    for (int k = 0; k < core::WeaponIdCount; ++k) {
        eng::ui::Button* b = control("powerUp" + std::to_string(k));
        if (b && b->gameObject().activeInHierarchy()) shown.push_back(b);
    }
    ASSERT_EQ(shown.size(), 6u);
    EXPECT_EQ(all->FindSelectableOnDown(), shown[0]);
    // With a single row, up from any button leads to the all-on/off control and down to BACK. The
    // row's ends have no neighbour and do not wrap round.
    for (size_t i = 0; i < shown.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(shown[i]->FindSelectableOnUp(), all);
        EXPECT_EQ(shown[i]->FindSelectableOnDown(), back);
        EXPECT_EQ(shown[i]->FindSelectableOnLeft(), i > 0 ? shown[i - 1] : nullptr);
        EXPECT_EQ(shown[i]->FindSelectableOnRight(), i + 1 < shown.size() ? shown[i + 1] : nullptr);
    }
    // BACK leads up to the first button of the last row: here the only row, after the next opening
    // the second one, which starts with the gun.
    EXPECT_EQ(back->FindSelectableOnUp(), shown[0]);

    // Three more kinds revealed: the next opening packs nine, in two rows.
    control("returnParamBtn")->Press();
    frames(1);
    // The buttons are revealed while the page is closed, because the packing is done on opening.
    for (core::WeaponId k : {core::WeaponId::clamp, core::WeaponId::drill, core::WeaponId::glasses})
        page().PUbtn[static_cast<size_t>(k)]->gameObject().SetActive(true);
    control("parambtn")->Press();
    frames(1);
    // The names carry the kind's number, not its place: bomb is kind 14 but sits eighth, in column
    // 1 of the second row, right under clamp. Column 5 has nothing beneath it, so down goes to
    // that row's last button.
    auto* clamp = control("powerUp1");
    auto* sword = control("powerUp2");
    auto* gun = control("powerUp6");
    auto* bomb = control("powerUp14");
    auto* hammer = control("powerUp15");
    // Kind order: missile clamp sword drill metalBall glasses | gun bomb hammer.
    EXPECT_EQ(clamp->FindSelectableOnDown(), bomb);
    EXPECT_EQ(bomb->FindSelectableOnUp(), clamp);
    EXPECT_EQ(sword->FindSelectableOnDown(), hammer);
    EXPECT_EQ(control("powerUp5")->FindSelectableOnDown(), hammer) << "under the short row's end: its last button";
    // The gun opens the second row, and left does not run back to the end of the first.
    EXPECT_EQ(gun->FindSelectableOnLeft(), nullptr);
    EXPECT_EQ(hammer->FindSelectableOnDown(), back);
    EXPECT_EQ(back->FindSelectableOnUp(), gun);

    // Every kind shown: the view follows the focus down to the last row and back up.
    control("returnParamBtn")->Press();
    frames(1);
    for (auto& b : page().PUbtn) b->gameObject().SetActive(true);
    control("parambtn")->Press();
    frames(1);
    auto* view = engine->findObject("Grid")->GetComponent<eng::ui::ScrollRect>();
    ASSERT_TRUE(view);
    EXPECT_NEAR(view->verticalNormalizedPosition(), 1.f, 1e-3f) << "opens at the top";
    eng::ui::EventSystem& events = *eng::ui::EventSystem::current();
    // The selection is set directly, so the view must follow the focus however it moved. A
    // position of 1 is the top of the grid and 0 the bottom.
    events.SetSelectedGameObject(engine->findObject("powerUp" + std::to_string(core::WeaponIdCount - 1)));
    frames(1);
    EXPECT_NEAR(view->verticalNormalizedPosition(), 0.f, 1e-3f) << "the last row in view";
    events.SetSelectedGameObject(engine->findObject("powerUp0"));
    frames(1);
    EXPECT_NEAR(view->verticalNormalizedPosition(), 1.f, 1e-3f) << "the first row in view";
}

}  // namespace
