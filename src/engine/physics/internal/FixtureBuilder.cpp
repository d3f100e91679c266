#include "engine/physics/internal/FixtureBuilder.h"

#include <algorithm>
#include <cmath>

namespace eng::physics {

namespace {

float cross(const b2Vec2& o, const b2Vec2& a, const b2Vec2& b) {
    return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
}

b2Vec2 apply(const Affine2& m, Vec2 p) {
    Vec2 r = m.apply(p);
    return {r.x, r.y};
}

float polygonArea(const std::vector<b2Vec2>& p) {
    float a = 0.f;
    for (size_t i = 0; i < p.size(); ++i) {
        const b2Vec2& u = p[i];
        const b2Vec2& v = p[(i + 1) % p.size()];
        a += u.x * v.y - v.x * u.y;
    }
    return 0.5f * a;
}

}  // namespace

bool FixtureBuilder::degenerate(const Affine2& m) {
    float sx = std::sqrt(m.a * m.a + m.b * m.b);
    float sy = std::sqrt(m.c * m.c + m.d * m.d);
    float det = m.determinant();
    if (!std::isfinite(sx) || !std::isfinite(sy) || !std::isfinite(det) || !std::isfinite(m.tx) || !std::isfinite(m.ty))
        return true;
    return sx < 1e-4f || sy < 1e-4f || std::fabs(det) < 1e-8f;
}

std::vector<b2Vec2> FixtureBuilder::hull(const std::vector<b2Vec2>& in) {
    // Weld near points the way Box2D does, then a monotone chain without collinear points.
    const float weld = 0.5f * b2_linearSlop;
    std::vector<b2Vec2> pts;
    for (const b2Vec2& v : in) {
        if (!v.IsValid()) continue;
        bool unique = true;
        for (const b2Vec2& u : pts)
            if (b2DistanceSquared(u, v) < weld * weld) {
                unique = false;
                break;
            }
        if (unique) pts.push_back(v);
    }
    if (pts.size() < 3) return {};
    std::sort(pts.begin(), pts.end(), [](const b2Vec2& a, const b2Vec2& b) { return a.x < b.x || (a.x == b.x && a.y < b.y); });
    std::vector<b2Vec2> h(pts.size() * 2);
    size_t k = 0;
    for (size_t i = 0; i < pts.size(); ++i) {
        while (k >= 2 && cross(h[k - 2], h[k - 1], pts[i]) <= 0.f) --k;
        h[k++] = pts[i];
    }
    for (size_t i = pts.size() - 1, t = k + 1; i > 0; --i) {
        while (k >= t && cross(h[k - 2], h[k - 1], pts[i - 1]) <= 0.f) --k;
        h[k++] = pts[i - 1];
    }
    h.resize(k > 0 ? k - 1 : 0);
    if (h.size() < 3 || h.size() > static_cast<size_t>(b2_maxPolygonVertices)) return {};
    // Box2D needs a real area and edges it can take normals of.
    if (polygonArea(h) <= 4.f * b2_linearSlop * b2_linearSlop * 0.01f) return {};
    for (size_t i = 0; i < h.size(); ++i)
        if (b2DistanceSquared(h[i], h[(i + 1) % h.size()]) <= weld * weld) return {};
    return h;
}

bool FixtureBuilder::build(b2Body& body, const std::vector<ColliderShape>& shapes, const Affine2& m,
                           const FixtureSettings& s, std::vector<b2Fixture*>& out) {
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
                std::vector<b2Vec2> pts;
                pts.reserve(shape.points.size());
                for (Vec2 p : shape.points) pts.push_back(apply(m, p));
                std::vector<b2Vec2> h = hull(pts);
                if (h.size() < 3) break;
                b2PolygonShape poly;
                poly.Set(h.data(), static_cast<int32>(h.size()));
                def.shape = &poly;
                out.push_back(body.CreateFixture(&def));
                break;
            }
            case ColliderShape::Kind::Circle: {
                float r = shape.radius * std::max(sx, sy);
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
    return out.size() > before;
}

}  // namespace eng::physics
