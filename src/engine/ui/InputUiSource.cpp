#include "engine/ui/InputUiSource.h"

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/input/InputModule.h"
#include "engine/input/InputSystem.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/UiModule.h"
#include "engine/ui/UiSettings.h"

namespace eng::ui {

InputUiSource::InputUiSource(Engine& engine, UiModule& ui) : engine_(&engine), ui_(&ui) {}

void InputUiSource::feed(EventSystem& events, float dt) {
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
        if (p.pressedThisFrame) {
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
    if (k.isHeld(Key::LeftArrow) || k.isHeld(Key::A)) v.x -= 1.f;
    if (k.isHeld(Key::RightArrow) || k.isHeld(Key::D)) v.x += 1.f;
    if (k.isHeld(Key::UpArrow) || k.isHeld(Key::W)) v.y += 1.f;
    if (k.isHeld(Key::DownArrow) || k.isHeld(Key::S)) v.y -= 1.f;
    for (int slot : input.gamepads().slots()) {
        const Gamepad* pad = input.gamepads().slot(slot);
        if (!pad) continue;
        for (Vec2 c : {pad->dpad(), pad->leftStick()})
            if (c.sqrMagnitude() > v.sqrMagnitude()) v = c;
    }
    if (v.magnitude() < UiSettings::kNavigationDeadZone) return MoveDirection::None;
    if (std::fabs(v.x) >= std::fabs(v.y)) return v.x < 0.f ? MoveDirection::Left : MoveDirection::Right;
    return v.y < 0.f ? MoveDirection::Down : MoveDirection::Up;
}

MoveDirection InputUiSource::tappedDirection(const InputSystem& input) {
    const Keyboard& k = input.keyboard();
    auto key = [&k](Key a, Key b) { return k.wasPressedThisFrame(a) || k.wasPressedThisFrame(b); };
    bool left = key(Key::LeftArrow, Key::A), right = key(Key::RightArrow, Key::D);
    bool up = key(Key::UpArrow, Key::W), down = key(Key::DownArrow, Key::S);
    for (int slot : input.gamepads().slots())
        if (const Gamepad* pad = input.gamepads().slot(slot)) {
            left = left || pad->wasPressedThisFrame(GamepadButton::DpadLeft);
            right = right || pad->wasPressedThisFrame(GamepadButton::DpadRight);
            up = up || pad->wasPressedThisFrame(GamepadButton::DpadUp);
            down = down || pad->wasPressedThisFrame(GamepadButton::DpadDown);
        }
    if (left != right) return left ? MoveDirection::Left : MoveDirection::Right;
    if (up != down) return up ? MoveDirection::Up : MoveDirection::Down;
    return MoveDirection::None;
}

void InputUiSource::feedNavigation(EventSystem& events, InputSystem& input, float dt) {
    MoveDirection dir = heldDirection(input);
    if (dir == MoveDirection::None) {
        // A key or button pressed and let go between two frames is still one step.
        if (MoveDirection tapped = tappedDirection(input); tapped != MoveDirection::None) events.navigate(tapped);
        held_ = dir;
    } else if (dir != held_) {
        held_ = dir;
        repeatIn_ = UiSettings::kNavigationRepeatDelay;
        events.navigate(dir);
    } else {
        repeatIn_ -= dt;
        if (repeatIn_ <= 0.f) {
            repeatIn_ += UiSettings::kNavigationRepeatPeriod;
            if (repeatIn_ <= 0.f) repeatIn_ = UiSettings::kNavigationRepeatPeriod;
            events.navigate(dir);
        }
    }
    const Keyboard& k = input.keyboard();
    bool submit = k.wasPressedThisFrame(Key::Enter) || k.wasPressedThisFrame(Key::NumpadEnter);
    bool cancel = k.wasPressedThisFrame(Key::Escape);
    for (int slot : input.gamepads().slots())
        if (const Gamepad* pad = input.gamepads().slot(slot)) {
            submit = submit || pad->wasPressedThisFrame(GamepadButton::South);
            cancel = cancel || pad->wasPressedThisFrame(GamepadButton::East);
        }
    if (submit) events.submit();
    if (cancel) events.cancel();
}

}  // namespace eng::ui
