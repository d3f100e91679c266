/*
 * Commits device state once a frame, runs the registered actions on it, and resolves control paths
 * to values. Changes gather in the devices until update() commits them, so a key or mouse button
 * read from an action's update belongs to the new frame. The action list holds plain pointers and
 * may change during the pass, which updating_ guards: removal then only nulls an entry, and the
 * list is compacted afterwards.
 */
#include "engine/input/InputSystem.h"

#include <algorithm>

#include "engine/input/InputAction.h"

namespace eng {

namespace {

// A single-axis part lands in x, even when it comes from y, because callers read a plain number
// there. For v = {-0.5, 0.25}, Left gives {0.5, 0}, Up gives {0.25, 0}, and Right and Down give
// zero.
Vec2 partOf(Vec2 v, ControlPath::Part part) {
    switch (part) {
    case ControlPath::Part::Whole: return v;
    case ControlPath::Part::X: return {v.x, 0.f};
    case ControlPath::Part::Y: return {v.y, 0.f};
    case ControlPath::Part::Up: return {std::max(v.y, 0.f), 0.f};
    case ControlPath::Part::Down: return {std::max(-v.y, 0.f), 0.f};
    case ControlPath::Part::Left: return {std::max(-v.x, 0.f), 0.f};
    case ControlPath::Part::Right: return {std::max(v.x, 0.f), 0.f};
    }
    return v;
}

Vec2 readPad(const Gamepad& g, const ControlPath& p) {
    switch (p.control) {
    case ControlPath::Control::Button: return {g.isHeld(p.button) ? 1.f : 0.f, 0.f};
    case ControlPath::Control::LeftStick: return partOf(g.leftStick(), p.part);
    case ControlPath::Control::RightStick: return partOf(g.rightStick(), p.part);
    case ControlPath::Control::Dpad: return partOf(g.dpad(), p.part);
    case ControlPath::Control::LeftTrigger: return {g.leftTrigger(), 0.f};
    case ControlPath::Control::RightTrigger: return {g.rightTrigger(), 0.f};
    default: return {};
    }
}

}  // namespace

InputSystem::~InputSystem() {
    // Marked first, so whoever checks the token during the calls below already sees the system as
    // gone.
    life_->alive = false;
    for (InputAction* a : actions_) {
        if (a) a->systemGone();
    }
}

void InputSystem::update() {
    ++frame_;
    keyboard_.commit();
    pointers_.commit();
    gamepads_.commit();

    // Actions enabled during the pass join the next one; ones disabled or destroyed during it
    // leave a null entry behind.
    updating_ = true;
    // The count is fixed here and entries are reached by index, since registerAction() may append
    // and reallocate the vector during a callback.
    const size_t n = actions_.size();
    for (size_t i = 0; i < n; ++i) {
        if (InputAction* a = actions_[i]) a->update();
    }
    updating_ = false;
    std::erase(actions_, nullptr);
}

void InputSystem::releaseAll() {
    keyboard_.releaseAll();
    pointers_.releaseAll();
    gamepads_.releaseAll();
}

Vec2 InputSystem::read(const ControlPath& path) const {
    switch (path.device) {
    case ControlPath::Device::Keyboard: return {keyboard_.isHeld(path.key) ? 1.f : 0.f, 0.f};
    case ControlPath::Device::Mouse: return {pointers_.isHeld(path.mouseButton) ? 1.f : 0.f, 0.f};
    case ControlPath::Device::Gamepad: {
        if (path.padSlot >= 0) {
            const Gamepad* g = gamepads_.slot(path.padSlot);
            return g ? readPad(*g, path) : Vec2{};
        }
        // Starts at zero and is replaced only by a strictly larger value, so a tie keeps the
        // earlier slot and no pads at all reads as zero. Squared lengths order the same as
        // lengths.
        Vec2 best;
        for (int s : gamepads_.slots()) {
            Vec2 v = readPad(*gamepads_.slot(s), path);
            if (v.sqrMagnitude() > best.sqrMagnitude()) best = v;
        }
        return best;
    }
    case ControlPath::Device::Invalid: break;
    }
    return {};
}

bool InputSystem::pressedThisFrame(const ControlPath& path) const {
    switch (path.device) {
    case ControlPath::Device::Keyboard: return keyboard_.wasPressedThisFrame(path.key);
    case ControlPath::Device::Mouse: return pointers_.wasPressedThisFrame(path.mouseButton);
    case ControlPath::Device::Gamepad: {
        // Sticks, triggers and the d-pad control have no press edge here, only a value through
        // read().
        if (path.control != ControlPath::Control::Button) return false;
        for (int s : gamepads_.slots()) {
            if (path.padSlot >= 0 && s != path.padSlot) continue;
            if (gamepads_.slot(s)->wasPressedThisFrame(path.button)) return true;
        }
        return false;
    }
    case ControlPath::Device::Invalid: break;
    }
    return false;
}

void InputSystem::registerAction(InputAction* action) {
    if (std::find(actions_.begin(), actions_.end(), action) == actions_.end()) actions_.push_back(action);
}

void InputSystem::unregisterAction(InputAction* action) {
    auto it = std::find(actions_.begin(), actions_.end(), action);
    if (it == actions_.end()) return;
    // Erasing now would shift later actions down and make the pass skip one. An action that
    // registers again in the same pass is appended past the fixed count, so it waits for the next
    // frame.
    if (updating_) *it = nullptr;
    else actions_.erase(it);
}

size_t InputSystem::enabledActionCount() const {
    return static_cast<size_t>(std::count_if(actions_.begin(), actions_.end(), [](auto* a) { return a != nullptr; }));
}

}  // namespace eng
