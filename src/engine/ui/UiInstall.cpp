#include "engine/ui/UiInstall.h"

#include "engine/core/Engine.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiModule.h"

namespace eng::ui {

UiModule& install(Engine& engine) {
    if (UiModule* existing = UiModule::of(engine)) return *existing;
    engine.setRectTransformFactory([](GameObject& go) -> std::unique_ptr<Transform> {
        return std::make_unique<RectTransform>(go);
    });
    return *engine.addModule(std::make_unique<UiModule>(engine));
}

}  // namespace eng::ui
