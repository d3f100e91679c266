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
#include "engine/ui/Selectable.h"
#include "engine/ui/UiDrawContext.h"

namespace eng::ui {

UiModule::UiModule(Engine& engine)
    : engine_(&engine), events_(*this), screen_{UiSettings::kDefaultScreenWidth, UiSettings::kDefaultScreenHeight} {}

UiModule::~UiModule() { *alive_ = false; }

UiModule* UiModule::of(Engine& engine) { return engine.module<UiModule>(); }

UiModule* UiModule::current() {
    Engine* e = Engine::currentOrNull();
    return e ? of(*e) : nullptr;
}

void UiModule::setScreenSize(Vec2 size) {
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
    return safeArea_ ? safeArea_->Intersect(whole) : whole;
}

void UiModule::setSafeArea(std::optional<Rect> area) { safeArea_ = area; }

std::vector<Canvas*> UiModule::canvasesInOrder() const {
    std::vector<Canvas*> out = canvases_;
    std::stable_sort(out.begin(), out.end(), [](Canvas* a, Canvas* b) { return a->sortingOrder() < b->sortingOrder(); });
    return out;
}

void UiModule::registerCanvas(Canvas* c) {
    if (std::find(canvases_.begin(), canvases_.end(), c) == canvases_.end()) canvases_.push_back(c);
}

void UiModule::unregisterCanvas(Canvas* c) { std::erase(canvases_, c); }

void UiModule::refreshCanvases() {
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
        if (out.width > 0 && out.height > 0) setScreenSize({static_cast<float>(out.width), static_cast<float>(out.height)});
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
    events_.processEvents();
}

void UiModule::drawOverlay(render::DrawList& list, render::PixelSize size) {
    render::RenderSystem* rs = engine_->module<render::RenderSystem>();
    UiDrawContext ctx(list, static_cast<float>(size.height), rs ? &rs->textCache() : nullptr, &fonts_);
    std::vector<GraphicNode> nodes;
    std::vector<render::Renderer*> run;
    for (Canvas* c : canvasesInOrder()) {
        if (!c->isRootCanvas()) continue;
        nodes.clear();
        GraphicCollector::collect(*c, nodes);
        for (size_t i = 0; i < nodes.size(); ++i) {
            const GraphicNode& n = nodes[i];
            if (n.renderer) {
                // Renderers next to each other in the hierarchy are one picture: drawn together,
                // in their own sorting order, at their place among the graphics.
                run.clear();
                for (; i < nodes.size() && nodes[i].renderer; ++i) run.push_back(nodes[i].renderer);
                --i;
                if (rs) drawRenderers(run, list, *rs, size);
                continue;
            }
            ctx.setNode(n);
            Graphic* g = n.graphic;
            engine_->guarded(g, "UI draw", [&] { g->draw(ctx); });
        }
    }
}

void UiModule::drawRenderers(std::vector<render::Renderer*>& run, render::DrawList& list, render::RenderSystem& rs,
                             render::PixelSize size) {
    render::SortingLayers& layers = rs.sortingLayers();
    std::stable_sort(run.begin(), run.end(), [&layers](render::Renderer* a, render::Renderer* b) {
        const int la = layers.rank(a->sortingLayerName()), lb = layers.rank(b->sortingLayerName());
        return la != lb ? la < lb : a->sortingOrder() < b->sortingOrder();
    });
    // UI space is screen pixels with y up: a view of the whole screen maps it to the device.
    render::OrthoView view;
    view.viewport = size;
    view.orthographicSize = static_cast<float>(size.height) * 0.5f;
    view.position = {static_cast<float>(size.width) * 0.5f, static_cast<float>(size.height) * 0.5f};
    const render::SortKey inPlace{};
    render::DrawContext ctx{list, layers, view, view.worldToDevice(), view.worldBounds(), &inPlace};
    const uint64_t frame = engine_->clock().frameCount;
    for (render::Renderer* r : run) {
        r->markDrawnByCanvas(frame);
        engine_->guarded(r, "UI draw", [&] { r->draw(ctx); });
    }
}

}  // namespace eng::ui
