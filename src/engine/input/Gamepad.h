#pragma once
#include <array>
#include <bitset>
#include <cstdint>
#include <string>

#include "engine/input/GamepadControl.h"
#include "engine/math/Vec2.h"

namespace eng {

// One connected gamepad as a frame reads it. `slot` is its player-facing number: the lowest free
// one when it connected, kept while it stays connected.
class Gamepad {
public:
    int slot() const { return slot_; }
    int64_t deviceId() const { return deviceId_; }
    const std::string& name() const { return name_; }

    bool isHeld(GamepadButton b) const { return held_[idx(b)]; }
    bool wasPressedThisFrame(GamepadButton b) const { return pressed_[idx(b)]; }
    bool wasReleasedThisFrame(GamepadButton b) const { return released_[idx(b)]; }
    // How often the button went down since the frame before (two quick taps in one frame are two).
    int pressCount(GamepadButton b) const { return presses_[idx(b)]; }
    // Raw axis value (y up), before any dead zone.
    float axis(GamepadAxis a) const { return axes_[static_cast<size_t>(a)]; }
    // Sticks with the radial dead zone applied; length in [0, 1].
    Vec2 leftStick() const;
    Vec2 rightStick() const;
    Vec2 dpad() const;
    // Triggers with their dead zone, in [0, 1].
    float leftTrigger() const;
    float rightTrigger() const;

private:
    friend class Gamepads;
    static size_t idx(GamepadButton b) { return static_cast<size_t>(b); }
    static constexpr size_t kButtons = static_cast<size_t>(GamepadButton::Count);
    static constexpr size_t kAxes = static_cast<size_t>(GamepadAxis::Count);

    int slot_ = 0;
    int64_t deviceId_ = 0;
    std::string name_;
    std::bitset<kButtons> raw_, rawPressed_, rawReleased_;
    std::bitset<kButtons> held_, pressed_, released_;
    std::array<uint8_t, kButtons> rawPresses_{}, presses_{};
    std::array<float, kAxes> rawAxes_{}, axes_{};
};

// Radial dead zone: lengths below `min` read zero, the rest is rescaled so `max` and beyond read one.
Vec2 applyStickDeadZone(Vec2 v, float min, float max);

}  // namespace eng
