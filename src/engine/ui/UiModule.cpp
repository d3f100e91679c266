/*
 * Runs the UI's share of a frame: an input pass, then an overlay the render system calls back for.
 * The input pass settles the screen size and canvas layout before pointers are handled, so hits
 * are tested against current rectangles. Drawing walks the root canvases in sorting order and
 * splits each one's nodes into runs of renderers, static layers and plain graphics, keeping their
 * order. Canvases and selectables are plain pointers that must be unregistered before they go.
 */
#include "engine/ui/UiModule.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/render/DrawContext.h"
#include "engine/render/DrawList.h"
#include "engine/render/Renderer.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/GraphicCollector.h"
#include "engine/ui/LayerPicture.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiDrawContext.h"

namespace eng::ui {

UiModule::UiModule(Engine& engine)
    : engine_(&engine), events_(*this), screen_{UiSettings::kDefaultScreenWidth, UiSettings::kDefaultScreenHeight} {}

// The overlay callback shares this flag and may outlive the module; clearing it turns later calls
// into no-ops.
UiModule::~UiModule() { *alive_ = false; }

UiModule* UiModule::of(Engine& engine) { return engine.module<UiModule>(); }

UiModule* UiModule::current() {
    Engine* e = Engine::currentOrNull();
    return e ? of(*e) : nullptr;
}

void UiModule::setScreenSize(Vec2 size) {
    // Also keeps zero and negative sizes out of the canvas layout.
    if (size.x < 1.f || size.y < 1.f) {
        Log::Warn("UI: ignoring a screen size of ", size.x, " x ", size.y);
        return;
    }
    if (size == screen_) return;
    screen_ = size;
    refreshCanvases();
}

Rect UiModule::safeArea() const {
    Rect whole{0.f, 0.f, screen_.x, screen_.y};
    // An area reaching past the screen is cut to it; without one the whole screen counts.
    return safeArea_ ? safeArea_->Intersect(whole) : whole;
}

void UiModule::setSafeArea(std::optional<Rect> area) { safeArea_ = area; }

std::vector<Canvas*> UiModule::canvasesInOrder() const {
    std::vector<Canvas*> out = canvases_;
    // Stable, so canvases with equal orders stay in the order they were registered.
    std::stable_sort(out.begin(), out.end(), [](Canvas* a, Canvas* b) { return a->sortingOrder() < b->sortingOrder(); });
    return out;
}

void UiModule::registerCanvas(Canvas* c) {
    if (std::find(canvases_.begin(), canvases_.end(), c) == canvases_.end()) canvases_.push_back(c);
}

void UiModule::unregisterCanvas(Canvas* c) { std::erase(canvases_, c); }

void UiModule::refreshCanvases() {
    // Works on a copy, so a refresh that registers or unregisters a canvas can't upset the loop.
    std::vector<Canvas*> list = canvases_;
    for (Canvas* c : list) c->refresh();
}

void UiModule::registerSelectable(Selectable* s) {
    if (std::find(selectables_.begin(), selectables_.end(), s) == selectables_.end()) selectables_.push_back(s);
}

void UiModule::unregisterSelectable(Selectable* s) { std::erase(selectables_, s); }

void UiModule::addInputSource(std::unique_ptr<UiInputSource> source) {
    if (source) sources_.push_back(std::move(source));
}

void UiModule::onInput() {
    if (render::RenderSystem* rs = engine_->module<render::RenderSystem>()) {
        render::PixelSize out = rs->backend().outputSize();
        // An output without size, or no render system at all, leaves the last screen size in
        // force.
        if (out.width > 0 && out.height > 0) setScreenSize({static_cast<float>(out.width), static_cast<float>(out.height)});
        // The render system may arrive after this module, so the hook is tried on each input pass
        // but added once.
        if (!overlayHooked_) {
            overlayHooked_ = true;
            std::shared_ptr<bool> alive = alive_;
            rs->addOverlay(UiSettings::kOverlayOrder, [this, alive](render::DrawList& list, render::PixelSize size) {
                if (*alive) drawOverlay(list, size);
            });
        }
    }
    refreshCanvases();
    float dt = engine_->clock().unscaledDeltaTime;
    for (auto& s : sources_) s->feed(events_, dt);
    // Runs after all sources have fed, so their events are handled in the same frame.
    events_.processEvents();
}

void UiModule::drawOverlay(render::DrawList& list, render::PixelSize size) {
    render::RenderSystem* rs = engine_->module<render::RenderSystem>();
    render::TextCache* text = rs ? &rs->textCache() : nullptr;
    const float height = static_cast<float>(size.height);
    UiDrawContext ctx(list, height, text, &fonts_);
    // Static layers become pictures only where every frame is turned into pixels: elsewhere a
    // picture would cost more than it saves.
    const bool pictures = rs && rs->drawsEveryFrame();
    if (pictures && !layerScratch_) layerScratch_ = std::make_unique<render::DrawList>();
    // Counts the pictures used so far. Runs are matched to last frame's pictures by position: the
    // second run reuses the second picture.
    size_t used = 0;
    auto drawNode = [this](UiDrawContext& into, const GraphicNode& n) {
        // Set before drawing because the graphic reads its alpha from the node, and the context
        // its transform and clipping.
        into.setNode(n);
        Graphic* g = n.graphic;
        engine_->guarded(g, "UI draw", [&] { g->draw(into); });
    };
    std::vector<render::Renderer*> run;
    for (Canvas* c : canvasesInOrder()) {
        if (!c->isRootCanvas()) continue;
        nodes_.clear();
        GraphicCollector::collect(*c, nodes_);
        for (size_t i = 0; i < nodes_.size();) {
            if (nodes_[i].renderer) {
                // Renderers next to each other in the hierarchy are one picture: drawn together,
                // in their own sorting order, at their place among the graphics.
                run.clear();
                // The index advances even without a render system; otherwise the loop would never
                // pass these nodes.
                for (; i < nodes_.size() && nodes_[i].renderer; ++i) run.push_back(nodes_[i].renderer);
                if (rs) drawRenderers(run, list, *rs, size);
                continue;
            }
            if (!pictures || !nodes_[i].staticLayer) {
                drawNode(ctx, nodes_[i++]);
                continue;
            }
            // A run of static-layer graphics in drawing order is one picture.
            render::DrawList& scratch = *layerScratch_;
            scratch.clear();
            UiDrawContext into(scratch, height, text, &fonts_);
            // Two static nodes, a plain one and another static one give a picture, a direct draw
            // and a second picture, so the plain one stays between them.
            for (; i < nodes_.size() && nodes_[i].staticLayer && !nodes_[i].renderer; ++i) drawNode(into, nodes_[i]);
            if (used == layers_.size()) layers_.push_back(std::make_unique<LayerPicture>());
            layers_[used++]->show(scratch, list, size);
        }
    }
    // Pictures of runs gone this frame are dropped: nothing drawn now names them.
    layers_.resize(used);
}

void UiModule::drawRenderers(std::vector<render::Renderer*>& run, render::DrawList& list, render::RenderSystem& rs,
                             render::PixelSize size) {
    render::SortingLayers& layers = rs.sortingLayers();
    // Layer rank decides first, then sorting order; ties keep their hierarchy order.
    std::stable_sort(run.begin(), run.end(), [&layers](render::Renderer* a, render::Renderer* b) {
        const int la = layers.rank(a->sortingLayerName()), lb = layers.rank(b->sortingLayerName());
        return la != lb ? la < lb : a->sortingOrder() < b->sortingOrder();
    });
    // UI space is screen pixels with y up: a view of the whole screen maps it to the device.
    render::OrthoView view;
    view.viewport = size;
    // Half the height, centred on the screen: at 1920 by 1080 that is 540 around (960, 540), so y
    // runs from 0 to 1080.
    view.orthographicSize = static_cast<float>(size.height) * 0.5f;
    view.position = {static_cast<float>(size.width) * 0.5f, static_cast<float>(size.height) * 0.5f};
    // The same default key that UiDrawContext gives its triangles, so a renderer's own layer
    // doesn't lift it out of its place among the graphics.
    const render::SortKey inPlace{};
    render::DrawContext ctx{list, layers, view, view.worldToDevice(), view.worldBounds(), &inPlace};
    const uint64_t frame = engine_->clock().frameCount;
    for (render::Renderer* r : run) {
        r->markDrawnByCanvas(frame);
        engine_->guarded(r, "UI draw", [&] { r->draw(ctx); });
    }
}

}  // namespace eng::ui
