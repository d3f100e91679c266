// The reward track window of the menu: its cards (colours, glows, icons, grey outlines), the
// progress bar and marker, the scrolling, and the window sliding in and out.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "content/SceneIndex.h"
#include "core/GAME_STATE.h"
#include "core/SaveManager.h"
#include "core/askSprite.h"
#include "engine/object/GameObject.h"
#include "engine/object/Time.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "menus/ItemExp_UI.h"
#include "menus/RewardCard.h"
#include "menus/progressPanel.h"
#include "support/MenuFixture.h"

namespace {

using core::RewardDefinition;
using core::RewardType;
using core::WeaponVariantType;
using eng::ui::RectTransform;
using menus::ItemExp_UI;
using menus::progressPanel;

// The id doubles as the display name, so a card's name text can be compared with rewardId. The one
// amount goes into both weapon and amount, whatever the entry's kind: reward("fireGun", 10, ...,
// 30) carries 30 in both fields, and the card test later expects 30 as the skin number.
RewardDefinition reward(const std::string& id, int xp, RewardType type = RewardType::Weapon,
                        WeaponVariantType variant = WeaponVariantType::normal, int amount = 1) {
    RewardDefinition r;
    r.rewardId = id;
    r.displayName = id;
    r.requiredXp = xp;
    r.rewardType = type;
    r.variantType = variant;
    r.weapon = amount;
    r.amount = amount;
    return r;
}

// A track of seven entries: weapons, a fire and an ice variant, coins and a character.
std::vector<RewardDefinition> sevenRewards() {
    // The thresholds rise and two of them straddle 30: iceGun needs exactly 30 and tank needs 31,
    // so an experience of 30 tests both sides of the lock. Tests refer to these entries by index,
    // so a change of order or amount here must be carried into their expectations.
    return {reward("club", 2),
            reward("fireGun", 10, RewardType::WeaponVariant, WeaponVariantType::fire, 30),
            reward("coins", 20, RewardType::Coins, WeaponVariantType::normal, 100),
            reward("iceGun", 30, RewardType::WeaponVariant, WeaponVariantType::ice, 31),
            reward("tank", 31, RewardType::Character, WeaponVariantType::normal, 4),
            reward("laser", 60),
            reward("drill", 291)};
}

// Compares channel by channel with a tolerance of 1e-4. Alpha counts too, so a clear colour and an
// opaque one with the same red, green and blue are different.
bool near(eng::Color a, eng::Color b) {
    return std::fabs(a.r - b.r) < 1e-4f && std::fabs(a.g - b.g) < 1e-4f && std::fabs(a.b - b.b) < 1e-4f &&
           std::fabs(a.a - b.a) < 1e-4f;
}

// Drives the real menu scene. A test puts its track and experience in the save, loads the scene,
// lets frames run and then reads the panel's public parts. The helpers look objects up afresh,
// because a scene load replaces the panel and its cards.
class RewardWindow : public MenuTest {
protected:
    core::SaveManager& save() { return *core::SaveManager::Instance; }

    // Back to the menu with this track and experience in the save; the panel's first frame has run.
    void reloadMenu(std::vector<RewardDefinition> track, float xp) {
        // The track and the experience are stored before the scene loads, so that the panel's
        // first frame already finds them. The ASSERT leaves the function with a plain return,
        // which is why this helper returns void.
        save().rewardTrack.rewards = std::move(track);
        save().Data.progression.xp = xp;
        ASSERT_TRUE(save().SaveGame());
        engine->scenes().LoadScene(content::kMenuScene);
        frames(1);
        // The frame just run has moved the clock on, so one frame is taken off again. Deadlines
        // counted from loadedAt therefore start where the panel's first frame began.
        loadedAt = now() - kFrame;
    }

    // Looked up on each call and not to be kept across reloadMenu, which brings a new panel.
    progressPanel& panel() {
        progressPanel* p = engine->findObjectOfType<progressPanel>(true);
        EXPECT_TRUE(p);
        return *p;
    }
    // Gathers the cards in child order and skips children without an ItemExp_UI. The tests use a
    // card's position in this list as its index in the track.
    std::vector<ItemExp_UI*> cards() {
        std::vector<ItemExp_UI*> out;
        for (eng::Transform* t : panel().contentGO->transform().children())
            if (auto* c = t->gameObject().GetComponent<ItemExp_UI>()) out.push_back(c);
        return out;
    }
    static RectTransform* rect(const eng::Ref<eng::GameObject>& go) { return RectTransform::Of(go.get()); }
    RectTransform* window() { return rect(panel().window); }
    float markerX() { return rect(panel().currentXPMarker)->anchoredPosition().x; }
    // Runs until the cards are built and the bar has been laid out once.
    void settle() { engine->runSeconds(1.5f, kFrame); }

    // Written by reloadMenu only, so it has a meaning only in tests that have called it.
    double loadedAt = 0.0;
};

// In these cases the variant outranks the type: a fire Character is the same red as a fire
// WeaponVariant. The type decides only for the normal variant, where Character is orange and
// Weapon and Gems are purple.
TEST(RewardCardLook, ColourAndGlowByVariantAndType) {
    struct Case {
        WeaponVariantType variant;
        RewardType type;
        eng::Color colour;
        bool glows;
        eng::Color glow;
    };
    // A value apart from the four variants named in the table. It is expected to get the plain
    // blue and no glow.
    const auto other = static_cast<WeaponVariantType>(7);
    const Case cases[] = {
        {WeaponVariantType::normal, RewardType::Character, {1.f, 0.6f, 0.f, 1.f}, false, {}},
        {WeaponVariantType::normal, RewardType::Weapon, {0.5f, 0.f, 1.f, 1.f}, false, {}},
        {WeaponVariantType::normal, RewardType::Gems, {0.5f, 0.f, 1.f, 1.f}, false, {}},
        {WeaponVariantType::fire, RewardType::WeaponVariant, {1.f, 0.f, 0.f, 1.f}, true, {1.f, 0.92156863f, 0.015686275f, 1.f}},
        {WeaponVariantType::fire, RewardType::Character, {1.f, 0.f, 0.f, 1.f}, true, {1.f, 0.92156863f, 0.015686275f, 1.f}},
        {WeaponVariantType::ice, RewardType::WeaponVariant, {0.f, 0.4f, 1.f, 1.f}, true, {0.f, 1.f, 1.f, 1.f}},
        {WeaponVariantType::mega, RewardType::WeaponVariant, {1.f, 0.f, 1.f, 1.f}, false, {}},
        {other, RewardType::Weapon, {0.f, 0.f, 1.f, 1.f}, false, {}},
    };
    for (const Case& c : cases) {
        // Packs both enum values into one number for the failure message: the type is added to ten
        // times the variant.
        SCOPED_TRACE(static_cast<int>(c.variant) * 10 + static_cast<int>(c.type));
        EXPECT_TRUE(near(menus::RewardCard::colour(c.variant, c.type), c.colour));
        const auto glow = menus::RewardCard::glow(c.variant);
        // Whether there is a glow is settled first. The rows without one leave their glow colour
        // at its default, and it is not compared.
        ASSERT_EQ(glow.has_value(), c.glows);
        if (glow) {
            EXPECT_TRUE(near(*glow, c.glow));
        }
    }
}

TEST(RewardCardLook, CharacterIconsArePlacedByTheirNumber) {
    struct Case {
        int amount;
        bool moves;
        eng::Vec2 position, size;
    };
    // An empty position means that the icon keeps its place. Number 9 gets a size of its own but
    // does not move, while 1 and 10 get no position and the common 75 by 75.
    const Case cases[] = {
        {4, true, {-4.48f, -13.41f}, {75.f, 75.f}},  {9, false, {}, {99.11f, 99.11f}},
        {11, true, {0.f, -13.204f}, {84.587f, 84.587f}}, {12, true, {0.f, -8.82f}, {75.f, 82.359f}},
        {13, true, {-2.5f, -13.4f}, {86.15f, 86.15f}}, {14, true, {0.f, -12.5f}, {100.f, 75.f}},
        {15, true, {-11.4f, 0.f}, {86.291f, 86.291f}}, {1, false, {}, {75.f, 75.f}},
        {10, false, {}, {75.f, 75.f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.amount);
        const menus::CharIconPlacement p = menus::RewardCard::placement(c.amount);
        // Must hold before the position is read. For rows that do not move, the position in the
        // table is only a filler.
        ASSERT_EQ(p.position.has_value(), c.moves);
        if (p.position) {
            EXPECT_FLOAT_EQ(p.position->x, c.position.x);
            EXPECT_FLOAT_EQ(p.position->y, c.position.y);
        }
        EXPECT_FLOAT_EQ(p.size.x, c.size.x);
        EXPECT_FLOAT_EQ(p.size.y, c.size.y);
    }
}

// Each card shows its entry: the name, the kind's colour, the glow of fire and ice, the icon
// asked for by type, and a grey outline only while its experience is not reached.
TEST_F(RewardWindow, CardsShowTheirRewardAndAGreyOutlineAboveTheExperience) {
    // With 30 the first four entries (2, 10, 20, 30) are reached and the last three (31, 60, 291)
    // stay locked.
    reloadMenu(sevenRewards(), 30.f);
    settle();
    const std::vector<ItemExp_UI*> built = cards();
    // An ASSERT, because the fixed indexes used further down would run past a shorter list.
    ASSERT_EQ(built.size(), 7u);
    const auto track = sevenRewards();
    for (size_t i = 0; i < built.size(); ++i) {
        SCOPED_TRACE(track[i].rewardId);
        const ItemExp_UI& card = *built[i];
        EXPECT_EQ(card.rewardName->text, track[i].rewardId);
        EXPECT_TRUE(near(card.backgroundImage->color, menus::RewardCard::colour(track[i])));
        EXPECT_TRUE(near(panel().getColIcon(static_cast<int>(i)), menus::RewardCard::colour(track[i])));
        // Strictly greater: 30 > 30 is false, so iceGun is open, while 31 > 30 locks tank.
        const bool locked = track[i].requiredXp > 30;
        EXPECT_EQ(near(card.contour->color, menus::RewardCard::LockedContour), locked);
        // Coins are the one kind in this track that asks for no sprite, so the loader on that card
        // must be switched off.
        const bool asks = track[i].rewardType != RewardType::Coins;
        EXPECT_EQ(card.spriteToLoad->enabled(), asks);
    }
    // Entry 3 sits exactly at the experience: reached.
    EXPECT_FALSE(near(built[3]->contour->color, menus::RewardCard::LockedContour));
    // The optional can be dereferenced directly because fire and ice both have a glow.
    EXPECT_TRUE(near(built[1]->bgLight->color, *menus::RewardCard::glow(WeaponVariantType::fire)));
    EXPECT_TRUE(near(built[3]->bgLight->color, *menus::RewardCard::glow(WeaponVariantType::ice)));
    EXPECT_FLOAT_EQ(built[0]->bgLight->color.a, 0.f) << "a plain weapon keeps the template's clear glow";

    EXPECT_EQ(built[1]->spriteToLoad->typeSprite, core::AskSpriteKind::weaponSkin);
    // The 30 is the amount given to fireGun in sevenRewards, not its experience, which is 10.
    EXPECT_EQ(static_cast<int>(built[1]->spriteToLoad->skinToAdd), 30);
    const core::askSprite& tank = *built[4]->spriteToLoad;
    EXPECT_EQ(tank.typeSprite, core::AskSpriteKind::characterSkin);
    EXPECT_EQ(static_cast<int>(tank.charIconToAdd), 4);
    RectTransform* icon = RectTransform::Of(built[4]->iconImage->gameObject());
    // The same place and size that RewardCard::placement gives for number 4, the tank's amount.
    EXPECT_FLOAT_EQ(icon->anchoredPosition().x, -4.48f);
    EXPECT_FLOAT_EQ(icon->anchoredPosition().y, -13.41f);
    EXPECT_FLOAT_EQ(icon->size().x, 75.f);
    // Coins keep the template's icon and place.
    RectTransform* coinIcon = RectTransform::Of(built[2]->iconImage->gameObject());
    RectTransform* weaponIcon = RectTransform::Of(built[0]->iconImage->gameObject());
    // The weapon's icon serves as the measure of an icon that no character placement has touched.
    EXPECT_EQ(coinIcon->size(), weaponIcon->size());
    EXPECT_TRUE(built[2]->iconImage->sprite);

    // The cards have indexes 0 to 6, so 7 is one past the end. The panel answers with the colour
    // of variant -1.
    EXPECT_EQ(panel().getColIcon(7), menus::RewardCard::colour(static_cast<WeaponVariantType>(-1), RewardType::Weapon));
}

TEST_F(RewardWindow, SevenCardsComeOverThreeFramesAndTheMarkerHalfASecondAndAFrameLater) {
    reloadMenu(sevenRewards(), 30.f);
    // One card comes in the load frame, five in the next and the last one in the third, which
    // gives 1, 6 and 7.
    EXPECT_EQ(panel().cardCount(), 1);
    frames(1);
    EXPECT_EQ(panel().cardCount(), 6);
    frames(1);
    EXPECT_EQ(panel().cardCount(), 7);
    // The start of the frame that built the seventh card. placedAt is taken the same way, so their
    // difference is a whole number of frames.
    const double lastCard = now() - kFrame;
    const float before = markerX();
    double placedAt = -1.0;
    // Steps one frame at a time until the marker leaves its old place. The limit of one second
    // ends the loop if it never moves, and placedAt then stays at -1 for the ASSERT below.
    while (now() < lastCard + 1.0 && placedAt < 0.0) {
        frames(1);
        if (markerX() != before) placedAt = now() - kFrame;
    }
    ASSERT_GT(placedAt, 0.0) << "the marker was never placed";
    // Half a second plus one frame at the earliest, and one more frame at the latest, since the
    // wait can end only on a frame. The 1e-4 absorbs rounding.
    EXPECT_GE(placedAt - lastCard, 0.5 + kFrame - 1e-4);
    EXPECT_LE(placedAt - lastCard, 0.5 + 2 * kFrame + 1e-4);
    EXPECT_EQ(panel().cardCount(), 7) << "the cards are built once";
}

TEST_F(RewardWindow, ASceneChangeWhileTheCardsAreBuiltEndsTheirRoutine) {
    reloadMenu(sevenRewards(), 0.f);
    // Only the first card exists at this point, so the load cuts the building short. Cards added
    // by the old routine to the new panel would push the count above 7.
    engine->scenes().LoadScene(content::kMenuScene);
    frames(1);
    frames(40);
    EXPECT_EQ(panel().cardCount(), 7) << "the new menu builds its own cards";
}

TEST_F(RewardWindow, TheBarAndMarkerFollowTheExperienceRatio) {
    settle();
    progressPanel& p = panel();
    p.markerPadding = 55.f;
    RectTransform::Of(p.content.get())->SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, 1000.f);
    // A view narrower than the content, so it can scroll.
    RectTransform* view = RectTransform::Of(p.scrollRect->gameObject());
    view->setSizeDelta({400.f, view->sizeDelta().y});
    struct Case {
        float xp, maxExp;
        float marker, fill, scroll;
    };
    // Padding of 55 on both sides of 1000 leaves a bar of 890. With 145.5 of 291 the ratio is 0.5,
    // so the fill is 445 and the marker stands at 55 + 445 = 500. A ratio above one is held at
    // one, and a ceiling of zero or less counts as full.
    const Case cases[] = {
        {0.f, 291.f, 55.f, 0.f, 0.f},
        {145.5f, 291.f, 500.f, 445.f, 0.5f},
        {400.f, 291.f, 945.f, 890.f, 1.f},
        {0.f, 0.f, 945.f, 890.f, 1.f},
        {12.f, -5.f, 945.f, 890.f, 1.f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.xp << " of " << c.maxExp);
        save().debugXp = c.xp;
        state().MAX_EXP = c.maxExp;
        // Starts from the end away from the target, so each case has at least half the range to
        // travel and a scroll that did nothing would be noticed.
        p.scrollRect->setHorizontalNormalizedPosition(c.scroll > 0.5f ? 0.f : 1.f);
        p.layoutProgressBar();
        p.scrollToProgress();
        EXPECT_NEAR(markerX(), c.marker, 1e-3f);
        RectTransform* fill = rect(p.progressBarFill);
        RectTransform* back = rect(p.progressBarBackground);
        EXPECT_NEAR(fill->anchoredPosition().x, 55.f, 1e-3f);
        EXPECT_NEAR(fill->size().x, c.fill, 1e-3f);
        EXPECT_NEAR(back->anchoredPosition().x, 55.f, 1e-3f);
        EXPECT_NEAR(back->size().x, 890.f, 1e-3f);
        engine->runSeconds(0.4f, kFrame);
        EXPECT_GT(std::fabs(p.scrollRect->horizontalNormalizedPosition() - (c.scroll > 0.5f ? 0.f : 1.f)), 0.1f)
            << "moving by mid-way";
        // Together with the 0.4 seconds above this makes 0.85, by which time the scroll must have
        // arrived.
        engine->runSeconds(0.45f, kFrame);
        EXPECT_NEAR(p.scrollRect->horizontalNormalizedPosition(), c.scroll, 1e-3f);
    }
}

TEST_F(RewardWindow, AScrollReplacesTheOneRunningAndRunsWhileTheGameIsPaused) {
    settle();
    progressPanel& p = panel();
    // If the content fitted into the viewport there would be nothing to scroll, and the check at
    // the end would prove nothing.
    ASSERT_GT(RectTransform::Of(p.content.get())->size().x, RectTransform::Of(p.viewport.get())->size().x);
    save().debugXp = 291.f;
    p.scrollRect->setHorizontalNormalizedPosition(0.f);
    p.scrollToProgress();
    // Five frames let the first scroll get under way towards the far end before the second one
    // sends it back to the start.
    frames(5);
    save().debugXp = 0.f;
    p.scrollToProgress();
    // Stopped only after the second scroll has begun: the remaining frames must finish it although
    // scaled time stands still.
    eng::Time::setTimeScale(0.f);
    frames(27);
    EXPECT_NEAR(p.scrollRect->horizontalNormalizedPosition(), 0.f, 1e-3f) << "the second scroll wins";
    // The time scale is set through a static call, so it is put back before the test ends.
    eng::Time::setTimeScale(1.f);
}

TEST_F(RewardWindow, TheWindowSlidesInFasterAfterTheFirstTimeAndOutThenHides) {
    // Finer than a normal frame, so that moments a few hundredths of a second apart can be told
    // apart.
    constexpr float kStep = 0.005f;
    progressPanel& p = panel();
    const eng::Vec2 home = p.homePosition();
    EXPECT_NEAR(window()->anchoredPosition().y, p.hiddenPosition().y, 1e-3f);
    EXPECT_NEAR(home.y - p.hiddenPosition().y, RectTransform::Of(engine->findObject("MenuCanvas"))->size().y, 1e-2f)
        << "hidden a whole canvas height below";

    // Opens the window and brackets the length of its slide: at 85 percent of the expected time it
    // must still be more than 5 units from home, and 0.01 seconds after the end it must rest
    // there.
    auto openAndTime = [&](float expected) {
        const double t0 = now();
        p.OpenWindow();
        EXPECT_TRUE(p.isOpening);
        EXPECT_TRUE(p.panelShown());
        runUntil(t0 + expected * 0.85, kStep);
        EXPECT_GT(std::fabs(window()->anchoredPosition().y - home.y), 5.f) << "still sliding (overshooting)";
        runUntil(t0 + expected + 0.01, kStep);
        EXPECT_NEAR(window()->anchoredPosition().y, home.y, 1e-3f);
    };
    openAndTime(0.35f);

    double t0 = now();
    p.CloseWindow();
    EXPECT_FALSE(p.isOpening);
    // Closing takes 0.175 seconds, half of the first opening. The window is still shown at 0.15
    // and hidden by 0.185.
    runUntil(t0 + 0.15, kStep);
    EXPECT_TRUE(p.panelShown());
    runUntil(t0 + 0.175 + 0.01, kStep);
    EXPECT_FALSE(p.panelShown());
    EXPECT_NEAR(window()->anchoredPosition().y, p.hiddenPosition().y, 1e-3f);

    // From the second opening on the slide is one and a half times as fast: 0.35 / 1.5 is about
    // 0.233 seconds.
    openAndTime(0.35f / 1.5f);

    // Opened again while sliding out: the slide-out does not hide it.
    t0 = now();
    p.CloseWindow();
    // 0.1 seconds lies inside the slide-out of 0.175. The half second that follows runs past the
    // moment when the closing would have hidden the window.
    runUntil(t0 + 0.1, kStep);
    p.OpenWindow();
    engine->runSeconds(0.5f, kStep);
    EXPECT_TRUE(p.panelShown());
    EXPECT_NEAR(window()->anchoredPosition().y, home.y, 1e-3f);
}

TEST_F(RewardWindow, ItHidesItselfAtTwoSecondsUnlessOpenedByThen) {
    reloadMenu(sevenRewards(), 0.f);
    runUntil(loadedAt + 1.9);
    EXPECT_TRUE(panel().panelShown());
    runUntil(loadedAt + 2.1);
    EXPECT_FALSE(panel().panelShown());

    // A second load gives a fresh panel with its own two-second wait. Opening it at 1.5 seconds
    // must keep it shown when that wait runs out.
    reloadMenu(sevenRewards(), 0.f);
    runUntil(loadedAt + 1.5);
    panel().OpenWindow();
    runUntil(loadedAt + 2.5);
    EXPECT_TRUE(panel().panelShown());
}

TEST_F(RewardWindow, SetupWritesTheCeilingAndLaysTheBarOutAgain) {
    settle();
    save().debugXp = 50.f;
    panel().Setup(7.f, 100.f);
    EXPECT_FLOAT_EQ(state().MAX_EXP, 100.f);
    RectTransform* fill = rect(panel().progressBarFill);
    RectTransform* back = rect(panel().progressBarBackground);
    // Half, because the bar takes the experience of 50 from the save against the new ceiling of
    // 100. The 7 passed to Setup would give a fill of only 7 percent.
    EXPECT_NEAR(fill->size().x, back->size().x * 0.5f, 1e-2f);
}

// The pass badge opens the window with the focus on its close button; the back key closes it
// and gives the focus back to the badge.
TEST_F(RewardWindow, TheBadgeOpensItAndTheBackKeyClosesIt) {
    eng::ui::EventSystem& events = *eng::ui::EventSystem::current();
    eng::ui::Button* badge = control("passBtn");
    ASSERT_TRUE(badge);
    // The badge is selected first because submit acts on the selected object, as a key or pad
    // press would.
    events.SetSelectedGameObject(&badge->gameObject());
    events.submit();
    frames(1);
    EXPECT_TRUE(panel().isOpening);
    EXPECT_EQ(events.currentSelectedGameObject(), engine->findObject("closeBtn"));
    // The keys stay on the close button.
    events.navigate(eng::ui::MoveDirection::Left);
    events.navigate(eng::ui::MoveDirection::Down);
    frames(1);
    EXPECT_EQ(events.currentSelectedGameObject(), engine->findObject("closeBtn"));
    events.cancel();
    frames(1);
    EXPECT_FALSE(panel().isOpening);
    // The focus is back one frame after the cancel, while the window is still sliding out.
    EXPECT_EQ(events.currentSelectedGameObject(), &badge->gameObject());
    engine->runSeconds(0.3f, kFrame);
    EXPECT_FALSE(panel().panelShown());
    // Further frames after the window has hidden, to show that nothing takes the focus away from
    // the badge later on.
    frames(31);
    EXPECT_EQ(events.currentSelectedGameObject(), &badge->gameObject()) << "the focus keeper keeps it there";
}

}  // namespace
