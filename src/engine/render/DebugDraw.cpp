/*
 * Collects shapes in world units and turns them into draw list geometry. Outlines are broken into
 * lines and filled shapes into triangles, so emit has just three kinds to handle. It maps
 * positions to device space first and applies line widths and point sizes afterwards, which keeps
 * those in pixels at any zoom. Emitting leaves the shapes stored; clear drops them.
 */
#include "engine/render/DebugDraw.h"

#include <cmath>

namespace eng::render {

namespace {
constexpr int kCircleSegments = 24;
constexpr float kTwoPi = 6.28318530718f;

std::vector<Vec2> circlePoints(Vec2 c, float r) {
    std::vector<Vec2> pts(kCircleSegments);
    // Points lie 15 degrees apart and the first is not repeated at the end; the closed polyline
    // joins the last back to it.
    for (int i = 0; i < kCircleSegments; ++i) {
        float a = kTwoPi * i / kCircleSegments;
        pts[i] = c + Vec2{std::cos(a), std::sin(a)} * r;
    }
    return pts;
}
}  // namespace

void DebugDraw::line(Vec2 a, Vec2 b, const Color& color, float widthPixels) {
    lines_.push_back({a, b, Color32::From(color), widthPixels});
}

void DebugDraw::polyline(const std::vector<Vec2>& pts, const Color& color, bool closed, float widthPixels) {
    if (pts.size() < 2) return;
    for (size_t i = 0; i + 1 < pts.size(); ++i) line(pts[i], pts[i + 1], color, widthPixels);
    // Two points are not closed, since that would draw the same segment twice.
    if (closed && pts.size() > 2) line(pts.back(), pts.front(), color, widthPixels);
}

void DebugDraw::solidPolygon(const std::vector<Vec2>& pts, const Color& color) {
    Color32 c = Color32::From(color);
    // Every triangle shares the first point, so n points give n - 2 triangles (22 for a circle)
    // and fewer than three give none. A concave outline would be filled wrongly.
    for (size_t i = 1; i + 1 < pts.size(); ++i) triangles_.push_back({pts[0], pts[i], pts[i + 1], c});
}

void DebugDraw::circle(Vec2 center, float radius, const Color& color, float widthPixels) {
    polyline(circlePoints(center, radius), color, true, widthPixels);
}

void DebugDraw::solidCircle(Vec2 center, float radius, const Color& color) {
    solidPolygon(circlePoints(center, radius), color);
}

void DebugDraw::point(Vec2 p, float sizePixels, const Color& color) {
    points_.push_back({p, sizePixels, Color32::From(color)});
}

void DebugDraw::clear() {
    lines_.clear();
    triangles_.clear();
    points_.clear();
}

void DebugDraw::emit(DrawContext& ctx, SortKey key) const {
    const Affine2& m = ctx.worldToDevice;
    if (!triangles_.empty()) {
        // Three vertices and three indices for each triangle, none shared: triangle i fills places
        // 3i to 3i + 2, so the second one uses 3, 4 and 5.
        auto slot = ctx.list.add(key, nullptr, BlendMode::Normal, static_cast<int>(triangles_.size() * 3),
                                 static_cast<int>(triangles_.size() * 3));
        for (size_t i = 0; i < triangles_.size(); ++i) {
            const Triangle& t = triangles_[i];
            Vec2 p[3] = {m.apply(t.a), m.apply(t.b), m.apply(t.c)};
            for (int k = 0; k < 3; ++k) {
                slot.vertices[i * 3 + k] = {p[k].x, p[k].y, t.color, 0.f, 0.f};
                slot.indices[i * 3 + k] = static_cast<int>(i * 3 + k);
            }
        }
    }
    auto quad = [&](Vec2 a, Vec2 b, Vec2 c, Vec2 d, Color32 col) {
        const Vec2 corners[4] = {a, b, c, d};
        ctx.list.addQuad(key, nullptr, BlendMode::Normal, corners, col, 0.f, 0.f, 0.f, 0.f);
    };
    for (const Line& l : lines_) {
        Vec2 a = m.apply(l.a), b = m.apply(l.b);
        Vec2 dir = (b - a).normalized();
        if (dir == Vec2{}) dir = {1.f, 0.f};
        // Half the width goes to each side: a line from (0, 0) to (10, 0) in device space with
        // width 2 covers y from -1 to 1.
        Vec2 n = Vec2::Perpendicular(dir) * (l.width * 0.5f);
        quad(a - n, b - n, b + n, a + n, l.color);
    }
    for (const Point& p : points_) {
        Vec2 c = m.apply(p.p);
        // The point is the dot's centre: size 6 reaches 3 pixels each way.
        float h = p.size * 0.5f;
        quad(c + Vec2{-h, -h}, c + Vec2{h, -h}, c + Vec2{h, h}, c + Vec2{-h, h}, p.color);
    }
}

}  // namespace eng::render
