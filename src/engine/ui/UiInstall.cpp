#include "engine/ui/UiInstall.h"

#include "engine/core/Engine.h"
#include "engine/ui/InputUiSource.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiModule.h"

namespace eng::ui {

UiModule& install(Engine& engine) {
    if (UiModule* existing = UiModule::of(engine)) return *existing;
    engine.setRectTransformFactory([](GameObject& go) -> std::unique_ptr<Transform> {
        return std::make_unique<RectTransform>(go);
    });
    UiModule& ui = *engine.addModule(std::make_unique<UiModule>(engine));
    // Reads the input module once it is there; install it first to have input the same frame.
    ui.addInputSource(std::make_unique<InputUiSource>(engine, ui));
    return ui;
}

}  // namespace eng::ui
