#pragma once
#include "engine/math/Affine2.h"
#include "engine/render/DrawList.h"
#include "engine/render/Geometry.h"
#include "engine/render/OrthoView.h"
#include "engine/render/SortingLayers.h"

namespace eng::render {

// What a renderer is given to draw itself in one pass.
struct DrawContext {
    DrawList& list;
    SortingLayers& layers;
    OrthoView view;
    Affine2 worldToDevice;
    // The world rectangle on screen, for culling.
    Bounds viewBounds;
    // When set, every item takes this key instead of its renderer's sorting layer and order (a
    // pass that orders its renderers itself, such as a canvas's).
    const SortKey* fixedKey = nullptr;

    // False when every point of the box lies off the same side of the screen.
    bool deviceBoxVisible(float minX, float minY, float maxX, float maxY) const {
        return maxX >= 0.f && maxY >= 0.f && minX <= static_cast<float>(view.viewport.width) &&
               minY <= static_cast<float>(view.viewport.height);
    }
    bool worldBoxVisible(const Bounds& b) const {
        return b.max.x >= viewBounds.min.x && b.max.y >= viewBounds.min.y && b.min.x <= viewBounds.max.x &&
               b.min.y <= viewBounds.max.y;
    }
};

}  // namespace eng::render
