/*
 * Finds the current engine's input system, installing a headless module when there is none, and
 * builds action sets that read from that system.
 */
#include "engine/input/Input.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/input/InputModule.h"

namespace eng::Input {

InputSystem& system() {
    Engine& engine = Engine::current();
    if (InputModule* m = engine.module<InputModule>()) return m->system();
    Log::Warn("input: no input module installed; installing a headless one");
    return input::install(engine, true).system();
}

std::unique_ptr<InputActionAsset> LoadActions(std::string_view definitionText) {
    return InputActionAsset::FromJson(definitionText, system());
}

}  // namespace eng::Input
