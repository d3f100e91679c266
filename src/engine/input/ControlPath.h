#pragma once
#include <string>
#include <string_view>

#include "engine/input/GamepadControl.h"
#include "engine/input/Key.h"
#include "engine/input/Pointers.h"

namespace eng {

// A parsed binding path: "<Device>/control", with "<Gamepad#N>/control" for the pad in slot N
// only. Examples: "<Keyboard>/w", "<Keyboard>/rightCtrl", "<Gamepad>/leftStick",
// "<Gamepad#1>/buttonSouth", "<Gamepad>/leftStick/up", "<Gamepad>/dpad", "<Mouse>/leftButton".
struct ControlPath {
    enum class Device { Invalid, Keyboard, Gamepad, Mouse };
    enum class Control { None, Key, Button, LeftStick, RightStick, Dpad, LeftTrigger, RightTrigger, MouseButton };
    // Which piece of a two-axis control the path reads.
    enum class Part { Whole, X, Y, Up, Down, Left, Right };

    Device device = Device::Invalid;
    int padSlot = -1;  // -1: any pad
    Control control = Control::None;
    Part part = Part::Whole;
    Key key = Key::None;
    GamepadButton button = GamepadButton::South;
    MouseButton mouseButton = MouseButton::Left;

    bool valid() const { return device != Device::Invalid; }
    // Two-axis value (stick, d-pad) rather than a single number.
    bool isVector() const {
        return part == Part::Whole && (control == Control::LeftStick || control == Control::RightStick ||
                                       control == Control::Dpad);
    }

    // Parses a path; the result is invalid (never throws) for text it cannot read.
    static ControlPath parse(std::string_view path);
    // The same path restricted to one pad slot: "<Gamepad>/x" becomes "<Gamepad#N>/x".
    // Paths of other devices come back unchanged.
    static std::string withPadSlot(std::string_view path, int slot);
};

}  // namespace eng
