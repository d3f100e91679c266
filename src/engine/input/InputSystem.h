#pragma once
#include <cstdint>
#include <vector>

#include "engine/input/ControlPath.h"
#include "engine/input/Gamepads.h"
#include "engine/input/Keyboard.h"
#include "engine/input/Pointers.h"
#include "engine/object/Event.h"
#include "engine/object/Lifetime.h"

namespace eng {

class InputAction;

// The devices and the enabled actions. A back end feeds device changes; update(), once a frame
// in the input phase, commits them and updates every enabled action (firing its callbacks).
// Window notices from the back end are passed on to whoever listens (the render back end).
class InputSystem {
public:
    InputSystem() = default;
    ~InputSystem();
    InputSystem(const InputSystem&) = delete;
    InputSystem& operator=(const InputSystem&) = delete;

    Keyboard& keyboard() { return keyboard_; }
    const Keyboard& keyboard() const { return keyboard_; }
    Pointers& pointers() { return pointers_; }
    const Pointers& pointers() const { return pointers_; }
    Gamepads& gamepads() { return gamepads_; }
    const Gamepads& gamepads() const { return gamepads_; }

    void update();
    uint64_t frame() const { return frame_; }

    // Lets go of every key, button and finger (the window lost focus).
    void releaseAll();

    // The current value of a control: two axes for sticks and the d-pad, a number in x otherwise.
    // A path for any pad reads the pad whose value is largest.
    Vec2 read(const ControlPath& path) const;
    // Whether a button-like control went down during the last frame (even if it is up again).
    bool pressedThisFrame(const ControlPath& path) const;

    // Window notices.
    Event<> quitRequested;
    Event<> fullscreenToggled;
    Event<int, int> windowResized;
    Event<bool> focusChanged;

    // Enabled actions register here (InputAction does this itself).
    void registerAction(InputAction* action);
    void unregisterAction(InputAction* action);
    size_t enabledActionCount() const;

    const LifeToken& lifetimeToken() const { return life_; }

private:
    Keyboard keyboard_;
    Pointers pointers_;
    Gamepads gamepads_;
    std::vector<InputAction*> actions_;  // null entries are removed after the update pass
    bool updating_ = false;
    uint64_t frame_ = 0;
    LifeToken life_ = std::make_shared<Lifetime>();
};

}  // namespace eng
