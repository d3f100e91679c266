#include "engine/ui/UiModule.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiRenderer.h"

namespace eng::ui {

UiModule::UiModule(Engine& engine)
    : engine_(&engine), events_(*this), screen_{UiSettings::kDefaultScreenWidth, UiSettings::kDefaultScreenHeight} {}

UiModule::~UiModule() = default;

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

void UiModule::setRenderer(std::unique_ptr<UiRenderer> renderer) { renderer_ = std::move(renderer); }

void UiModule::onInput() {
    refreshCanvases();
    float dt = engine_->clock().unscaledDeltaTime;
    for (auto& s : sources_) s->feed(events_, dt);
    events_.processEvents();
}

void UiModule::onRender() {
    if (renderer_) renderer_->draw(*this);
}

}  // namespace eng::ui
