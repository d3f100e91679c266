#pragma once
#include <memory>
#include <optional>
#include <vector>

#include "engine/math/Vec2.h"
#include "engine/object/EngineModule.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/FontMetrics.h"
#include "engine/ui/GraphicCollector.h"
#include "engine/ui/Rect.h"
#include "engine/ui/UiInput.h"

namespace eng {
class Engine;
}
namespace eng::render {
class DrawList;
class Renderer;
class RenderSystem;
struct PixelSize;
}  // namespace eng::render

namespace eng::ui {

class Canvas;
class LayerPicture;
class Selectable;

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

    FontMetrics& fontMetrics() { return fonts_; }
    // Draws every canvas into a screen-space pass (the render module calls it after the world).
    // Renderers inside a canvas (sprites of a picture) are drawn there too, in screen space.
    void drawOverlay(render::DrawList& list, render::PixelSize size);
    // The pictures standing for the static layers in the last frame drawn, in drawing order
    // (none unless every frame is turned into pixels).
    const std::vector<std::unique_ptr<LayerPicture>>& layerPictures() const { return layers_; }

    // Start of the frame: follows the render module's screen size, fits the canvases, hooks the
    // overlay into the render module once there is one, then handles the input.
    void onInput() override;

private:
    void drawRenderers(std::vector<render::Renderer*>& run, render::DrawList& list, render::RenderSystem& rs,
                       render::PixelSize size);
    Engine* engine_;
    EventSystem events_;
    Vec2 screen_;
    std::optional<Rect> safeArea_;
    std::vector<Canvas*> canvases_;
    std::vector<Selectable*> selectables_;
    std::vector<std::unique_ptr<UiInputSource>> sources_;
    FontMetrics fonts_;
    std::vector<GraphicNode> nodes_;
    std::unique_ptr<render::DrawList> layerScratch_;
    std::vector<std::unique_ptr<LayerPicture>> layers_;
    bool overlayHooked_ = false;
    // Read by the overlay the render module holds: it may outlive this module at shutdown.
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace eng::ui
