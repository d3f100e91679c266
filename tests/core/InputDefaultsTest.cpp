/*
 * Loads the default input definition and checks that four players can share one keyboard while
 * each also has a pad. The Player map is cloned once per slot, and each clone gets its own binding
 * mask and pad slot before it is enabled. Each round presses one slot's keys, then moves that
 * slot's pad, and reads all four clones, so a binding that leaks to another slot is caught as well
 * as one that is missing. Every change of device state needs an input.update() before the clones
 * are read.
 */
#include <gtest/gtest.h>

#include <vector>

#include "content/InputDefaults.h"
#include "engine/input/InputActionAsset.h"
#include "engine/input/InputSystem.h"

using namespace eng;

// Each of the four player slots, masked to its own keyboard group and the gamepad group and bound
// to its own pad, moves and punches with its own keys and pad only.
TEST(InputDefaults, FourPlayersHaveDistinctKeysAndOnePadEach) {
    InputSystem input;
    auto asset = InputActionAsset::FromJson(content::InputDefaults::definitionText(), input);
    ASSERT_NE(asset->FindActionMap("Player"), nullptr);
    ASSERT_NE(asset->FindAction("Player/Pause"), nullptr);
    ASSERT_NE(asset->FindAction("UI/Move"), nullptr);
    ASSERT_NE(asset->FindAction("UI/Pause"), nullptr);

    struct Slot { Key right; Key up; Key punch; };
    const Slot keys[4] = {{Key::D, Key::W, Key::Space},
                          {Key::RightArrow, Key::UpArrow, Key::RightCtrl},
                          {Key::L, Key::I, Key::U},
                          {Key::Numpad6, Key::Numpad8, Key::Numpad0}};
    std::vector<std::unique_ptr<InputActionMap>> players;
    for (int s = 0; s < 4; ++s) {
        // A clone per slot keeps the masks and pad slots apart; set on the shared map, each slot
        // would overwrite the one before.
        auto map = asset->FindActionMap("Player")->Clone();
        map->SetBindingMask(content::InputDefaults::keyboardGroup(s) + ";" + content::InputDefaults::kGamepadGroup);
        map->SetGamepadSlot(s);
        map->Enable();
        players.push_back(std::move(map));
    }
    // The ids are connected in ascending order, and the checks below rely on pad 100 + s serving
    // slot s.
    for (int s = 0; s < 4; ++s) input.gamepads().connect(100 + s, "pad");

    for (int active = 0; active < 4; ++active) {
        input.keyboard().setKey(keys[active].right, true);
        input.keyboard().setKey(keys[active].up, true);
        input.keyboard().setKey(keys[active].punch, true);
        input.update();
        for (int s = 0; s < 4; ++s) {
            Vec2 v = players[s]->FindAction("Move")->ReadValue<Vec2>();
            bool punch = players[s]->FindAction("Punch")->IsPressed();
            if (s == active) {
                // Right and up together give (1, 1), which is scaled to length 1: 1 / √2 = 0.7071
                // on each axis.
                EXPECT_NEAR(v.x, 0.7071f, 1e-3f) << "slot " << s;
                EXPECT_NEAR(v.y, 0.7071f, 1e-3f) << "slot " << s;
                EXPECT_TRUE(punch) << "slot " << s;
            } else {
                EXPECT_EQ(v, Vec2()) << "slot " << s << " moved by the keys of slot " << active;
                EXPECT_FALSE(punch) << "slot " << s << " punched with the keys of slot " << active;
            }
        }
        // The release is taken in by the update() after the pad is set, so the next readings come
        // from the pad alone.
        input.keyboard().releaseAll();

        input.gamepads().setAxis(100 + active, GamepadAxis::LeftX, -1.f);
        input.gamepads().setButton(100 + active, GamepadButton::South, true);
        input.update();
        for (int s = 0; s < 4; ++s) {
            EXPECT_EQ(players[s]->FindAction("Move")->ReadValue<Vec2>(), s == active ? Vec2(-1, 0) : Vec2()) << s;
            EXPECT_EQ(players[s]->FindAction("Punch")->IsPressed(), s == active) << s;
        }
        // The pad is let go and updated here so that the next slot's key round starts from rest.
        input.gamepads().releaseAll();
        input.update();
    }
}
