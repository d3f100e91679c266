#pragma once
#include <memory>
#include <string_view>

#include "engine/input/InputActionAsset.h"
#include "engine/input/InputSystem.h"

namespace eng::Input {

// The input system of the current engine. An engine without an input module gets a headless
// one on first use (with a log line), so reading input never fails.
InputSystem& system();
inline Keyboard& keyboard() { return system().keyboard(); }
inline Pointers& pointers() { return system().pointers(); }
inline Gamepads& gamepads() { return system().gamepads(); }
// Builds an action set from a definition text, reading the current engine's devices.
std::unique_ptr<InputActionAsset> LoadActions(std::string_view definitionText);

}  // namespace eng::Input
