/*
 * Keeps connected pads in a slot-indexed list and turns device events into per-frame state.
 * Connecting and disconnecting take effect at once, while button and axis changes go to raw fields
 * that commit() copies to the ones readers see. Press and release edges and press counts pile up
 * between commits, and each commit clears them.
 */
#include "engine/input/Gamepads.h"

#include "engine/core/Log.h"

namespace eng {

Gamepad* Gamepads::find(int64_t deviceId) {
    for (auto& p : pads_) {
        if (p && p->deviceId_ == deviceId) return p.get();
    }
    return nullptr;
}

const Gamepad* Gamepads::byDevice(int64_t deviceId) const { return const_cast<Gamepads*>(this)->find(deviceId); }

int Gamepads::connect(int64_t deviceId, std::string name) {
    if (Gamepad* p = find(deviceId)) return p->slot_;
    // With slots 0 and 2 in use the search stops at 1; with no gap, a new entry is added at the
    // end.
    size_t slot = 0;
    while (slot < pads_.size() && pads_[slot]) ++slot;
    if (slot == pads_.size()) pads_.emplace_back();
    auto pad = std::make_unique<Gamepad>();
    pad->slot_ = static_cast<int>(slot);
    pad->deviceId_ = deviceId;
    pad->name_ = std::move(name);
    pads_[slot] = std::move(pad);
    const std::string& n = pads_[slot]->name_;
    Log::Info("gamepad connected in slot ", slot, ": ", n);
    added.invoke(static_cast<int>(slot), n);
    return static_cast<int>(slot);
}

void Gamepads::disconnect(int64_t deviceId) {
    for (auto& p : pads_) {
        if (p && p->deviceId_ == deviceId) {
            // Moving the pad out empties its slot before the event fires, yet keeps its name alive
            // for the handlers.
            std::unique_ptr<Gamepad> gone = std::move(p);
            Log::Info("gamepad disconnected from slot ", gone->slot_, ": ", gone->name_);
            removed.invoke(gone->slot_, gone->name_);
            break;
        }
    }
    while (!pads_.empty() && !pads_.back()) pads_.pop_back();
}

void Gamepads::setButton(int64_t deviceId, GamepadButton b, bool down) {
    Gamepad* p = find(deviceId);
    if (!p || b >= GamepadButton::Count) return;
    const size_t i = Gamepad::idx(b);
    // A repeated report of the same state makes no new edge and adds no press.
    if (p->raw_[i] == down) return;
    p->raw_[i] = down;
    (down ? p->rawPressed_ : p->rawReleased_)[i] = true;
    // The count stops at 255 instead of wrapping to 0.
    if (down && p->rawPresses_[i] < UINT8_MAX) ++p->rawPresses_[i];
}

void Gamepads::setAxis(int64_t deviceId, GamepadAxis a, float value) {
    Gamepad* p = find(deviceId);
    if (!p || a >= GamepadAxis::Count) return;
    p->rawAxes_[static_cast<size_t>(a)] = value;
}

void Gamepads::releaseAll() {
    for (auto& p : pads_) {
        if (!p) continue;
        // Only buttons that are down get a release edge; presses waiting for commit() stay
        // recorded.
        p->rawReleased_ |= p->raw_;
        p->raw_.reset();
        p->rawAxes_ = {};
    }
}

void Gamepads::commit() {
    for (auto& p : pads_) {
        if (!p) continue;
        p->held_ = p->raw_;
        p->pressed_ = p->rawPressed_;
        p->presses_ = p->rawPresses_;
        p->rawPresses_ = {};
        p->released_ = p->rawReleased_;
        p->rawPressed_.reset();
        p->rawReleased_.reset();
        p->axes_ = p->rawAxes_;
    }
}

const Gamepad* Gamepads::slot(int slot) const {
    if (slot < 0 || slot >= static_cast<int>(pads_.size())) return nullptr;
    return pads_[static_cast<size_t>(slot)].get();
}

int Gamepads::count() const {
    int n = 0;
    for (const auto& p : pads_) n += p ? 1 : 0;
    return n;
}

std::vector<int> Gamepads::slots() const {
    std::vector<int> out;
    for (const auto& p : pads_) {
        if (p) out.push_back(p->slot_);
    }
    return out;
}

}  // namespace eng
