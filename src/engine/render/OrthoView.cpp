/*
 * Converts between world units, screen pixels with y up and device pixels with y down. The
 * conversions share one scale, so a height of 600 pixels and an orthographicSize of 5 give 60
 * pixels per unit on both axes.
 */
#include "engine/render/OrthoView.h"

#include <algorithm>

namespace eng::render {

namespace {
float safeHeight(const OrthoView& v) { return static_cast<float>(std::max(v.viewport.height, 1)); }
// The lower limits on height and size keep scale finite and above zero, since ScreenToWorld
// divides by it.
float safeSize(const OrthoView& v) { return v.orthographicSize > 1e-6f ? v.orthographicSize : 1e-6f; }
}  // namespace

float OrthoView::scale() const { return safeHeight(*this) / (2.f * safeSize(*this)); }

float OrthoView::aspect() const { return static_cast<float>(std::max(viewport.width, 1)) / safeHeight(*this); }

Vec2 OrthoView::WorldToScreen(Vec2 w) const {
    float s = scale();
    return {(w.x - position.x) * s + viewport.width * 0.5f, (w.y - position.y) * s + viewport.height * 0.5f};
}

Vec2 OrthoView::ScreenToWorld(Vec2 p) const {
    float s = scale();
    return {(p.x - viewport.width * 0.5f) / s + position.x, (p.y - viewport.height * 0.5f) / s + position.y};
}

Bounds OrthoView::worldBounds() const {
    float h = safeSize(*this);
    float w = h * aspect();
    return {position - Vec2{w, h}, position + Vec2{w, h}};
}

Affine2 OrthoView::worldToDevice() const {
    float s = scale();
    Affine2 m;
    m.a = s;
    m.b = 0.f;
    m.c = 0.f;
    m.d = -s;
    m.tx = viewport.width * 0.5f - position.x * s;
    // Expands to height / 2 - (y - position.y) * s: one unit above the centre lands at 300 - 60 =
    // 240.
    m.ty = viewport.height * 0.5f + position.y * s;
    return m;
}

}  // namespace eng::render
