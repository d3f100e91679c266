#pragma once
#include <array>
#include <bitset>
#include <cstdint>
#include <string_view>

#include "engine/input/Key.h"

namespace eng {

// Keyboard state. The back end feeds key changes at any time; commit() (once a frame, in the
// input phase) turns them into what the frame reads: held, pressed this frame and released this
// frame. A key pressed and released between two frames reads as pressed and released, not held;
// pressCount says how often it went down in that time (two quick taps inside one slow frame are two).
class Keyboard {
public:
    void setKey(Key key, bool down);
    // Lets go of every key (the window lost focus).
    void releaseAll();
    void commit();

    bool isHeld(Key key) const { return valid(key) && held_[index(key)]; }
    bool wasPressedThisFrame(Key key) const { return valid(key) && pressed_[index(key)]; }
    bool wasReleasedThisFrame(Key key) const { return valid(key) && released_[index(key)]; }
    int pressCount(Key key) const { return valid(key) ? presses_[index(key)] : 0; }
    // By control name ("w", "space", "rightCtrl"); an unknown name reads as not held.
    bool isHeld(std::string_view name) const;
    bool wasPressedThisFrame(std::string_view name) const;
    bool wasReleasedThisFrame(std::string_view name) const;
    bool anyKeyHeld() const { return held_.any(); }
    bool anyKeyPressedThisFrame() const { return pressed_.any(); }

private:
    static constexpr size_t kCount = static_cast<size_t>(Key::Count);
    static bool valid(Key key) { return key > Key::None && key < Key::Count; }
    static size_t index(Key key) { return static_cast<size_t>(key); }

    std::bitset<kCount> raw_, rawPressed_, rawReleased_;
    std::bitset<kCount> held_, pressed_, released_;
    std::array<uint8_t, kCount> rawPresses_{}, presses_{};
};

}  // namespace eng
