// The menu played with the keys only, each key tapped as a person taps it (down and up between two
// frames): the selection page's first focus, the character cycled by repeated presses, the slot
// panels that keep the focus until they are cancelled, the neighbours that follow the layout, one
// focus frame at a time, and a colour choice that stays in its own slot.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "content/menu/FocusRing.h"
#include "core/GAME_STATE.h"
#include "core/SaveManager.h"
#include "engine/input/InputModule.h"
#include "engine/object/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "menus/MenuManager.h"
#include "support/MenuFixture.h"

namespace {

using eng::Key;
using eng::ui::MoveDirection;

class MenuNavigation : public MenuTest {
protected:
    void installModules() override {
        eng::input::install(*engine, true);
        MenuTest::installModules();
    }

    void SetUp() override {
        MenuTest::SetUp();
        if (HasFatalFailure()) return;
        // Launch, wait for the focus, one player.
        frames(35);
        ASSERT_EQ(selected(), menu().player1Btn.get());
        tap(Key::Enter);
        ASSERT_TRUE(menu().selectPage->activeInHierarchy());
        frames(10);  // the previews arrive
    }

    eng::ui::EventSystem& events() { return *eng::ui::EventSystem::current(); }
    eng::GameObject* selected() { return events().currentSelectedGameObject(); }
    eng::InputSystem& input() { return engine->module<eng::InputModule>()->system(); }

    // Down and up within one frame, then two frames.
    void tap(Key key) {
        input().keyboard().setKey(key, true);
        input().keyboard().setKey(key, false);
        frames(2);
    }
    void move(MoveDirection d) {
        switch (d) {
        case MoveDirection::Left: tap(Key::LeftArrow); break;
        case MoveDirection::Right: tap(Key::RightArrow); break;
        case MoveDirection::Up: tap(Key::UpArrow); break;
        case MoveDirection::Down: tap(Key::DownArrow); break;
        case MoveDirection::None: break;
        }
    }

    eng::GameObject* in(const eng::Ref<eng::GameObject>& under, const std::string& name) {
        eng::Transform* t = under ? under->transform().FindDeep(name) : nullptr;
        return t ? &t->gameObject() : nullptr;
    }
    eng::GameObject* of(const eng::Ref<eng::ui::Button>& b) { return b ? &b->gameObject() : nullptr; }

    // Every control of the menu that keys could reach now.
    std::vector<eng::ui::Selectable*> focusable() {
        std::vector<eng::ui::Selectable*> out;
        for (eng::ui::Selectable* s : engine->findObjectsOfType<eng::ui::Selectable>(false))
            if (s->gameObject().activeInHierarchy() && s->IsInteractable()) out.push_back(s);
        return out;
    }
    // Where each of the four moves leads from a control (the focus put back on it each time).
    std::vector<eng::GameObject*> walkFrom(eng::ui::Selectable* from) {
        std::vector<eng::GameObject*> reached;
        for (MoveDirection d : {MoveDirection::Left, MoveDirection::Right, MoveDirection::Up, MoveDirection::Down}) {
            events().SetSelectedGameObject(&from->gameObject());
            events().navigate(d);
            frames(1);
            reached.push_back(selected());
        }
        return reached;
    }
    int focusFramesShown() {
        int n = 0;
        for (content::FocusRing* r : engine->findObjectsOfType<content::FocusRing>(true))
            if (r->ring && r->ring->activeInHierarchy()) ++n;
        return n;
    }
};

TEST_F(MenuNavigation, TheSelectionPageOpensOnPlayerOnesCharacterAndEachEnterCyclesIt) {
    ASSERT_TRUE(menu().characterArrow[0]);
    EXPECT_EQ(selected(), menu().characterArrow[0].get());
    EXPECT_EQ(focusFramesShown(), 1);
    const int count = menus::MenuManager::characterCount();
    const int first = slot(0).typeMecha;
    core::SaveManager::Instance->debugXp = 1000.f;  // no locked fighter on the way
    for (int i = 1; i <= 3; ++i) {
        tap(Key::Enter);
        frames(3);
        EXPECT_EQ(slot(0).typeMecha, (first + i) % count) << "press " << i;
        EXPECT_EQ(selected(), menu().characterArrow[0].get()) << "the arrow keeps the focus after press " << i;
    }
    // The colour arrow keeps it too.
    events().SetSelectedGameObject(in(menu().robotUI[0], "ColorRight"));
    const int colour = state().ColorPlayer1;
    tap(Key::Enter);
    EXPECT_NE(state().ColorPlayer1, colour);
    EXPECT_EQ(selected(), in(menu().robotUI[0], "ColorRight"));
    EXPECT_EQ(focusFramesShown(), 1);
}

TEST_F(MenuNavigation, AnOpenPanelKeepsTheFocusUntilCancelledAndGivesItBackToItsOpener) {
    struct Case {
        const char* name;
        eng::GameObject* opener;
        eng::Ref<eng::GameObject> panel;
        eng::GameObject* first;
    };
    const Case cases[] = {
        {"colour", of(menu().colorBtn[0]), menu().colorPanel[0], menu().FirstColorSelect[0].get()},
        {"parameters", of(menu().paramBtn[0]), menu().paramPanel[0], of(menu().resetBtn[0])},
        {"stats", of(menu().statsBtn[0]), menu().paramPanel[0], of(menu().resetBtn[0])},
    };
    for (const Case& c : cases) {
        events().SetSelectedGameObject(c.opener);
        tap(Key::Enter);
        ASSERT_TRUE(c.panel->activeInHierarchy()) << c.name;
        EXPECT_EQ(selected(), c.first) << c.name;
        EXPECT_FALSE(menu().characterArrow[0]->activeInHierarchy()) << c.name << ": the covered arrow is out of reach";
        // Every way out of the panel leads back into it.
        for (MoveDirection d : {MoveDirection::Up, MoveDirection::Up, MoveDirection::Left, MoveDirection::Left,
                                MoveDirection::Down, MoveDirection::Down, MoveDirection::Down, MoveDirection::Right,
                                MoveDirection::Right, MoveDirection::Right, MoveDirection::Right, MoveDirection::Right,
                                MoveDirection::Right, MoveDirection::Right, MoveDirection::Up}) {
            move(d);
            ASSERT_TRUE(selected() && selected()->transform().IsChildOf(&c.panel->transform())) << c.name;
        }
        EXPECT_EQ(focusFramesShown(), 1) << c.name;
        tap(Key::Escape);
        EXPECT_FALSE(c.panel->activeInHierarchy()) << c.name;
        EXPECT_EQ(selected(), c.opener) << c.name;
        EXPECT_TRUE(menu().selectPage->activeInHierarchy()) << c.name << ": cancel in a panel stays on the page";
        EXPECT_TRUE(menu().characterArrow[0]->activeInHierarchy()) << c.name;
    }
    // A swatch chosen by Enter closes the panel and gives the focus to the colour button.
    events().SetSelectedGameObject(of(menu().colorBtn[0]));
    tap(Key::Enter);
    move(MoveDirection::Right);
    move(MoveDirection::Down);
    tap(Key::Enter);
    EXPECT_FALSE(menu().colorPanel[0]->activeInHierarchy());
    EXPECT_EQ(slot(0).color, 7);
    EXPECT_EQ(selected(), of(menu().colorBtn[0]));
    EXPECT_EQ(focusFramesShown(), 1);
}

// From every control that can take the focus, in every direction, with a panel open: the
// controls under the panel are never reached, and the panel's own controls lead only into it.
TEST_F(MenuNavigation, NoControlBehindAnOpenPanelIsReachable) {
    menu().setNumPlayer(2);
    menu().cpuChange(1);
    frames(10);
    for (auto panel : {menu().colorPanel[1], menu().paramPanel[1]}) {
        events().SetSelectedGameObject(panel == menu().colorPanel[1] ? of(menu().colorBtn[1]) : of(menu().paramBtn[1]));
        tap(Key::Enter);
        ASSERT_TRUE(panel->activeInHierarchy());
        std::set<eng::GameObject*> behind;
        for (const auto& under : menu().underPanels[1]) behind.insert(under.get());
        ASSERT_EQ(behind.size(), 2u);
        const auto controls = focusable();
        ASSERT_GT(controls.size(), 20u);
        for (eng::ui::Selectable* from : controls) {
            const bool inside = from->transform().IsChildOf(&panel->transform());
            for (eng::GameObject* to : walkFrom(from)) {
                EXPECT_FALSE(behind.count(to)) << from->gameObject().name() << " reaches a covered control";
                if (inside) {
                    EXPECT_TRUE(to && to->transform().IsChildOf(&panel->transform()))
                        << from->gameObject().name() << " leads out of the open panel";
                }
            }
        }
        events().SetSelectedGameObject(panel == menu().colorPanel[1] ? menu().FirstColorSelect[1].get() : of(menu().resetBtn[1]));
        tap(Key::Escape);
        ASSERT_FALSE(panel->activeInHierarchy());
    }
}

TEST_F(MenuNavigation, TheNeighboursFollowTheLayoutOnScreen) {
    menu().setNumPlayer(2);
    menu().cpuChange(1);  // the opponents' row and the teams' row are shown
    frames(10);
    auto named = [this](const std::string& name) {
        eng::GameObject* go = in(menu().selectPage, name);
        EXPECT_TRUE(go) << name;
        return go;
    };
    struct Step {
        const char* from;
        MoveDirection dir;
        const char* to;
    };
    const Step steps[] = {
        {"Practice", MoveDirection::Right, "fightBtn"},
        {"fightBtn", MoveDirection::Left, "MapRight"},
        {"MapLeft", MoveDirection::Left, "Players4"},
        {"Players1", MoveDirection::Down, "Fewer"},
        {"Difficulty", MoveDirection::Up, "Players4"},
        {"TeamMode", MoveDirection::Down, "Practice"},
        {"Players2", MoveDirection::Right, "Players3"},
    };
    for (const Step& s : steps) {
        events().SetSelectedGameObject(named(s.from));
        move(s.dir);
        EXPECT_EQ(selected(), named(s.to)) << s.from;
    }
    // Down from a card's bottom row: the number nearest below it; up from the band: the card above.
    eng::GameObject* colourRight1 = in(menu().robotUI[1], "ColorRight");
    events().SetSelectedGameObject(colourRight1);
    move(MoveDirection::Down);
    ASSERT_TRUE(selected());
    const float x = colourRight1->transform().position().x;
    float nearest = 1e9f;
    for (int n = 1; n <= 4; ++n)
        nearest = std::min(nearest, std::fabs(named("Players" + std::to_string(n))->transform().position().x - x));
    EXPECT_FLOAT_EQ(std::fabs(selected()->transform().position().x - x), nearest) << selected()->name();
    // Right from a card's last control goes on to the next card.
    events().SetSelectedGameObject(of(menu().colorBtn[0]));
    move(MoveDirection::Right);
    EXPECT_EQ(selected(), of(menu().paramBtn[1]));
}

TEST_F(MenuNavigation, AColourChoiceChangesOnlyItsOwnSlotsPictures) {
    auto picture = [this](int slot) {
        const menus::MenuManager::FlatPicture& p = slot == 0 ? menu().robot1 : menu().robot2;
        std::vector<eng::Color> out;
        for (const auto& im : p) out.push_back(im->color);
        out.push_back(menu().colorBtnImage[static_cast<size_t>(slot)]->color);
        return out;
    };
    const auto first = picture(0), second = picture(1);
    const int firstColour = slot(0).color, firstFlat = state().ColorPlayer1;
    events().SetSelectedGameObject(of(menu().colorBtn[1]));
    tap(Key::Enter);
    move(MoveDirection::Right);
    move(MoveDirection::Right);
    tap(Key::Enter);
    EXPECT_EQ(slot(1).color, 2);
    EXPECT_NE(picture(1), second);
    EXPECT_EQ(picture(0), first) << "player 1's pictures keep their colours";
    EXPECT_EQ(slot(0).color, firstColour);
    EXPECT_EQ(state().ColorPlayer1, firstFlat);
}

}  // namespace
