// The game as a player starts it: the entry scene opens the menu, the keyboard chooses one
// player (who gets one computer kaiju), the mouse presses fight, the match runs with its two
// fighters, and Home brings the menu back with the same set-up.
#include <gtest/gtest.h>

#include <cmath>

#include "core/GAME_STATE.h"
#include "core/GameManager.h"
#include "core/LaunchOptions.h"
#include "core/ROBOTCONT_CLASS.h"
#include "engine/input/InputModule.h"
#include "engine/physics/Physics2DModule.h"
#include "engine/physics/RigidBody2D.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiInput.h"
#include "menus/MenuManager.h"
#include "support/MenuFixture.h"

namespace {

class MenuToMatch : public MenuTest {
protected:
    // The match needs physics and input beside the menu's modules.
    void installModules() override {
        eng::physics::install(*engine);
        eng::input::install(*engine, true);
        MenuTest::installModules();
    }
    void runUntil(bool (*done)(), float limitSeconds) {
        for (float t = 0.f; t < limitSeconds && !done(); t += kFrame) engine->runFrames(1, kFrame);
    }
    eng::ui::EventSystem& events() { return *eng::ui::EventSystem::current(); }
};

TEST_F(MenuToMatch, OnePlayerAgainstOneComputerFromTheMenuAndHomeAgain) {
    runUntil([] { return static_cast<bool>(menus::MenuManager::instance); }, 1.f);
    ASSERT_TRUE(menus::MenuManager::instance);
    engine->runFrames(2, kFrame);
    menus::MenuManager* menu = menus::MenuManager::instance.get();

    // Keyboard or gamepad: the first step of navigation lands on the one-player button.
    events().navigate(eng::ui::MoveDirection::Down);
    engine->runFrames(1, kFrame);
    ASSERT_EQ(events().currentSelectedGameObject(), menu->player1Btn.get());
    events().submit();
    engine->runFrames(2, kFrame);
    core::GAME_STATE& state = *core::GAME_STATE::instance;
    ASSERT_EQ(state.numPlayer, 1);
    ASSERT_EQ(state.numBot, 1);
    ASSERT_EQ(state.mechas[1]->mechaCont, core::MechaControl::cpu);
    EXPECT_EQ(state.mechas[1]->typeMecha, 1) << "the computer slot plays the kaiju";
    ASSERT_TRUE(menu->selectPage->activeInHierarchy());

    // The mouse presses fight.
    const eng::Vec2 at = eng::ui::RectTransform::Of(menu->fightBtn.get())->worldRect().center();
    events().pointerDown(eng::ui::UiInputEvent::kMousePointer, at);
    events().pointerUp(eng::ui::UiInputEvent::kMousePointer, at);
    runUntil([] { return static_cast<bool>(core::GameManager::Instance); }, 1.f);
    ASSERT_EQ(engine->scenes().activeSceneIndex(), content::kMatchScene);
    EXPECT_FALSE(menus::MenuManager::instance);

    runUntil([] {
        auto* gm = core::GameManager::Instance.get();
        return gm && gm->mapLoaded && gm->robotInMatch.size() == 2;
    }, 4.f);
    core::GameManager* gm = core::GameManager::Instance.get();
    ASSERT_TRUE(gm);
    ASSERT_EQ(gm->robotInMatch.size(), 2u);
    engine->runSeconds(1.f, kFrame);
    for (const auto& fighter : gm->robotInMatch) {
        ASSERT_TRUE(fighter);
        const eng::Vec2 p = fighter->getBassin()->position();
        EXPECT_TRUE(std::isfinite(p.x) && std::isfinite(p.y));
    }

    gm->Home();
    runUntil([] { return static_cast<bool>(menus::MenuManager::instance); }, 1.f);
    ASSERT_TRUE(menus::MenuManager::instance);
    EXPECT_EQ(engine->scenes().activeSceneIndex(), content::kMenuScene);
    engine->runFrames(2, kFrame);
    EXPECT_TRUE(menus::MenuManager::instance->mainPage->activeInHierarchy());
    EXPECT_EQ(state.numPlayer, 1) << "the menu finds the last set-up";
    EXPECT_EQ(state.numBot, 1);
}

// Fighters named on the command line (a --match start) must not follow the player into the
// matches the menu starts: the menu shows the slots' own fighters, and those fight.
class MenuAfterNamedFighters : public MenuToMatch {
protected:
    void installModules() override {
        auto launch = std::make_shared<core::LaunchOptions>();
        launch->match = true;
        launch->characters = {"ape", "ape"};
        engine->setService(launch);
        MenuToMatch::installModules();
    }
};

TEST_F(MenuAfterNamedFighters, TheMenusFightButtonPlaysTheSlotsTheMenuShows) {
    events().navigate(eng::ui::MoveDirection::Down);
    engine->runFrames(1, kFrame);
    events().submit();
    engine->runFrames(2, kFrame);
    core::GAME_STATE& state = *core::GAME_STATE::instance;
    ASSERT_EQ(state.mechas[0]->typeMecha, 1) << "both slots show the kaiju";
    ASSERT_EQ(state.mechas[1]->typeMecha, 1);

    const eng::Vec2 at = eng::ui::RectTransform::Of(menus::MenuManager::instance->fightBtn.get())->worldRect().center();
    events().pointerDown(eng::ui::UiInputEvent::kMousePointer, at);
    events().pointerUp(eng::ui::UiInputEvent::kMousePointer, at);
    runUntil([] { return static_cast<bool>(core::GameManager::Instance); }, 1.f);
    core::GameManager* gm = core::GameManager::Instance.get();
    ASSERT_TRUE(gm);
    ASSERT_FALSE(gm->robotAdress.empty());
    EXPECT_EQ(gm->slotAdress[0], gm->robotAdress[0]);
    EXPECT_EQ(gm->slotAdress[1], gm->robotAdress[0]);
}

}  // namespace
