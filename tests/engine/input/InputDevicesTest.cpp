/*
 * Drives the input devices directly, without a back end or an engine, and checks what they report.
 * The pointer and keyboard tests feed raw calls such as touchDown, mouseButton or setKey into an
 * InputSystem of their own, then call update(), which closes the frame; pressed, released and
 * delta values are read after that call. Gamepad connections are announced without an update. The
 * last test needs no InputSystem, since it parses and rewrites path strings.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/input/ControlPath.h"
#include "engine/input/InputSystem.h"

using namespace eng;

TEST(InputDevices, TouchIdsAreReusedOnlyAfterRelease) {
    InputSystem input;
    Pointers& p = input.pointers();
    EXPECT_EQ(p.touchDown(501, {10, 20}), 1);
    EXPECT_EQ(p.touchDown(502, {30, 40}), 2);
    input.update();
    ASSERT_EQ(p.touchCount(), 2);
    EXPECT_TRUE(p.find(1)->pressedThisFrame);

    p.touchMoved(501, {15, 20});
    p.touchUp(501, {15, 25});
    EXPECT_EQ(p.touchDown(503, {0, 0}), 3);  // 1 waits for its release frame
    input.update();
    const Pointer* lifted = p.find(1);
    ASSERT_NE(lifted, nullptr);
    EXPECT_TRUE(lifted->releasedThisFrame);
    EXPECT_FALSE(lifted->isDown);
    // Moves within one frame add up: (10, 20) to (15, 20) to the lift at (15, 25) gives (5, 5).
    EXPECT_EQ(lifted->delta, Vec2(5, 5));
    // A lifted touch stays listed for one update so that its release can be seen; the next update
    // drops it and frees its id.
    input.update();
    EXPECT_EQ(p.find(1), nullptr);
    // Ids 2 and 3 are still held, so the freed 1 is the lowest one.
    EXPECT_EQ(p.touchDown(504, {0, 0}), 1);
}

TEST(InputDevices, MouseIsPointerZero) {
    InputSystem input;
    Pointers& p = input.pointers();
    p.mouseButton(MouseButton::Left, true, {100, 50});
    input.update();
    ASSERT_FALSE(p.pointers().empty());
    EXPECT_EQ(p.pointers()[0].id, 0);
    EXPECT_TRUE(p.mouse().isDown);
    EXPECT_TRUE(p.mouse().pressedThisFrame);
    EXPECT_EQ(p.mouse().position, Vec2(100, 50));
    p.mouseMoved({110, 40});
    input.update();
    // y goes from 50 to 40, hence -10. The button is still held, but its press counted for the
    // earlier frame only.
    EXPECT_EQ(p.mouse().delta, Vec2(10, -10));
    EXPECT_FALSE(p.mouse().pressedThisFrame);
}

TEST(InputDevices, KeyboardFramesAndNames) {
    InputSystem input;
    Keyboard& k = input.keyboard();
    k.setKey(Key::RightCtrl, true);
    input.update();
    EXPECT_TRUE(k.isHeld("rightCtrl"));
    EXPECT_TRUE(k.wasPressedThisFrame(Key::RightCtrl));
    EXPECT_FALSE(k.isHeld("nosuchkey"));
    // No key-up is sent: the release seen after the next update comes from this call alone.
    input.releaseAll();  // focus lost
    input.update();
    EXPECT_FALSE(k.isHeld(Key::RightCtrl));
    EXPECT_TRUE(k.wasReleasedThisFrame(Key::RightCtrl));
    // Each key but value 0 must survive the trip to its name and back, so a missing name or one
    // shared by two keys fails here.
    for (int i = 1; i < static_cast<int>(Key::Count); ++i) {
        Key key = static_cast<Key>(i);
        EXPECT_EQ(keyFromName(keyName(key)), key) << keyName(key);
    }
}

TEST(InputDevices, GamepadHotPlugUsesLowestFreeSlot) {
    InputSystem input;
    std::vector<std::string> notices;
    auto note = [&](char sign, int slot, const std::string& n) {
        std::string line(1, sign);
        line += std::to_string(slot);
        line += n;
        notices.push_back(line);
    };
    input.gamepads().added.add([&](int slot, const std::string& n) { note('+', slot, n); });
    input.gamepads().removed.add([&](int slot, const std::string& n) { note('-', slot, n); });
    input.gamepads().connect(10, "a");
    input.gamepads().connect(11, "b");
    input.gamepads().disconnect(10);
    input.gamepads().connect(12, "c");
    input.gamepads().disconnect(99);  // unknown: ignored
    // Pad 10 leaves slot 0 empty while pad 11 keeps slot 1, so pad 12 takes 0 rather than 2.
    EXPECT_EQ(notices, (std::vector<std::string>{"+0a", "+1b", "-0a", "+0c"}));
    EXPECT_EQ(input.gamepads().count(), 2);
    EXPECT_EQ(input.gamepads().slot(0)->name(), "c");
}

TEST(InputDevices, ControlPaths) {
    // A slot of -1 means that the path names no particular pad.
    struct Case { const char* path; bool valid; ControlPath::Device device; int slot; };
    for (Case c : {Case{"<Keyboard>/w", true, ControlPath::Device::Keyboard, -1},
                   {"<keyboard>/RightCtrl", true, ControlPath::Device::Keyboard, -1},
                   {"<Gamepad>/leftStick", true, ControlPath::Device::Gamepad, -1},
                   {"<Gamepad#2>/leftStick/up", true, ControlPath::Device::Gamepad, 2},
                   {"<Gamepad>/a", true, ControlPath::Device::Gamepad, -1},
                   {"<Mouse>/leftButton", true, ControlPath::Device::Mouse, -1},
                   {"<Gamepad#x>/leftStick", false, ControlPath::Device::Invalid, -1},
                   {"<Gamepad>/leftStick/sideways", false, ControlPath::Device::Invalid, -1},
                   {"<Keyboard>/", false, ControlPath::Device::Invalid, -1},
                   {"Keyboard/w", false, ControlPath::Device::Invalid, -1},
                   {"", false, ControlPath::Device::Invalid, -1}}) {
        ControlPath p = ControlPath::parse(c.path);
        EXPECT_EQ(p.valid(), c.valid) << c.path;
        EXPECT_EQ(p.device, c.device) << c.path;
        if (c.valid) {
            EXPECT_EQ(p.padSlot, c.slot) << c.path;
        }
    }
    EXPECT_EQ(ControlPath::withPadSlot("<Gamepad>/buttonSouth", 3), "<Gamepad#3>/buttonSouth");
    EXPECT_EQ(ControlPath::withPadSlot("<Gamepad#3>/buttonSouth", -1), "<Gamepad>/buttonSouth");
    EXPECT_EQ(ControlPath::withPadSlot("<Keyboard>/w", 3), "<Keyboard>/w");
}
