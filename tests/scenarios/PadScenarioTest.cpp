// Two players on one device in the real match scene: each moves with its own keys, a mouse on an
// on-screen pad steers its slot, and a pad dragged in the pause screen is where it was left at
// the next run's match.
#include <gtest/gtest.h>

#include <memory>

#include "content/fighter/testFighterCont.h"
#include "core/GameManager.h"
#include "core/JoystickLayout.h"
#include "core/JoystickPad.h"
#include "engine/input/Input.h"
#include "engine/input/Key.h"
#include "engine/object/Time.h"
#include "engine/physics/RigidBody2D.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiInstall.h"
#include "engine/ui/UiModule.h"
#include "support/MatchScenarioFixture.h"

namespace {

class PadScenario : public MatchScenarioFixture {
protected:
    void boot() {
        installModules();
        ui->setScreenSize({1920.f, 1080.f});
        bootMatch({.players = 2, .bots = 0});
        engine->runSeconds(1.f, kFrame);
    }
    content::testFighterCont* fighter(int slot) {
        return dynamic_cast<content::testFighterCont*>(core::GameManager::Instance->fighters[slot].get());
    }
    core::JoystickPad* pad(int i) {
        auto layout = core::GameManager::Instance->padLayout.as<core::JoystickLayout>();
        return layout ? layout->joyScript[i].get() : nullptr;
    }
    eng::Vec2 padCentre(int i) { return eng::ui::RectTransform::Of(pad(i)->gameObject())->worldRect().center(); }
    float x(int slot) { return fighter(slot)->getBassin()->position().x; }
    // The mouse, in screen points (y up).
    static eng::Vec2 window(eng::Vec2 s) { return {s.x, 1080.f - s.y}; }
    void mouse(bool down, eng::Vec2 s) {
        eng::Input::pointers().mouseButton(eng::MouseButton::Left, down, window(s));
        engine->runFrames(1, kFrame);
    }
    void mouseTo(eng::Vec2 s) {
        eng::Input::pointers().mouseMoved(window(s));
        engine->runFrames(1, kFrame);
    }
    void click(eng::Vec2 s) {
        mouse(true, s);
        mouse(false, s);
    }
};

TEST_F(PadScenario, TwoPlayersShareTheKeyboardAndTheMouseDragsAPadThatStaysPutForTheNextMatch) {
    boot();
    ASSERT_TRUE(fighter(0) && fighter(1));
    ASSERT_TRUE(pad(0) && pad(1));
    EXPECT_TRUE(pad(0)->gameObject().activeSelf() && pad(1)->gameObject().activeSelf());
    EXPECT_FALSE(pad(2)->gameObject().activeSelf());

    // Slot 0 right with D, slot 1 left with the left arrow, at the same time.
    float x0 = x(0), x1 = x(1);
    eng::Input::keyboard().setKey(eng::Key::D, true);
    eng::Input::keyboard().setKey(eng::Key::LeftArrow, true);
    engine->runSeconds(0.5f, kFrame);
    EXPECT_GT(x(0), x0 + 1.f);
    EXPECT_LT(x(1), x1 - 1.f);
    eng::Input::keyboard().setKey(eng::Key::D, false);
    eng::Input::keyboard().setKey(eng::Key::LeftArrow, false);
    engine->runSeconds(1.f, kFrame);

    // The mouse on slot 1's pad, held to the right of its centre.
    x0 = x(0);
    x1 = x(1);
    const eng::Vec2 c1 = padCentre(1);
    mouse(true, c1 + eng::Vec2{80.f, 0.f});
    engine->runSeconds(0.5f, kFrame);
    EXPECT_GT(x(1), x1 + 1.f);
    EXPECT_NEAR(x(0), x0, 0.3f);
    mouse(false, c1 + eng::Vec2{80.f, 0.f});
    engine->runSeconds(0.5f, kFrame);

    // Pause with the pause button, drag pad 1 up and right, resume with the resume button.
    click({960.f, 1080.f - 70.f});
    ASSERT_EQ(eng::Time::timeScale(), 0.f);
    eng::Vec2 p = padCentre(0);
    mouse(true, p);
    for (int i = 0; i < 10; ++i) {
        p += eng::Vec2{30.f, 20.f};
        mouseTo(p);
    }
    mouse(false, p);
    click(eng::ui::RectTransform::Of(*core::GameManager::Instance->pauseMenu)->worldRect().center());
    ASSERT_EQ(eng::Time::timeScale(), 1.f);
    const eng::Vec2 moved = pad(0)->anchoredPosition();
    EXPECT_GT(moved.x, 409.4f + 100.f);
    EXPECT_GT(moved.y, -159.4f + 100.f);

    // The next run: the same two-player match finds pad 1 where it was left.
    restart();
    boot();
    EXPECT_NEAR(pad(0)->anchoredPosition().x, moved.x, 1e-3f);
    EXPECT_NEAR(pad(0)->anchoredPosition().y, moved.y, 1e-3f);
    EXPECT_NEAR(pad(1)->anchoredPosition().x, 109.4f, 1e-3f);
}

}  // namespace
