#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/input/Gamepad.h"
#include "engine/object/Event.h"

namespace eng {

// Connected gamepads by slot, with hot-plug notices. The back end names a pad by its own device
// id; readers use slots. Changes are fed at any time and commit() makes them the frame's state.
class Gamepads {
public:
    // A pad was plugged in; returns its slot. Fires `added` (slot, name).
    int connect(int64_t deviceId, std::string name);
    // A pad was unplugged; fires `removed` (slot, name). Unknown ids are ignored.
    void disconnect(int64_t deviceId);
    void setButton(int64_t deviceId, GamepadButton b, bool down);
    // Axis value with y up (sticks in [-1, 1], triggers in [0, 1]).
    void setAxis(int64_t deviceId, GamepadAxis a, float value);
    void releaseAll();
    void commit();

    // The pad in this slot, or null when the slot is empty.
    const Gamepad* slot(int slot) const;
    const Gamepad* byDevice(int64_t deviceId) const;
    int count() const;
    // Slots in use, in slot order.
    std::vector<int> slots() const;

    Event<int, const std::string&> added;
    Event<int, const std::string&> removed;

private:
    Gamepad* find(int64_t deviceId);
    std::vector<std::unique_ptr<Gamepad>> pads_;  // index = slot; empty slots are null
};

}  // namespace eng
