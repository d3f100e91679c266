#pragma once
#include <algorithm>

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
    // The same for the box round a quad's corners.
    bool deviceQuadVisible(const Vec2 (&corners)[4]) const {
        float minX = corners[0].x, maxX = minX, minY = corners[0].y, maxY = minY;
        for (const Vec2& c : corners) {
            minX = std::min(minX, c.x);
            maxX = std::max(maxX, c.x);
            minY = std::min(minY, c.y);
            maxY = std::max(maxY, c.y);
        }
        return deviceBoxVisible(minX, minY, maxX, maxY);
    }
    bool worldBoxVisible(const Bounds& b) const {
        return b.max.x >= viewBounds.min.x && b.max.y >= viewBounds.min.y && b.min.x <= viewBounds.max.x &&
               b.min.y <= viewBounds.max.y;
    }
};

}  // namespace eng::render
