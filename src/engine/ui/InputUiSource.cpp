/*
 * Translates the input state of a frame into event system calls: pointers and wheel first, then
 * navigation, submit and cancel. Presses are counted rather than tested, so several within one
 * frame each send their own event. Only the held direction and the repeat countdown are kept
 * between feeds. Feeding twice on the same input state would send its presses twice.
 */
#include "engine/ui/InputUiSource.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/input/InputModule.h"
#include "engine/input/InputSystem.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/UiModule.h"
#include "engine/ui/UiSettings.h"

namespace eng::ui {

// Both are kept as plain pointers, so they must outlive this source.
InputUiSource::InputUiSource(Engine& engine, UiModule& ui) : engine_(&engine), ui_(&ui) {}

void InputUiSource::feed(EventSystem& events, float dt) {
    // Looked up on each feed, not stored, so the source follows the module's presence.
    InputModule* module = engine_->module<InputModule>();
    if (!module) return;
    InputSystem& input = module->system();
    feedPointers(events, input);
    feedNavigation(events, input, dt);
}

void InputUiSource::feedPointers(EventSystem& events, InputSystem& input) {
    const float height = ui_->screenSize().y;
    const Pointers& pointers = input.pointers();
    for (const Pointer& p : pointers.pointers()) {
        int id = p.isTouch() ? p.id - 1 : UiInputEvent::kMousePointer;
        Vec2 screen = UiInputEvent::fromWindow(p.position, height);
        // The order is down or move, then up, so a tap that starts and ends in one frame still
        // arrives as a down followed by an up. A press needs no move of its own, because the down
        // carries the position.
        if (p.pressedThisFrame) {
            // The mouse also reports moves with no button held, while a finger does so only while
            // it is down.
            events.pointerDown(id, screen);
        } else if (p.delta != Vec2{} && (p.isDown || !p.isTouch())) {
            events.pointerMove(id, screen);
        }
        if (p.releasedThisFrame) events.pointerUp(id, screen);
    }
    if (float w = pointers.wheel(); w != 0.f) {
        Vec2 at = UiInputEvent::fromWindow(pointers.mouse().position, height);
        events.scroll(UiInputEvent::kMousePointer, at, {0.f, w * UiSettings::kScrollPixelsPerStep});
    }
}

MoveDirection InputUiSource::heldDirection(const InputSystem& input) {
    const Keyboard& k = input.keyboard();
    Vec2 v{};
    // An arrow and its letter count once together, and opposite directions cancel out.
    if (k.isHeld(Key::LeftArrow) || k.isHeld(Key::A)) v.x -= 1.f;
    if (k.isHeld(Key::RightArrow) || k.isHeld(Key::D)) v.x += 1.f;
    if (k.isHeld(Key::UpArrow) || k.isHeld(Key::W)) v.y += 1.f;
    if (k.isHeld(Key::DownArrow) || k.isHeld(Key::S)) v.y -= 1.f;
    for (int slot : input.gamepads().slots()) {
        const Gamepad* pad = input.gamepads().slot(slot);
        if (!pad) continue;
        // The longest vector wins; devices are not added up. On equal length the earlier one
        // stays, so the keys come before the pads.
        for (Vec2 c : {pad->dpad(), pad->leftStick()})
            if (c.sqrMagnitude() > v.sqrMagnitude()) v = c;
    }
    if (v.magnitude() < UiSettings::kNavigationDeadZone) return MoveDirection::None;
    // A tie goes to the horizontal axis: Left and Up held together give (-1, 1) and so Left.
    if (std::fabs(v.x) >= std::fabs(v.y)) return v.x < 0.f ? MoveDirection::Left : MoveDirection::Right;
    return v.y < 0.f ? MoveDirection::Down : MoveDirection::Up;
}

int InputUiSource::presses(const InputSystem& input, MoveDirection dir) {
    Key a = Key::None, b = Key::None;
    GamepadButton pad = GamepadButton::Count;
    switch (dir) {
    case MoveDirection::Left: a = Key::LeftArrow, b = Key::A, pad = GamepadButton::DpadLeft; break;
    case MoveDirection::Right: a = Key::RightArrow, b = Key::D, pad = GamepadButton::DpadRight; break;
    case MoveDirection::Up: a = Key::UpArrow, b = Key::W, pad = GamepadButton::DpadUp; break;
    case MoveDirection::Down: a = Key::DownArrow, b = Key::S, pad = GamepadButton::DpadDown; break;
    // Returns before the counting, so Key::None and the Count placeholder are not looked up.
    case MoveDirection::None: return 0;
    }
    int n = input.keyboard().pressCount(a) + input.keyboard().pressCount(b);
    for (int slot : input.gamepads().slots())
        if (const Gamepad* p = input.gamepads().slot(slot)) n += p->pressCount(pad);
    return n;
}

void InputUiSource::feedNavigation(EventSystem& events, InputSystem& input, float dt) {
    MoveDirection dir = heldDirection(input);
    if (dir == MoveDirection::None) {
        // A key or button pressed and let go between two frames is still one step each time.
        for (MoveDirection d : {MoveDirection::Left, MoveDirection::Right, MoveDirection::Up, MoveDirection::Down})
            for (int n = presses(input, d); n > 0; --n) events.navigate(d);
        // Forgetting the direction makes the next hold a new one, with an immediate step and the
        // full delay.
        held_ = dir;
    } else if (dir != held_) {
        // A new direction steps at once. A stick has no press count here, which is why at least
        // one step is sent.
        held_ = dir;
        repeatIn_ = UiSettings::kNavigationRepeatDelay;
        // A tap just before the hold began (both inside one frame) is a step of its own.
        for (int n = std::max(presses(input, dir), 1); n > 0; --n) events.navigate(dir);
    } else {
        repeatIn_ -= dt;
        if (repeatIn_ <= 0.f) {
            // Adding the period instead of resetting to it keeps the rhythm: if the countdown
            // stands at -0.02 and the period were 0.1, the next step is due in 0.08.
            repeatIn_ += UiSettings::kNavigationRepeatPeriod;
            // After a frame longer than the period the missed steps are dropped, so a stall does
            // not cause a burst.
            if (repeatIn_ <= 0.f) repeatIn_ = UiSettings::kNavigationRepeatPeriod;
            events.navigate(dir);
        }
    }
    const Keyboard& k = input.keyboard();
    // Summed over the keyboard and the pads: Enter and a south button pressed in the same frame
    // submit twice.
    int submit = k.pressCount(Key::Enter) + k.pressCount(Key::NumpadEnter);
    int cancel = k.pressCount(Key::Escape);
    for (int slot : input.gamepads().slots())
        if (const Gamepad* pad = input.gamepads().slot(slot)) {
            submit += pad->pressCount(GamepadButton::South);
            cancel += pad->pressCount(GamepadButton::East);
        }
    for (; submit > 0; --submit) events.submit();
    for (; cancel > 0; --cancel) events.cancel();
}

}  // namespace eng::ui
