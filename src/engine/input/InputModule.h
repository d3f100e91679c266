#pragma once
#include <memory>

#include "engine/input/InputBackend.h"
#include "engine/input/InputSystem.h"
#include "engine/object/EngineModule.h"

namespace eng {

class Engine;

// The input phase of the frame: the back end pumps its events into the input system, which
// then commits the devices and updates every enabled action.
class InputModule final : public EngineModule {
public:
    // Starts with the null back end.
    InputModule();

    InputSystem& system() { return system_; }
    InputBackend& backend() { return *backend_; }
    // A back end made for system(); null puts the null back end back.
    void setBackend(std::unique_ptr<InputBackend> backend);
    void onInput() override;

private:
    InputSystem system_;  // declared first: the back end, which feeds it, goes first
    std::unique_ptr<InputBackend> backend_;
};

namespace input {
// Installs the input module: the SDL back end (events and game controllers, no window needed)
// or, headless or when SDL cannot start, the null back end. Returns the module.
InputModule& install(Engine& engine, bool headless);
}  // namespace input

}  // namespace eng
