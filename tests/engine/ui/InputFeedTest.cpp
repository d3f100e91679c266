#include <gtest/gtest.h>

#include <optional>

#include "engine/input/InputModule.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/UiFixture.h"

using namespace eng;
using namespace eng::ui;

// The input module's devices reach the event system: touches and the mouse as pointers (window
// coordinates flipped to the screen's y-up), keys and pads as navigation and submit.
class InputFeedTest : public UiTest {
protected:
    void beforeUi() override { input = &eng::input::install(*engine, true).system(); }
    void SetUp() override {
        UiTest::SetUp();
        for (int i = 0; i < 2; ++i) {
            b[i] = UiFactory::CreateButton(root(), "b", "b", {200.f, 100.f});
            rt(&b[i]->gameObject()).setAnchoredPosition({i * 400.f, 300.f});  // screen y 840 = window y 240
            b[i]->onClick.add([this, i] { ++clicks[i]; });
        }
    }
    InputSystem* input = nullptr;
    Button* b[2] = {};
    int clicks[2] = {0, 0};
};

TEST_F(InputFeedTest, TouchAndMouseTapsClickAtTheFlippedPosition) {
    input->pointers().touchDown(77, {960.f, 240.f});
    frame();
    input->pointers().touchUp(77, {960.f, 240.f});
    frame();
    EXPECT_EQ(clicks[0], 1);
    // The same window point without the flip would be screen y 240, where nothing is.
    input->pointers().mouseButton(MouseButton::Left, true, {1360.f, 240.f});
    input->pointers().mouseButton(MouseButton::Left, false, {1360.f, 240.f});
    frame();
    EXPECT_EQ(clicks[1], 1);
    EXPECT_EQ(clicks[0], 1);
}

TEST_F(InputFeedTest, HeldKeysNavigateWithRepeatAndEnterSubmits) {
    b[0]->Select();
    input->keyboard().setKey(Key::RightArrow, true);
    frame();
    EXPECT_EQ(ui->eventSystem().currentSelectedGameObject(), &b[1]->gameObject());
    input->keyboard().setKey(Key::RightArrow, false);
    frame();
    input->keyboard().setKey(Key::LeftArrow, true);
    frame();
    EXPECT_EQ(ui->eventSystem().currentSelectedGameObject(), &b[0]->gameObject());
    input->keyboard().setKey(Key::LeftArrow, false);
    frame();
    input->keyboard().setKey(Key::Enter, true);
    frame();
    input->keyboard().setKey(Key::Enter, false);
    frame();
    EXPECT_EQ(clicks[0], 1);
}

TEST_F(InputFeedTest, GamepadDpadRepeatsWhileHeld) {
    input->gamepads().connect(5, "pad");
    b[0]->Select();
    int moves = 0;
    ui->eventSystem().sendNavigationEvents = true;
    input->gamepads().setButton(5, GamepadButton::DpadRight, true);
    GameObject* last = nullptr;
    // One second held: the first step at once, the repeats from 0.5 s every 0.1 s.
    for (int i = 0; i < 60; ++i) {
        frame();
        GameObject* now = ui->eventSystem().currentSelectedGameObject();
        if (now != last) ++moves;
        last = now;
        // Keep bouncing between the two buttons: put the selection back on the left one.
        if (now == &b[1]->gameObject()) b[0]->Select();
    }
    EXPECT_GE(moves, 6);
    EXPECT_LE(moves, 14);
    input->gamepads().setButton(5, GamepadButton::DpadRight, false);
    input->gamepads().setButton(5, GamepadButton::South, true);
    b[0]->Select();
    frame();
    EXPECT_EQ(clicks[0], 1);
}

// A real tap is shorter than a menu frame: down and up arrive between two frames. Each such tap
// is one step or one press, never none; two taps inside one slow frame are two.
TEST_F(InputFeedTest, APressAndReleaseWithinOneFrameIsOnePress) {
    eng::ui::Button* third = UiFactory::CreateButton(root(), "c", "c", {200.f, 100.f});
    rt(&third->gameObject()).setAnchoredPosition({800.f, 300.f});
    input->gamepads().connect(5, "pad");
    struct Tap {
        const char* name;
        std::optional<Key> key;
        std::optional<GamepadButton> button;
        int taps, moves, clicks;
    };
    const Tap taps[] = {
        {"right arrow", Key::RightArrow, {}, 1, 1, 0},      {"D", Key::D, {}, 1, 1, 0},
        {"d-pad right", {}, GamepadButton::DpadRight, 1, 1, 0}, {"Enter", Key::Enter, {}, 1, 0, 1},
        {"south button", {}, GamepadButton::South, 1, 0, 1},  {"right arrow twice", Key::RightArrow, {}, 2, 2, 0},
        {"d-pad right twice", {}, GamepadButton::DpadRight, 2, 2, 0}, {"Enter twice", Key::Enter, {}, 2, 0, 2},
        {"south button twice", {}, GamepadButton::South, 2, 0, 2},
    };
    for (const Tap& t : taps) {
        b[0]->Select();
        for (int& c : clicks) c = 0;
        for (int i = 0; i < t.taps; ++i) {
            if (t.key) {
                input->keyboard().setKey(*t.key, true);
                input->keyboard().setKey(*t.key, false);
            } else {
                input->gamepads().setButton(5, *t.button, true);
                input->gamepads().setButton(5, *t.button, false);
            }
        }
        for (int i = 0; i < 3; ++i) frame();
        // The buttons stand left to right: the number of steps taken is where the focus is.
        GameObject* const row[] = {&b[0]->gameObject(), &b[1]->gameObject(), &third->gameObject()};
        EXPECT_EQ(ui->eventSystem().currentSelectedGameObject(), row[t.moves]) << t.name;
        EXPECT_EQ(clicks[0], t.clicks) << t.name;
    }
}
