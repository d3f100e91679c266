/*
 * Turns collider shapes into Box2D fixtures on a body, with each point first carried through an
 * affine transform. An unusable transform stops the build before anything is created. After that
 * each shape stands alone: polygons are reduced to a convex hull Box2D can accept, circles keep
 * one radius, and outlines become separate edges. A piece that comes out too small or invalid is
 * skipped while the rest go on.
 */
#include "engine/physics/internal/FixtureBuilder.h"

#include <algorithm>
#include <cmath>

namespace eng::physics {

namespace {

// Positive when o, a, b turn left, zero when they lie on one line.
float cross(const b2Vec2& o, const b2Vec2& a, const b2Vec2& b) {
    return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
}

b2Vec2 apply(const Affine2& m, Vec2 p) {
    Vec2 r = m.apply(p);
    return {r.x, r.y};
}

float polygonArea(const b2Vec2* p, size_t n) {
    float a = 0.f;
    for (size_t i = 0; i < n; ++i) {
        const b2Vec2& u = p[i];
        const b2Vec2& v = p[(i + 1) % n];
        a += u.x * v.y - v.x * u.y;
    }
    return 0.5f * a;
}

// Polygons of up to this many points are built without heap room.
constexpr size_t kInlinePoints = 32;

}  // namespace

// The finite checks come first because a NaN would pass every less-than test below. The
// determinant catches what the lengths miss: two axes of length 1 lying on one line give 0.
bool FixtureBuilder::degenerate(const Affine2& m) {
    float sx = std::sqrt(m.a * m.a + m.b * m.b);
    float sy = std::sqrt(m.c * m.c + m.d * m.d);
    float det = m.determinant();
    if (!std::isfinite(sx) || !std::isfinite(sy) || !std::isfinite(det) || !std::isfinite(m.tx) || !std::isfinite(m.ty))
        return true;
    return sx < 1e-4f || sy < 1e-4f || std::fabs(det) < 1e-8f;
}

// Needs room for 3n points in work: up to n welded points, then the chain behind them. Returns 0
// and leaves out untouched when no usable hull exists; a hull with too many corners is refused,
// not trimmed.
size_t FixtureBuilder::hullInto(const b2Vec2* in, size_t n, b2Vec2* work, b2Vec2* out) {
    // Weld near points the way Box2D does, then a monotone chain without collinear points.
    const float weld = 0.5f * b2_linearSlop;
    b2Vec2* pts = work;
    size_t count = 0;
    for (size_t i = 0; i < n; ++i) {
        const b2Vec2& v = in[i];
        if (!v.IsValid()) continue;
        bool unique = true;
        for (size_t j = 0; j < count; ++j)
            if (b2DistanceSquared(pts[j], v) < weld * weld) {
                unique = false;
                break;
            }
        if (unique) pts[count++] = v;
    }
    if (count < 3) return 0;
    std::sort(pts, pts + count, [](const b2Vec2& a, const b2Vec2& b) { return a.x < b.x || (a.x == b.x && a.y < b.y); });
    b2Vec2* h = work + count;  // room for 2 count points
    size_t k = 0;
    for (size_t i = 0; i < count; ++i) {
        while (k >= 2 && cross(h[k - 2], h[k - 1], pts[i]) <= 0.f) --k;
        h[k++] = pts[i];
    }
    // The upper chain runs back to the first point; t keeps it from popping the lower chain. A
    // unit square ends with k = 5, its start stored twice, hence the k - 1 below.
    for (size_t i = count - 1, t = k + 1; i > 0; --i) {
        while (k >= t && cross(h[k - 2], h[k - 1], pts[i - 1]) <= 0.f) --k;
        h[k++] = pts[i - 1];
    }
    const size_t size = k > 0 ? k - 1 : 0;
    if (size < 3 || size > static_cast<size_t>(b2_maxPolygonVertices)) return 0;
    // Box2D needs a real area and edges it can take normals of.
    if (polygonArea(h, size) <= 4.f * b2_linearSlop * b2_linearSlop * 0.01f) return 0;
    for (size_t i = 0; i < size; ++i)
        if (b2DistanceSquared(h[i], h[(i + 1) % size]) <= weld * weld) return 0;
    std::copy(h, h + size, out);
    return size;
}

std::vector<b2Vec2> FixtureBuilder::hull(const std::vector<b2Vec2>& in) {
    std::vector<b2Vec2> work(in.size() * 3);
    b2Vec2 out[b2_maxPolygonVertices];
    const size_t n = hullInto(in.data(), in.size(), work.data(), out);
    return std::vector<b2Vec2>(out, out + n);
}

// Appends to out and returns true if at least one fixture was made, so a partly skipped list still
// succeeds.
bool FixtureBuilder::build(b2Body& body, const ShapeList& shapes, const Affine2& m, const FixtureSettings& s,
                           detail::FixtureList& out) {
    if (degenerate(m)) return false;
    b2FixtureDef def;
    def.density = s.sensor ? 0.f : s.density;
    def.friction = s.friction;
    def.restitution = s.restitution;
    def.isSensor = s.sensor;
    def.userData.pointer = s.userData;
    const float sx = std::sqrt(m.a * m.a + m.b * m.b);
    const float sy = std::sqrt(m.c * m.c + m.d * m.d);
    const size_t before = out.size();
    for (const ColliderShape& shape : shapes) {
        switch (shape.kind) {
            case ColliderShape::Kind::Polygon: {
                b2Vec2 h[b2_maxPolygonVertices];
                size_t size = 0;
                const size_t n = shape.points.size();
                if (n <= kInlinePoints) {
                    b2Vec2 pts[kInlinePoints], work[3 * kInlinePoints];
                    for (size_t i = 0; i < n; ++i) pts[i] = apply(m, shape.points[i]);
                    size = hullInto(pts, n, work, h);
                } else {
                    std::vector<b2Vec2> pts(n), work(3 * n);
                    for (size_t i = 0; i < n; ++i) pts[i] = apply(m, shape.points[i]);
                    size = hullInto(pts.data(), n, work.data(), h);
                }
                // Leaves only the switch: the next shape is still built.
                if (size < 3) break;
                b2PolygonShape poly;
                poly.Set(h, static_cast<int32>(size));
                // A pointer to a local is enough, since CreateFixture clones the shape.
                def.shape = &poly;
                out.push_back(body.CreateFixture(&def));
                break;
            }
            case ColliderShape::Kind::Circle: {
                // A circle cannot become an ellipse, so the larger scale wins: radius 0.5 under
                // scales 2 and 1 becomes 1.
                float r = shape.radius * std::max(sx, sy);
                // Written as a negated test so that NaN is skipped too.
                if (!(r > 1e-4f) || !std::isfinite(r)) break;
                b2CircleShape circle;
                circle.m_p = apply(m, shape.center);
                circle.m_radius = r;
                def.shape = &circle;
                out.push_back(body.CreateFixture(&def));
                break;
            }
            case ColliderShape::Kind::Segments: {
                const size_t n = shape.points.size();
                // Four points give four edges when looped and three when open. Zero points must
                // not reach n - 1, which would wrap around.
                const size_t count = shape.loop ? n : (n > 0 ? n - 1 : 0);
                for (size_t i = 0; i < count; ++i) {
                    b2Vec2 a = apply(m, shape.points[i]);
                    b2Vec2 b = apply(m, shape.points[(i + 1) % n]);
                    if (!a.IsValid() || !b.IsValid() || b2DistanceSquared(a, b) <= b2_linearSlop * b2_linearSlop) continue;
                    b2EdgeShape edge;
                    edge.SetTwoSided(a, b);
                    def.shape = &edge;
                    out.push_back(body.CreateFixture(&def));
                }
                break;
            }
        }
    }
    // Compared with the starting size because out may already hold fixtures.
    return out.size() > before;
}

}  // namespace eng::physics
