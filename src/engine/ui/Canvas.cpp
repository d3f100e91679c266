/*
 * Fits a root canvas to the screen and works out its scale. Enabling registers the canvas with the
 * UI module and calls refresh, as do the layout setters; refresh gets the scale from ScaleFor and
 * writes it to the RectTransform. Canvases under another active canvas are left alone and report
 * their root's scale.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/object/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiModule.h"

namespace eng::ui {

float Canvas::ScaleFor(Vec2 screen, Vec2 reference, float match, bool expand) {
    // Falling back to 1 keeps zero sizes out of the logarithms and out of the division by scale in
    // refresh.
    if (screen.x <= 0.f || screen.y <= 0.f || reference.x <= 0.f || reference.y <= 0.f) return 1.f;
    if (expand) return std::min(screen.x / reference.x, screen.y / reference.y);
    float m = std::clamp(match, 0.f, 1.f);
    float lw = std::log2(screen.x / reference.x);
    float lh = std::log2(screen.y / reference.y);
    // For a 1600x600 screen and an 800x600 reference the ratios are 2 and 1: match 0 gives 2,
    // match 1 gives 1, and 0.5 gives about 1.41. Expanding would give 1.
    return std::exp2(lw + (lh - lw) * m);
}

void Canvas::setReferenceResolution(Vec2 r) {
    reference_ = r;
    refresh();
}

void Canvas::setMatchWidthOrHeight(float m) {
    match_ = std::clamp(m, 0.f, 1.f);
    refresh();
}

void Canvas::setExpand(bool on) {
    expand_ = on;
    refresh();
}

RectTransform* Canvas::rectTransform() const { return RectTransform::Of(gameObject()); }

bool Canvas::isRootCanvas() const {
    for (Transform* t = transform().parent(); t; t = t->parent())
        for (Canvas* c : t->gameObject().GetComponents<Canvas>())
            if (c->isActiveAndEnabled()) return false;
    return true;
}

float Canvas::scaleFactor() const {
    if (!isRootCanvas()) {
        for (Transform* t = transform().parent(); t; t = t->parent())
            if (Canvas* c = t->gameObject().GetComponent<Canvas>(); c && c->isRootCanvas()) return c->scaleFactor();
    }
    UiModule* ui = UiModule::of(engine());
    Vec2 screen = ui ? ui->screenSize() : Vec2{UiSettings::kDefaultScreenWidth, UiSettings::kDefaultScreenHeight};
    return scaleFor(screen);
}

void Canvas::refresh() {
    if (!isActiveAndEnabled() || !isRootCanvas()) return;
    RectTransform* rt = rectTransform();
    if (!rt) return;
    UiModule* ui = UiModule::of(engine());
    Vec2 screen = ui ? ui->screenSize() : Vec2{UiSettings::kDefaultScreenWidth, UiSettings::kDefaultScreenHeight};
    float s = scaleFor(screen);
    // A 1600x600 screen at scale 2 gives a size of 800x300 canvas units.
    Vec2 size = screen / s;
    // An overlay canvas ignores what it hangs under: its world space is the screen.
    Vec2 ps = rt->parent() ? rt->parent()->lossyScale() : Vec2::one();
    // Dividing by the parent's scale cancels it: scale 2 under a parent at 0.5 needs a local 4. A
    // zero parent scale cannot be cancelled, so s is used as it is.
    Vec2 scale{ps.x != 0.f ? s / ps.x : s, ps.y != 0.f ? s / ps.y : s};
    // This runs every frame, so values are written only where they differ.
    if (rt->anchorMin() != Vec2{} || rt->anchorMax() != Vec2{}) rt->setAnchors({}, {});
    if (rt->pivot() != Vec2{0.5f, 0.5f}) rt->setPivot({0.5f, 0.5f});
    if (rt->rotation() != 0.f) rt->setRotation(0.f);
    if (rt->localScale() != scale) rt->setLocalScale(scale);
    if (rt->sizeDelta() != size) rt->setSizeDelta(size);
    if (rt->position() != screen * 0.5f) rt->setPosition(screen * 0.5f);
}

void Canvas::OnEnable() {
    if (!rectTransform()) {
        Log::Error("canvas '", gameObject().name(), "' needs a RectTransform (create its object with rect = true)");
        return;
    }
    if (UiModule* ui = UiModule::of(engine())) ui->registerCanvas(this);
    refresh();
}

void Canvas::OnDisable() {
    if (UiModule* ui = UiModule::of(engine())) ui->unregisterCanvas(this);
}

}  // namespace eng::ui
