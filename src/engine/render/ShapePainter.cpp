#include "engine/render/ShapePainter.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/render/RowCrossings.h"

namespace eng::render {

namespace {

constexpr int kMaxSide = 8192;
// The distance of a sample from a shape with no edge near it.
constexpr float kFar = 1e30f;

float clamp01(float v) { return v < 0.f ? 0.f : (v > 1.f ? 1.f : v); }

float segmentDistance(Vec2 p, Vec2 a, Vec2 b) {
    Vec2 ab = b - a;
    float len2 = ab.sqrMagnitude();
    float t = len2 > 0.f ? clamp01(Vec2::Dot(p - a, ab) / len2) : 0.f;
    return (p - (a + ab * t)).magnitude();
}

float roundedBoxDistance(Vec2 p, const Rect& r, float radius) {
    Vec2 c = r.center();
    Vec2 half{r.width * 0.5f, r.height * 0.5f};
    radius = std::clamp(radius, 0.f, std::min(half.x, half.y));
    Vec2 q{std::fabs(p.x - c.x) - half.x + radius, std::fabs(p.y - c.y) - half.y + radius};
    Vec2 outside{std::max(q.x, 0.f), std::max(q.y, 0.f)};
    return outside.magnitude() + std::min(std::max(q.x, q.y), 0.f) - radius;
}

// Segments with their boxes grown by a reach: a sample outside a segment's box is farther than
// the reach from it, so only the segments near a sample are measured. Beyond the reach a
// distance no longer changes a pixel's coverage (it is full or none there).
class NearSegments {
public:
    // The segments from each point to the next (and from the last back to the first when closed).
    NearSegments(const std::vector<Vec2>& pts, bool closed, float reach) {
        const size_t n = closed ? pts.size() : pts.size() - 1;
        segments_.reserve(n);
        for (size_t e = 0; e < n; ++e) {
            const Vec2 a = pts[e], b = pts[(e + 1) % pts.size()];
            segments_.push_back({a, b, {std::min(a.x, b.x) - reach, std::min(a.y, b.y) - reach},
                                 {std::max(a.x, b.x) + reach, std::max(a.y, b.y) + reach}});
        }
    }
    // Keeps the segments whose box spans the row's height.
    void row(float y) {
        onRow_.clear();
        for (size_t i = 0; i < segments_.size(); ++i)
            if (segments_[i].lo.y <= y && y <= segments_[i].hi.y) onRow_.push_back(i);
    }
    // The distance to the nearest segment near p on the current row; `far` when none is near.
    float distance(Vec2 p, float far) const {
        float d = far;
        for (size_t i : onRow_) {
            const Segment& s = segments_[i];
            if (s.lo.x <= p.x && p.x <= s.hi.x) d = std::min(d, segmentDistance(p, s.a, s.b));
        }
        return d;
    }

private:
    struct Segment {
        Vec2 a, b, lo, hi;
    };
    std::vector<Segment> segments_;
    std::vector<size_t> onRow_;
};

// How far past the edge of a fill or a stroke a segment is still measured, in pixels: coverage
// is smoothed over the half pixel on either side, and the rest is a margin for rounding.
constexpr float kSegmentReach = 2.f;

Bounds boundsOf(const std::vector<Vec2>& pts, float grow) {
    Bounds b{pts.front(), pts.front()};
    for (const Vec2& p : pts) b.encapsulate(p);
    b.min -= Vec2{grow, grow};
    b.max += Vec2{grow, grow};
    return b;
}

}  // namespace

Color Paint::at(Vec2 p) const {
    switch (kind) {
        case Kind::Solid:
            return a;
        case Kind::Linear: {
            Vec2 d = p1 - p0;
            float len2 = d.sqrMagnitude();
            float t = len2 > 0.f ? Vec2::Dot(p - p0, d) / len2 : 0.f;
            return Color::Lerp(a, b, t);
        }
        case Kind::Radial: {
            float t = radius > 0.f ? (p - p0).magnitude() / radius : 0.f;
            return Color::Lerp(a, b, t);
        }
    }
    return a;
}

ShapePainter::ShapePainter(int width, int height, const Color& background)
    : width_(std::clamp(width, 1, kMaxSide)), height_(std::clamp(height, 1, kMaxSide)) {
    if (width != width_ || height != height_) Log::Warn("ShapePainter: size ", width, "x", height, " clamped");
    canvas_.assign(static_cast<size_t>(width_) * height_, background);
}

void ShapePainter::clear(const Color& c) { std::fill(canvas_.begin(), canvas_.end(), c); }

void ShapePainter::put(int x, int y, const Color& src, float coverage) {
    Color& dst = canvas_[static_cast<size_t>(y) * width_ + x];
    if (blend_ == Blend::Replace) {
        if (coverage >= 0.5f) dst = src;
        return;
    }
    float sa = src.a * coverage;
    if (sa <= 0.f) return;
    float outA = sa + dst.a * (1.f - sa);
    if (outA <= 0.f) {
        dst = Color::clear();
        return;
    }
    float k = dst.a * (1.f - sa);
    dst = {(src.r * sa + dst.r * k) / outA, (src.g * sa + dst.g * k) / outA, (src.b * sa + dst.b * k) / outA, outA};
}

template <class Dist>
void ShapePainter::paintShape(Bounds box, const Paint& paint, Dist distance) {
    paintRows(box, paint, [](float) {}, distance);
}

template <class Row, class Dist>
void ShapePainter::paintRows(Bounds box, const Paint& paint, Row startRow, Dist distance) {
    int x0 = std::max(0, static_cast<int>(std::floor(box.min.x)) - 1);
    int y0 = std::max(0, static_cast<int>(std::floor(box.min.y)) - 1);
    int x1 = std::min(width_ - 1, static_cast<int>(std::ceil(box.max.x)) + 1);
    int y1 = std::min(height_ - 1, static_cast<int>(std::ceil(box.max.y)) + 1);
    for (int y = y0; y <= y1; ++y) {
        startRow(y + 0.5f);
        for (int x = x0; x <= x1; ++x) {
            Vec2 p{x + 0.5f, y + 0.5f};
            float d = distance(p);
            float coverage = antialias_ ? clamp01(0.5f - d) : (d <= 0.f ? 1.f : 0.f);
            if (coverage > 0.f) put(x, y, paint.at(p), coverage);
        }
    }
}

void ShapePainter::fillRect(const Rect& r, const Paint& paint) { fillRoundedBox(r, 0.f, paint); }

void ShapePainter::fillCircle(Vec2 c, float radius, const Paint& paint) {
    paintShape({c - Vec2{radius, radius}, c + Vec2{radius, radius}}, paint,
               [&](Vec2 p) { return (p - c).magnitude() - radius; });
}

void ShapePainter::strokeCircle(Vec2 c, float radius, float lineWidth, const Paint& paint) {
    float h = lineWidth * 0.5f, R = radius + h;
    paintShape({c - Vec2{R, R}, c + Vec2{R, R}}, paint,
               [&](Vec2 p) { return std::fabs((p - c).magnitude() - radius) - h; });
}

void ShapePainter::fillEllipse(Vec2 c, Vec2 radii, const Paint& paint) {
    if (radii.x <= 0.f || radii.y <= 0.f) return;
    float scale = std::min(radii.x, radii.y);
    paintShape({c - radii, c + radii}, paint, [&](Vec2 p) {
        Vec2 q{(p.x - c.x) / radii.x, (p.y - c.y) / radii.y};
        // Distance in the unit circle scaled back by the smaller radius: exact for circles,
        // close enough at the rim of an ellipse for one pixel of smoothing.
        return (q.magnitude() - 1.f) * scale;
    });
}

void ShapePainter::fillRoundedBox(const Rect& r, float cornerRadius, const Paint& paint) {
    if (r.width <= 0.f || r.height <= 0.f) return;
    paintShape({r.min(), r.max()}, paint, [&](Vec2 p) { return roundedBoxDistance(p, r, cornerRadius); });
}

void ShapePainter::strokeRoundedBox(const Rect& r, float cornerRadius, float lineWidth, const Paint& paint) {
    float h = lineWidth * 0.5f;
    paintShape({r.min() - Vec2{h, h}, r.max() + Vec2{h, h}}, paint,
               [&](Vec2 p) { return std::fabs(roundedBoxDistance(p, r, cornerRadius)) - h; });
}

void ShapePainter::fillPolygon(const std::vector<Vec2>& pts, const Paint& paint) {
    if (pts.size() < 3) return;
    // Each edge is measured from vertex i - 1 to vertex i.
    NearSegments near(pts, true, kSegmentReach);
    RowCrossings rows;
    paintRows(
        boundsOf(pts, 0.f), paint,
        [&](float y) {
            near.row(y);
            rows.reset(pts, y);
        },
        [&](Vec2 p) {
            const float d = near.distance(p, kFar);
            return rows.inside(p.x) ? -d : d;
        });
}

void ShapePainter::strokePolygon(const std::vector<Vec2>& pts, float lineWidth, const Paint& paint, bool closed) {
    if (pts.size() < 2) return;
    float h = lineWidth * 0.5f;
    NearSegments near(pts, closed, std::max(h, 0.f) + kSegmentReach);
    paintRows(
        boundsOf(pts, h), paint, [&](float y) { near.row(y); }, [&](Vec2 p) { return near.distance(p, kFar) - h; });
}

void ShapePainter::line(Vec2 a, Vec2 b, float lineWidth, const Paint& paint) {
    strokePolygon({a, b}, lineWidth, paint, false);
}

Color ShapePainter::pixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return Color::clear();
    return canvas_[static_cast<size_t>(y) * width_ + x];
}

std::vector<Color32> ShapePainter::pixels() const {
    std::vector<Color32> out(canvas_.size());
    std::transform(canvas_.begin(), canvas_.end(), out.begin(), [](const Color& c) { return Color32::From(c); });
    return out;
}

TexturePtr ShapePainter::toTexture(FilterMode filter) const {
    return Texture::FromPixels(width_, height_, pixels(), filter);
}

SpritePtr ShapePainter::toSprite(float pixelsPerUnit, Vec2 pivot, FilterMode filter) const {
    return Sprite::Create(toTexture(filter), pivot, pixelsPerUnit);
}

SpritePtr ShapePainter::DeferredSprite(int width, int height, float pixelsPerUnit, std::function<void(ShapePainter&)> paint,
                                       Vec2 pivot, FilterMode filter) {
    auto source = [width, height, paint = std::move(paint)] {
        ShapePainter p(width, height);
        if (paint) paint(p);
        return p.pixels();
    };
    return Sprite::Create(Texture::Deferred(width, height, std::move(source), filter), pivot, pixelsPerUnit);
}

}  // namespace eng::render
