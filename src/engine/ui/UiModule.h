#pragma once
#include <memory>
#include <optional>
#include <vector>

#include "engine/math/Vec2.h"
#include "engine/object/EngineModule.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Rect.h"
#include "engine/ui/UiInput.h"

namespace eng {
class Engine;
}

namespace eng::ui {

class Canvas;
class Selectable;
class UiRenderer;

// The UI toolkit's part of the frame: keeps the canvases fitted to the screen, feeds input into
// the event system at the start of the frame and draws the canvases over the world.
class UiModule : public EngineModule {
public:
    explicit UiModule(Engine& engine);
    ~UiModule() override;

    // The module of an engine (null before install).
    static UiModule* of(Engine& engine);
    static UiModule* current();

    Engine& engine() const { return *engine_; }
    EventSystem& eventSystem() { return events_; }

    // The window in pixels; canvases rescale when it changes.
    Vec2 screenSize() const { return screen_; }
    void setScreenSize(Vec2 size);
    // The part of the screen free of notches and rounded corners; the whole window here
    // unless set otherwise.
    Rect safeArea() const;
    void setSafeArea(std::optional<Rect> area);

    // Canvases in drawing order (sorting order, then the order they were enabled).
    std::vector<Canvas*> canvasesInOrder() const;
    void registerCanvas(Canvas* c);
    void unregisterCanvas(Canvas* c);
    // Re-fits every root canvas to the screen now.
    void refreshCanvases();

    const std::vector<Selectable*>& selectables() const { return selectables_; }
    void registerSelectable(Selectable* s);
    void unregisterSelectable(Selectable* s);

    void addInputSource(std::unique_ptr<UiInputSource> source);

    // Drawing (null until a renderer is attached).
    void setRenderer(std::unique_ptr<UiRenderer> renderer);
    UiRenderer* renderer() const { return renderer_.get(); }

    void onInput() override;
    void onRender() override;

private:
    Engine* engine_;
    EventSystem events_;
    Vec2 screen_;
    std::optional<Rect> safeArea_;
    std::vector<Canvas*> canvases_;
    std::vector<Selectable*> selectables_;
    std::vector<std::unique_ptr<UiInputSource>> sources_;
    std::unique_ptr<UiRenderer> renderer_;
};

}  // namespace eng::ui
