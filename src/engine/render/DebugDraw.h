#pragma once
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vec2.h"
#include "engine/render/DrawContext.h"

namespace eng::render {

// Lines and shapes in world units drawn over the scene for one frame, then forgotten: the
// physics debug view and any other diagnostic fills it during the frame. Line widths are in
// screen pixels so they read the same at every zoom.
class DebugDraw {
public:
    void line(Vec2 a, Vec2 b, const Color& color, float widthPixels = 1.5f);
    void polyline(const std::vector<Vec2>& points, const Color& color, bool closed = true, float widthPixels = 1.5f);
    // A convex polygon filled (drawn as a fan).
    void solidPolygon(const std::vector<Vec2>& points, const Color& color);
    void circle(Vec2 center, float radius, const Color& color, float widthPixels = 1.5f);
    void solidCircle(Vec2 center, float radius, const Color& color);
    // A square dot of the given size in pixels.
    void point(Vec2 p, float sizePixels, const Color& color);

    bool empty() const { return lines_.empty() && triangles_.empty() && points_.empty(); }
    void clear();
    // Adds everything to the frame with the given sort key (above the scene).
    void emit(DrawContext& ctx, SortKey key) const;

private:
    struct Line {
        Vec2 a, b;
        Color32 color;
        float width;
    };
    struct Triangle {
        Vec2 a, b, c;
        Color32 color;
    };
    struct Point {
        Vec2 p;
        float size;
        Color32 color;
    };
    std::vector<Line> lines_;
    std::vector<Triangle> triangles_;
    std::vector<Point> points_;
};

}  // namespace eng::render
