#pragma once
#include "engine/math/Color.h"
#include "engine/math/Vec2.h"
#include "engine/ui/GraphicCollector.h"

namespace eng::render {
class DrawList;
class Texture;
class TextCache;
}  // namespace eng::render

namespace eng::ui {

class FontMetrics;

// What a graphic draws into: the render module's screen-space pass. Graphics give shapes in UI
// world space (screen pixels, y up); this applies the scale transitions and masks above the
// graphic, flips to device pixels (y down) and adds the triangles in drawing order.
class UiDrawContext {
public:
    UiDrawContext(render::DrawList& list, float screenHeight, render::TextCache* text, FontMetrics* fonts);

    void setNode(const GraphicNode& node) { node_ = node; }
    const GraphicNode& node() const { return node_; }
    render::TextCache* text() const { return text_; }
    FontMetrics* fonts() const { return fonts_; }

    // A convex polygon (at most 16 corners) with texture coordinates per corner (u right, v up
    // from the texture's lowest row); null texture for plain colour.
    void polygon(const Vec2* world, const Vec2* uv, int count, Color color, const render::Texture* texture);
    // A quad by its world corners bottom-left, top-left, top-right, bottom-right.
    void quad(const Vec2 (&world)[4], const Vec2 (&uv)[4], Color color, const render::Texture* texture) {
        polygon(world, uv, 4, color, texture);
    }

private:
    render::DrawList& list_;
    float screenHeight_;
    render::TextCache* text_;
    FontMetrics* fonts_;
    GraphicNode node_;
};

}  // namespace eng::ui
