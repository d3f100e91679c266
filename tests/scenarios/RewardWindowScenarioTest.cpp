// A player with 30 XP in the save comes to the menu, moves to the pass badge with the keys,
// opens the reward track window, sees the cards up to 30 XP reached and the marker at 30 of
// 291, and leaves it with the back key. Wherever the player stands on the track, the window
// shows the card last reached and the next one whole, with the marker on a card whose
// experience the player has exactly.
#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <map>
#include <vector>

#include "content/SceneIndex.h"
#include "core/GAME_STATE.h"
#include "core/SaveManager.h"
#include "engine/object/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Selectable.h"
#include "menus/ItemExp_UI.h"
#include "menus/RewardCard.h"
#include "menus/progressPanel.h"
#include "support/MenuFixture.h"

namespace {

using eng::ui::MoveDirection;
using eng::ui::Selectable;

// The arrow presses that lead from one control to another, by the controls' own navigation.
std::vector<MoveDirection> pathBetween(Selectable* from, Selectable* to) {
    std::map<Selectable*, std::vector<MoveDirection>> seen{{from, {}}};
    std::deque<Selectable*> todo{from};
    while (!todo.empty()) {
        Selectable* s = todo.front();
        todo.pop_front();
        if (s == to) return seen[s];
        const std::pair<MoveDirection, Selectable*> next[] = {{MoveDirection::Up, s->FindSelectableOnUp()},
                                                              {MoveDirection::Down, s->FindSelectableOnDown()},
                                                              {MoveDirection::Left, s->FindSelectableOnLeft()},
                                                              {MoveDirection::Right, s->FindSelectableOnRight()}};
        for (const auto& [dir, n] : next) {
            if (!n || seen.count(n)) continue;
            auto path = seen[s];
            path.push_back(dir);
            seen[n] = path;
            todo.push_back(n);
        }
    }
    return {};
}

class RewardWindowScenario : public MenuTest {};

TEST_F(RewardWindowScenario, ThirtyXpShowsTheCardsReachedAndTheMarkerAtThirtyOf291) {
    core::SaveManager& save = *core::SaveManager::Instance;
    ASSERT_FALSE(save.rewardTrack.rewards.empty()) << "the save manager holds the authored track";
    save.Data.progression.xp = 30.f;
    ASSERT_TRUE(save.SaveGame());
    engine->scenes().LoadScene(content::kMenuScene);
    engine->runSeconds(1.2f, kFrame);
    menus::MenuManager& mm = menu();
    eng::ui::EventSystem& events = *eng::ui::EventSystem::current();

    // The keys and the pad reach the badge from the first control, which has the focus by now.
    ASSERT_EQ(events.currentSelectedGameObject(), mm.player1Btn.get());
    auto* badge = control("passBtn");
    ASSERT_TRUE(badge);
    const auto path = pathBetween(mm.player1Btn->GetComponent<Selectable>(), badge);
    ASSERT_FALSE(path.empty()) << "no arrow path leads to the pass badge";
    for (MoveDirection d : path) {
        events.navigate(d);
        frames(1);
    }
    ASSERT_EQ(events.currentSelectedGameObject(), &badge->gameObject());
    events.submit();
    engine->runSeconds(1.f, kFrame);

    auto* panel = engine->findObjectOfType<menus::progressPanel>(true);
    ASSERT_TRUE(panel && panel->isOpening && panel->panelShown());
    EXPECT_EQ(events.currentSelectedGameObject(), engine->findObject("closeBtn"));
    const auto& track = save.rewardTrack.rewards;
    std::vector<menus::ItemExp_UI*> cards;
    for (eng::Transform* t : panel->contentGO->transform().children())
        if (auto* c = t->gameObject().GetComponent<menus::ItemExp_UI>()) cards.push_back(c);
    ASSERT_EQ(cards.size(), track.size());
    int reached = 0;
    for (size_t i = 0; i < cards.size(); ++i) {
        const bool greyed = cards[i]->contour->color == menus::RewardCard::LockedContour;
        EXPECT_EQ(greyed, track[i].requiredXp > 30) << track[i].rewardId;
        reached += greyed ? 0 : 1;
    }
    EXPECT_GT(reached, 1);

    const float width = eng::ui::RectTransform::Of(panel->content.get())->size().x;
    const float inner = width - 2.f * panel->markerPadding;
    const float marker = eng::ui::RectTransform::Of(panel->currentXPMarker.get())->anchoredPosition().x;
    EXPECT_NEAR(marker, panel->markerPadding + 30.f / 291.f * inner, 0.01f);
    EXPECT_NEAR(panel->scrollRect->horizontalNormalizedPosition(), 30.f / 291.f, 1e-3f);

    events.cancel();
    engine->runSeconds(0.5f, kFrame);
    EXPECT_FALSE(panel->panelShown());
    EXPECT_EQ(events.currentSelectedGameObject(), &badge->gameObject());
}

TEST_F(RewardWindowScenario, TheCardReachedAndTheNextAreInFullViewWithTheMarkerOnTheCardReached) {
    core::SaveManager& save = *core::SaveManager::Instance;
    const auto track = save.rewardTrack.rewards;
    ASSERT_GT(track.size(), 3u);
    const auto fighter = std::find_if(track.begin(), track.end(),
                                      [](const core::RewardDefinition& r) { return r.rewardType == core::RewardType::Character; });
    ASSERT_NE(fighter, track.end());
    const float tank = static_cast<float>(fighter->requiredXp);
    // The first card's experience and a point past it, a card in the middle of the track and a
    // point short of it, and the end.
    for (float xp : {2.f, 3.f, tank - 1.f, tank, 290.f, 291.f}) {
        SCOPED_TRACE(testing::Message() << xp << " XP");
        save.Data.progression.xp = xp;
        ASSERT_TRUE(save.SaveGame());
        engine->scenes().LoadScene(content::kMenuScene);
        engine->runSeconds(1.2f, kFrame);
        eng::ui::Button* badge = control("passBtn");
        ASSERT_TRUE(badge);
        badge->Press();
        engine->runSeconds(1.2f, kFrame);
        auto* panel = engine->findObjectOfType<menus::progressPanel>(true);
        ASSERT_TRUE(panel && panel->panelShown());
        std::vector<eng::ui::Rect> cards;
        for (eng::Transform* t : panel->contentGO->transform().children())
            if (t->gameObject().GetComponent<menus::ItemExp_UI>())
                cards.push_back(eng::ui::RectTransform::Of(t->gameObject())->worldRect());
        ASSERT_EQ(cards.size(), track.size());
        for (size_t i = 1; i < cards.size(); ++i)
            EXPECT_GT(cards[i].x, cards[i - 1].xMax()) << track[i].rewardId << " lies on the card before it";

        size_t at = 0;
        while (at + 1 < track.size() && static_cast<float>(track[at + 1].requiredXp) <= xp) ++at;
        const eng::ui::Rect view = eng::ui::RectTransform::Of(panel->viewport.get())->worldRect();
        for (size_t i = at; i <= std::min(at + 1, track.size() - 1); ++i) {
            EXPECT_GE(cards[i].x, view.x) << track[i].rewardId << " is cut off on the left";
            EXPECT_LE(cards[i].xMax(), view.xMax()) << track[i].rewardId << " is cut off on the right";
        }
        const float marker = eng::ui::RectTransform::Of(panel->currentXPMarker.get())->worldRect().center().x;
        if (static_cast<float>(track[at].requiredXp) == xp)
            EXPECT_NEAR(marker, cards[at].center().x, 1.f) << "the marker stands on " << track[at].rewardId;
        else
            EXPECT_TRUE(marker > cards[at].center().x && marker < cards[at + 1].center().x)
                << "the marker stands between " << track[at].rewardId << " and the next card";
    }
}

}  // namespace
