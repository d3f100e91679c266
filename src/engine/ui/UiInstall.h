#pragma once

namespace eng {
class Engine;
}

namespace eng::ui {

class UiModule;

// Installs the UI toolkit into an engine: the UI module with its event system, and the factory
// that gives objects made with rect = true a RectTransform. Safe to call twice.
UiModule& install(Engine& engine);

}  // namespace eng::ui
