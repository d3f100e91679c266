#pragma once
#include "engine/math/Affine2.h"
#include "engine/math/Vec2.h"
#include "engine/render/Geometry.h"
#include "engine/render/RenderTypes.h"

namespace eng::render {

// The math of an orthographic camera: `orthographicSize` is half the visible height in world
// units, centred on `position`, over a viewport of pixels. Screen points are in pixels from the
// lower-left corner of the viewport, y up.
struct OrthoView {
    Vec2 position{};
    float orthographicSize = 5.f;
    PixelSize viewport{800, 600};

    // Pixels per world unit.
    float scale() const;
    float aspect() const;
    Vec2 WorldToScreen(Vec2 world) const;
    Vec2 ScreenToWorld(Vec2 screen) const;
    // The world rectangle the view shows.
    Bounds worldBounds() const;
    // World to the back ends' pixel space (origin top-left, y down).
    Affine2 worldToDevice() const;
};

}  // namespace eng::render
