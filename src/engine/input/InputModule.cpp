/*
 * Runs the input phase through a back end that is never null, so the frame code needs no check.
 */
#include "engine/input/InputModule.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/input/SdlInputBackend.h"

namespace eng {

InputModule::InputModule() : backend_(std::make_unique<NullInputBackend>()) {}

void InputModule::setBackend(std::unique_ptr<InputBackend> backend) {
    backend_ = backend ? std::move(backend) : std::make_unique<NullInputBackend>();
}

void InputModule::onInput() {
    // Pumping first lets this frame's events count in this frame's update.
    backend_->pump();
    system_.update();
}

namespace input {

InputModule& install(Engine& engine, bool headless) {
    // A second call returns the installed module unchanged, whatever its headless argument.
    if (InputModule* existing = engine.module<InputModule>()) return *existing;
    auto module = std::make_unique<InputModule>();
    if (!headless) {
        // The system lives inside the heap-allocated module, so its address holds when ownership
        // moves to the engine.
        auto sdl = std::make_unique<SdlInputBackend>(module->system());
        if (sdl->ok()) module->setBackend(std::move(sdl));
        else Log::Warn("input: SDL events are not available; running without input devices");
    }
    return *engine.addModule(std::move(module));
}

}  // namespace input

}  // namespace eng
