// The character chooser of the selection page: the level and the unlock hints, which cards are
// locked, what a tap on a card does, and how the window comes in from its slot's side.
#include <gtest/gtest.h>

#include <cmath>
#include <iterator>
#include <string>
#include <vector>

#include "content/SceneIndex.h"
#include "core/SaveManager.h"
#include "engine/audio/AudioSource.h"
#include "engine/object/GameObject.h"
#include "engine/object/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "menus/ItemExp_UI.h"
#include "menus/MenuSettings.h"
#include "menus/RewardCard.h"
#include "menus/charPanel.h"
#include "support/MenuFixture.h"

namespace {

using core::RewardDefinition;
using core::RewardType;
using core::WeaponVariantType;
using eng::ui::RectTransform;
using menus::charPanel;
using menus::ItemExp_UI;

// Expected both as the background of an unlocked card and as the glow of a first card of the
// normal variant.
constexpr eng::Color kOrange{1.f, 0.6f, 0.f, 1.f};

// Compares channel by channel, alpha included, so two colours that differ only in transparency do
// not match.
bool near(eng::Color a, eng::Color b) {
    return std::fabs(a.r - b.r) < 1e-4f && std::fabs(a.g - b.g) < 1e-4f && std::fabs(a.b - b.b) < 1e-4f &&
           std::fabs(a.a - b.a) < 1e-4f;
}

// The amount is the fighter's number, the one a slot's typeMecha takes when the card is chosen.
// The id doubles as the display name.
RewardDefinition fighter(const std::string& id, int amount, int xp, WeaponVariantType variant = WeaponVariantType::normal) {
    RewardDefinition r;
    r.rewardId = id;
    r.displayName = id;
    r.requiredXp = xp;
    r.rewardType = RewardType::Character;
    r.variantType = variant;
    r.amount = amount;
    return r;
}

// Tests set the save, reload the menu scene and then act on its chooser panel. The lookups search
// again on each call, so they follow the panel of the scene now loaded.
class CharacterChooser : public MenuTest {
protected:
    core::SaveManager& save() { return *core::SaveManager::Instance; }

    // Back to the menu with this experience and these owned fighters in the save, the cards built.
    void reloadMenu(float xp, std::vector<std::string> owned = {"char_mechas"}) {
        // The order matters: the data is changed and written out before the scene loads, so the
        // new menu is built from this progress whether it looks at the live data or the file.
        save().Data.progression.xp = xp;
        save().Data.unlocks.ownedCharacterIds = std::move(owned);
        ASSERT_TRUE(save().SaveGame());
        engine->scenes().LoadScene(content::kMenuScene);
        frames(1);
        // Cards are built over several frames, so a second of running lets the whole list finish
        // before a test indexes it.
        engine->runSeconds(1.f, kFrame);
        ASSERT_TRUE(panel().rowsBuilt());
    }

    charPanel& panel() {
        charPanel* p = engine->findObjectOfType<charPanel>(true);
        EXPECT_TRUE(p);
        return *p;
    }

    // The card of the scene's list entry with this id (the first one of a shared id).
    ItemExp_UI* card(const std::string& id) {
        const auto& list = panel().characterList.rewards;
        for (size_t i = 0; i < list.size(); ++i)
            if (list[i].rewardId == id) return panel().cards()[i].get();
        return nullptr;
    }
    ItemExp_UI* cardOfType(int amount) {
        const auto& list = panel().characterList.rewards;
        // The entry with the never-chosen id is passed over, so its number cannot be mistaken for
        // that of a real fighter.
        for (size_t i = 0; i < list.size(); ++i)
            if (list[i].amount == amount && list[i].rewardId != menus::Settings::NeverChosenCharacterId)
                return panel().cards()[i].get();
        return nullptr;
    }
    // Null for a missing card as well as for a card without a button, so one assertion on the
    // result covers both.
    static eng::ui::Button* buttonOf(ItemExp_UI* c) { return c ? c->gameObject().GetComponent<eng::ui::Button>() : nullptr; }

    // A second panel in the menu scene with a list of its own, over the scene's card template.
    charPanel& panelWith(std::vector<RewardDefinition> list) {
        charPanel& scene = panel();
        // The cards get a parent of their own, which keeps them apart from those the scene's panel
        // has built.
        eng::GameObject* content = eng::GameObject::Create("TestCards", &scene.contentGO->transform(), true);
        eng::GameObject* go = eng::GameObject::Create("TestPanel", &scene.gameObject().transform(), true);
        auto* p = go->AddComponent<charPanel>();
        // The fields are filled in after the component is added but before any frame runs.
        // Building starts with the first frame, so a list set later than that would come too late.
        p->contentGO = content;
        p->prefabItem = scene.prefabItem;
        p->fighterAddresses = scene.fighterAddresses;
        p->characterList.rewards = std::move(list);
        engine->runSeconds(1.f, kFrame);
        EXPECT_TRUE(p->rowsBuilt());
        return *p;
    }

    RectTransform* window() { return RectTransform::Of(panel().window.get()); }
};

TEST(ChooserLevels, LevelIsTheWholeTenthOfTheExperienceAndHintsDivideTheRequirement) {
    // Levels round down: 59 / 10 = 5.9 gives level 5, and 9.99 is still level 0, while exactly 10
    // reaches level 1. The requirement is cut the same way, 125 / 10 = 12.5 giving 12.
    EXPECT_EQ(charPanel::levelOf(59.f), 5);
    EXPECT_EQ(charPanel::levelOf(9.99f), 0);
    EXPECT_EQ(charPanel::levelOf(10.f), 1);
    EXPECT_EQ(charPanel::levelOf(0.f), 0);
    EXPECT_EQ(charPanel::unlockLevelOf(125), 12);
    EXPECT_EQ(charPanel::unlockLevelOf(70), 7);
}

TEST(ChooserLevels, ACardIsLockedBelowItsExperienceUnlessItsFighterIsOwned) {
    struct Case {
        float xp;
        bool owned;
        bool locked;
    };
    // The requirement is 70 and is inclusive: 69 locks the card, 70 opens it. Ownership overrides
    // any shortfall, even at 0 experience.
    const Case cases[] = {
        {69.f, false, true}, {69.f, true, false}, {70.f, false, false},
        {70.f, true, false}, {71.f, false, false}, {0.f, true, false},
    };
    const RewardDefinition shark = fighter("char_shark", 6, 70);
    for (const Case& c : cases) {
        // The trace is a single number, with 1000 added for an owned fighter: 1069 means 69
        // experience and owned.
        SCOPED_TRACE(c.xp + (c.owned ? 1000.f : 0.f));
        const std::vector<std::string> owned = c.owned ? std::vector<std::string>{"char_mechas", "char_shark"}
                                                       : std::vector<std::string>{"char_mechas"};
        EXPECT_EQ(charPanel::isLocked(shark, c.xp, owned), c.locked);
    }
}

TEST_F(CharacterChooser, TheWindowShowsTheLevelAndALockedCardsTapHintsItsUnlockLevel) {
    reloadMenu(59.f);
    panel().OpenWindow(0);
    EXPECT_EQ(panel().lv->text, "LEVEL 5");
    EXPECT_EQ(panel().title->text, "CHOOSE YOUR FIGHTER");
    EXPECT_TRUE(near(panel().title->color, {0.f, 1.f, 1.f, 1.f}));

    // The robot fighter (240 XP) is locked; its requirement is read when hinted.
    ItemExp_UI* robot = card("char_robot");
    ASSERT_TRUE(robot);
    auto& list = panel().characterList.rewards;
    // Changed after the cards were built. The hint below must therefore come from the list at the
    // moment of the tap: 125 gives level 12, where the scene's 240 would have given 24. With 59
    // experience the fighter stays locked either way.
    for (auto& r : list)
        if (r.rewardId == "char_robot") r.requiredXp = 125;
    ASSERT_TRUE(buttonOf(robot));
    buttonOf(robot)->Press();
    EXPECT_EQ(panel().title->text, "UNLOCK ROBOT AT LEVEL 12");
    EXPECT_TRUE(near(panel().title->color, {1.f, 0.5f, 0.f, 1.f}));
    EXPECT_TRUE(panel().panelShown()) << "a hint leaves the window open";

    // Opened again, the title is the chooser's again.
    panel().OpenWindow(1);
    // The hint replaced the shared title text, so each opening has to set it afresh or the last
    // hint would still be showing.
    EXPECT_EQ(panel().title->text, "CHOOSE YOUR FIGHTER");
}

TEST_F(CharacterChooser, LockedCardsAreGreyAnOwnedOneIsInColourAndMoreSoonTakesNoClick) {
    // 50 XP, and the humanoid robot (130 XP) owned all the same.
    reloadMenu(50.f, {"char_mechas", "char_humanoid"});
    ItemExp_UI* humanoid = card("char_humanoid");
    ItemExp_UI* robot = card("char_robot");
    ItemExp_UI* soon = card(std::string(menus::Settings::NeverChosenCharacterId));
    ItemExp_UI* kaiju = cardOfType(1);
    ASSERT_TRUE(humanoid && robot && soon && kaiju);

    // One card open through ownership despite too little experience, beside an ordinary unlocked
    // one: both must look the same.
    for (ItemExp_UI* c : {humanoid, kaiju}) {
        SCOPED_TRACE(c->rewardName->text);
        EXPECT_TRUE(near(c->backgroundImage->color, kOrange));
        EXPECT_TRUE(near(c->iconImage->color, eng::Color::white()));
        EXPECT_FALSE(near(c->contour->color, charPanel::LockedGrey));
        ASSERT_TRUE(buttonOf(c));
        // The contour is the button's target graphic and must also accept raycasts.
        EXPECT_EQ(buttonOf(c)->targetGraphic.get(), c->contour.get());
        EXPECT_TRUE(c->contour->raycastTarget);
    }
    // A locked fighter and the placeholder share the same grey look, so only the presence of a
    // button, checked below, separates them.
    for (ItemExp_UI* c : {robot, soon}) {
        SCOPED_TRACE(c->rewardName->text);
        EXPECT_TRUE(near(c->contour->color, {0.5f, 0.5f, 0.5f, 1.f}));
        EXPECT_TRUE(near(c->backgroundImage->color, {0.5f, 0.5f, 0.5f, 1.f}));
        EXPECT_TRUE(near(c->iconImage->color, {0.f, 0.f, 0.f, 0.5f}));
    }
    EXPECT_TRUE(buttonOf(robot)) << "a locked fighter's tap hints its level";
    EXPECT_FALSE(buttonOf(soon));
    EXPECT_EQ(soon->rewardName->text, "MORE SOON");

    // The owned humanoid is chosen like any unlocked fighter.
    panel().OpenWindow(3);
    buttonOf(humanoid)->Press();
    // The humanoid's number is 8. Getting it into the slot shows that ownership unlocks the tap
    // itself and not just the colours.
    EXPECT_EQ(slot(3).typeMecha, 8);
}

TEST_F(CharacterChooser, ATapInTheWindowOfTheThirdSlotChoosesItsFighterWithOneClickAndClosesAtOnce) {
    reloadMenu(0.f);
    ItemExp_UI* snake = cardOfType(3);
    ASSERT_TRUE(buttonOf(snake));
    // Set to something other than the snake's 3, so that the choice is seen to change it.
    slot(2).typeMecha = 1;
    panel().OpenWindow(2);
    // No frame has run since the opening, so the tap lands while the window is still sliding in
    // and must be accepted all the same.
    ASSERT_TRUE(panel().panelShown() && panel().isOpening);
    // Counted after the window has opened, so the difference belongs to the tap alone.
    const int clicks = menu().sfxSource->oneShotsPlaying();
    buttonOf(snake)->Press();
    EXPECT_EQ(slot(2).typeMecha, 3);
    // The choice must go to the slot the window was opened for and leave the others as they were.
    EXPECT_EQ(slot(0).typeMecha, 1);
    EXPECT_EQ(slot(1).typeMecha, 1);
    ASSERT_TRUE(menu().btnClip);
    // Exactly one more sound: neither silence nor a click played twice.
    EXPECT_EQ(menu().sfxSource->oneShotsPlaying(), clicks + 1);
    EXPECT_FALSE(panel().panelShown()) << "hidden at once, no slide-out";
    EXPECT_FALSE(panel().isOpening);
}

TEST_F(CharacterChooser, TheWindowEntersFromItsSlotsSideAndIsHomeInAThirdOfASecond) {
    reloadMenu(0.f);
    const eng::Vec2 home = panel().homePosition();
    const float width = panel().slideDistance();
    ASSERT_GT(width, 1000.f) << "a screen width in canvas units";
    struct Case {
        int slot;
        float side;
    };
    // Even slots bring the window in from the left (-1), odd ones from the right (+1).
    for (const Case c : {Case{0, -1.f}, Case{1, 1.f}, Case{2, -1.f}, Case{3, 1.f}}) {
        SCOPED_TRACE(c.slot);
        const double opened = now();
        panel().OpenWindow(c.slot);
        // Read before any frame runs, so this is the starting place: one full slide distance to
        // the slot's side, at the home height.
        EXPECT_NEAR(window()->anchoredPosition().x, home.x + c.side * width, 0.01f);
        EXPECT_NEAR(window()->anchoredPosition().y, home.y, 0.01f);
        runUntil(opened + 0.15, 0.01f);
        const float halfway = window()->anchoredPosition().x - home.x;
        // Multiplying by the side makes both directions positive: the window must still be on the
        // side it came from, neither home already nor past it.
        EXPECT_GT(halfway * c.side, 0.f);
        // Halfway through an out-cubic slide (1 - 0.5)^3 = 0.125 of the distance is left, well
        // under the quarter allowed. A linear slide would still have half to go and fail.
        EXPECT_LT(std::fabs(halfway), width * 0.25f) << "out-cubic: most of the way by half the time";
        runUntil(opened + 0.31, 0.01f);
        EXPECT_NEAR(window()->anchoredPosition().x, home.x, 0.01f);
        // Closed again so that the next slot's opening starts from a hidden window.
        panel().CloseWindow();
    }
}

TEST_F(CharacterChooser, WithNoMenuControllerAChoiceChangesNoSlotAndStillCloses) {
    reloadMenu(0.f);
    panel().OpenWindow(0);
    // Differs from the 3 chosen below, so any write to the slot would show.
    slot(0).typeMecha = 2;
    eng::Destroy(&menu().gameObject());
    // The frame lets the destruction take effect. The assertion after it makes sure the choice
    // really is made without a controller.
    frames(1);
    ASSERT_FALSE(menus::MenuManager::instance);
    panel().selectCharacter(3);
    EXPECT_EQ(slot(0).typeMecha, 2);
    EXPECT_FALSE(panel().panelShown());
}

TEST_F(CharacterChooser, TheFirstCardGlowsInItsColourUnlessFireOrIceAndIconsSitByTheirNumber) {
    reloadMenu(0.f);
    // A later card keeps the template's glow, which makes it the reference for a card whose glow
    // was left alone.
    const eng::Color clearGlow = cardOfType(2)->bgLight->color;  // the template's, on a later card
    EXPECT_TRUE(near(cardOfType(1)->bgLight->color, kOrange)) << "the first card of the scene's list";

    struct Row {
        std::vector<RewardDefinition> list;
        eng::Color firstGlow;
    };
    // The three lists differ only in the variant of their first fighter, so a change in the glow
    // can come from nothing else.
    const Row rows[] = {
        {{fighter("a", 1, 0), fighter("b", 3, 0)}, kOrange},
        {{fighter("a", 1, 0, WeaponVariantType::fire), fighter("b", 3, 0)}, {1.f, 0.92156863f, 0.015686275f, 1.f}},
        {{fighter("a", 1, 0, WeaponVariantType::ice), fighter("b", 3, 0)}, {0.f, 1.f, 1.f, 1.f}},
    };
    for (const Row& row : rows) {
        charPanel& p = panelWith(row.list);
        ASSERT_TRUE(p.cards()[0] && p.cards()[1]);
        EXPECT_TRUE(near(p.cards()[0]->bgLight->color, row.firstGlow));
        EXPECT_TRUE(near(p.cards()[1]->bgLight->color, clearGlow)) << "only the first card";
    }

    // Icon placing: the chooser's own rows for 1, 2, 3 and 8, the common table for the rest; a
    // type without a fighter (the empty place in the order) gets no card.
    struct Icon {
        int amount;
        eng::Vec2 at, size;
    };
    // The entry for 11 stands for the common table, with a size and height that differ from the
    // chooser's own rows.
    const Icon icons[] = {{1, {0.f, -12.5f}, {75.f, 75.f}},
                          {2, {0.f, -13.9f}, {75.f, 75.f}},
                          {3, {0.f, -12.5f}, {75.f, 75.f}},
                          {8, {0.f, -12.5f}, {75.f, 75.f}},
                          {11, {0.f, -13.204f}, {84.587f, 84.587f}}};
    std::vector<RewardDefinition> list;
    // The list is filled in the order of the icon table, so index k means the same fighter in both
    // when the cards are checked.
    for (const Icon& i : icons) list.push_back(fighter("t" + std::to_string(i.amount), i.amount, 0));
    // Number 10 has no fighter. It goes last so that the missing card can be checked without
    // moving the others.
    list.push_back(fighter("none", 10, 0));
    charPanel& p = panelWith(list);
    for (size_t k = 0; k < std::size(icons); ++k) {
        SCOPED_TRACE(icons[k].amount);
        ASSERT_TRUE(p.cards()[k]);
        RectTransform* rt = RectTransform::Of(p.cards()[k]->iconImage->gameObject());
        EXPECT_NEAR(rt->anchoredPosition().x, icons[k].at.x, 1e-3f);
        EXPECT_NEAR(rt->anchoredPosition().y, icons[k].at.y, 1e-3f);
        EXPECT_NEAR(rt->size().x, icons[k].size.x, 1e-3f);
        EXPECT_NEAR(rt->size().y, icons[k].size.y, 1e-3f);
    }
    // The entry keeps its place in the card list as a null. Were it dropped, the last element
    // would be the card for 11, and indexes into the reward list would no longer match the cards.
    EXPECT_FALSE(p.cards().back()) << "no card for a fighter that is not registered";
}

TEST_F(CharacterChooser, CardsAreBuiltFiveAFrameAfterTheFirstAndEachNameSitsOnTheOtherSide) {
    reloadMenu(0.f);
    charPanel& scene = panel();
    eng::GameObject* content = eng::GameObject::Create("TestCards", &scene.contentGO->transform(), true);
    auto* p = eng::GameObject::Create("TestPanel", &scene.gameObject().transform(), true)->AddComponent<charPanel>();
    p->contentGO = content;
    p->prefabItem = scene.prefabItem;
    p->fighterAddresses = scene.fighterAddresses;
    // The numbers cycle through 1, 2 and 3, which all have a fighter, so no entry goes without a
    // card and the child count equals the number of entries handled.
    for (int i = 0; i < 7; ++i) p->characterList.rewards.push_back(fighter("f" + std::to_string(i), 1 + i % 3, 0));
    // The content object is new and starts without children, so its child count is the number of
    // cards built so far.
    auto built = [&] { return static_cast<int>(content->transform().children().size()); };
    // Running totals for seven entries: one in the first frame, five more in the second, and the
    // remaining one in the third.
    const int perFrame[] = {1, 6, 7};
    for (int expected : perFrame) {
        frames(1);
        EXPECT_EQ(built(), expected);
    }
    EXPECT_TRUE(p->rowsBuilt());

    // The template's name sits under the icon; the chooser's over it.
    eng::GameObject* plain = eng::Instantiate(scene.prefabItem);
    const eng::Vec2 templateAt = RectTransform::Of(plain->GetComponent<ItemExp_UI>()->rewardName->gameObject())->anchoredPosition();
    const eng::Vec2 cardAt = RectTransform::Of(p->cards()[0]->rewardName->gameObject())->anchoredPosition();
    // Both coordinates are negated, which mirrors the name through its anchor point. A template
    // name below that point, with a negative y, ends up above it.
    EXPECT_FLOAT_EQ(cardAt.x, -templateAt.x);
    EXPECT_FLOAT_EQ(cardAt.y, -templateAt.y);
    EXPECT_GT(cardAt.y, 0.f);
    // The copy belongs to no panel, so the test removes it itself.
    eng::Destroy(plain);
}

}  // namespace
