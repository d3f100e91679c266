/*
 * Turns an outline into convex pieces with a limited number of points. Decompose runs Clean first,
 * which yields counter-clockwise points, then cuts the ring into triangles and joins neighbours
 * through a map of directed edges. Both stages rely on that winding: a positive cross product
 * marks a convex corner. They work on indices into the cleaned points, so shared edges match
 * exactly instead of by comparing floats. Tolerances scale with the outline's size.
 */
#include "engine/physics/PolygonDecomposer.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <unordered_map>

namespace eng {

namespace {

// Twice the signed area of triangle o, a, b, positive for a left turn: (0,0), (1,0), (0,1) gives
// 1.
float cross(Vec2 o, Vec2 a, Vec2 b) { return Vec2::Cross(a - o, b - o); }

// The longer side of the bounding box, used as the scale for tolerances; 0 for an empty list.
float sizeOf(const std::vector<Vec2>& pts) {
    if (pts.empty()) return 0.f;
    Vec2 lo = pts[0], hi = pts[0];
    for (Vec2 p : pts) {
        lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
        hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
    }
    return std::max(hi.x - lo.x, hi.y - lo.y);
}

// Expects a counter-clockwise triangle. A positive eps admits points slightly outside; a negative
// one demands that they lie clearly inside.
bool insideTriangle(Vec2 p, Vec2 a, Vec2 b, Vec2 c, float eps) {
    return cross(a, b, p) > -eps && cross(b, c, p) > -eps && cross(c, a, p) > -eps;
}

// The key is directed: (1,2) and (2,1) differ, so a piece can look up what lies on the other side
// of its edge.
uint64_t edgeKey(int a, int b) { return (static_cast<uint64_t>(static_cast<uint32_t>(a)) << 32) | static_cast<uint32_t>(b); }

}  // namespace

float PolygonDecomposer::SignedArea(const std::vector<Vec2>& p) {
    // Summed in double because the products can nearly cancel for outlines far from the origin.
    double a = 0.0;
    for (size_t i = 0, n = p.size(); i < n; ++i) {
        const Vec2& u = p[i];
        const Vec2& v = p[(i + 1) % n];
        a += static_cast<double>(u.x) * v.y - static_cast<double>(v.x) * u.y;
    }
    return static_cast<float>(a * 0.5);
}

bool PolygonDecomposer::IsConvex(const std::vector<Vec2>& p) {
    const size_t n = p.size();
    if (n < 3) return false;
    // Size is squared because a cross product is an area. Slightly reflex corners pass as
    // straight; a clockwise polygon fails.
    float eps = sizeOf(p) * sizeOf(p) * 1e-6f;
    for (size_t i = 0; i < n; ++i)
        if (cross(p[i], p[(i + 1) % n], p[(i + 2) % n]) < -eps) return false;
    return true;
}

std::vector<Vec2> PolygonDecomposer::Clean(const std::vector<Vec2>& outline) {
    std::vector<Vec2> pts;
    for (Vec2 v : outline)
        if (v.isFinite()) pts.push_back(v);
    const float size = sizeOf(pts);
    // Covers both an outline without finite points and one whose points all coincide.
    if (size <= 0.f) return {};
    const float weld = size * 1e-5f;
    const float flat = size * size * 1e-7f;
    bool changed = true;
    while (changed && pts.size() >= 3) {
        changed = false;
        for (size_t i = 0; i < pts.size() && pts.size() >= 3; ++i) {
            size_t n = pts.size();
            Vec2 prev = pts[(i + n - 1) % n], cur = pts[i], next = pts[(i + 1) % n];
            // Drops a point that coincides with the next or is in line with its neighbours: in
            // (0,0), (1,0), (2,0), (2,2), (0,2) the second has cross product 0 and goes.
            if ((cur - next).sqrMagnitude() <= weld * weld || std::fabs(cross(prev, cur, next)) <= flat) {
                pts.erase(pts.begin() + static_cast<long>(i));
                changed = true;
                // At i = 0 this wraps and the loop's ++i brings it back to 0. A removal changes
                // the neighbouring corners, so passes repeat until one drops nothing.
                --i;
            }
        }
    }
    if (pts.size() < 3) return {};
    if (SignedArea(pts) < 0.f) std::reverse(pts.begin(), pts.end());
    return pts;
}

std::vector<std::vector<Vec2>> PolygonDecomposer::Decompose(const std::vector<Vec2>& outline, int maxVertices) {
    maxVertices = std::max(3, maxVertices);
    std::vector<Vec2> v = Clean(outline);
    if (v.size() < 3) return {};
    if (IsConvex(v) && static_cast<int>(v.size()) <= maxVertices) return {v};

    const float size = sizeOf(v);
    const float eps = size * size * 1e-7f;

    // Ear clipping.
    std::vector<std::vector<int>> pieces;
    std::vector<int> ring(v.size());
    for (size_t i = 0; i < v.size(); ++i) ring[i] = static_cast<int>(i);
    while (ring.size() > 3) {
        const size_t n = ring.size();
        size_t ear = n;
        for (size_t i = 0; i < n && ear == n; ++i) {
            int a = ring[(i + n - 1) % n], b = ring[i], c = ring[(i + 1) % n];
            if (cross(v[a], v[b], v[c]) <= eps) continue;  // reflex or flat
            bool empty = true;
            for (size_t j = 0; j < n && empty; ++j) {
                int p = ring[j];
                if (p == a || p == b || p == c) continue;
                // The negated eps makes the test strict, so a vertex on the triangle's border does
                // not block the ear.
                if (insideTriangle(v[p], v[a], v[b], v[c], -eps)) empty = false;
            }
            if (empty) ear = i;
        }
        if (ear == n) {
            // Not a simple outline: clip the most convex corner so the loop always ends.
            float best = -1e30f;
            for (size_t i = 0; i < n; ++i) {
                float c = cross(v[ring[(i + n - 1) % n]], v[ring[i]], v[ring[(i + 1) % n]]);
                if (c > best) {
                    best = c;
                    ear = i;
                }
            }
        }
        int a = ring[(ear + n - 1) % n], b = ring[ear], c = ring[(ear + 1) % n];
        // A sliver yields no piece, but its corner still leaves the ring, so each round shortens
        // the ring by one.
        if (cross(v[a], v[b], v[c]) > eps) pieces.push_back({a, b, c});
        ring.erase(ring.begin() + static_cast<long>(ear));
    }
    if (cross(v[ring[0]], v[ring[1]], v[ring[2]]) > eps) pieces.push_back({ring[0], ring[1], ring[2]});

    // Merge neighbours across shared edges while the union stays convex and small enough.
    std::unordered_map<uint64_t, size_t> owner;
    auto addEdges = [&](size_t pi) {
        const auto& p = pieces[pi];
        for (size_t i = 0; i < p.size(); ++i) owner[edgeKey(p[i], p[(i + 1) % p.size()])] = pi;
    };
    auto dropEdges = [&](size_t pi) {
        const auto& p = pieces[pi];
        for (size_t i = 0; i < p.size(); ++i) owner.erase(edgeKey(p[i], p[(i + 1) % p.size()]));
    };
    std::vector<bool> alive(pieces.size(), true);
    for (size_t i = 0; i < pieces.size(); ++i) addEdges(i);
    bool merged = true;
    while (merged) {
        merged = false;
        for (size_t pi = 0; pi < pieces.size(); ++pi) {
            if (!alive[pi]) continue;
            for (size_t e = 0; e < pieces[pi].size(); ++e) {
                const auto& p = pieces[pi];
                int a = p[e], b = p[(e + 1) % p.size()];
                // Both pieces run counter-clockwise, so the neighbour holds this edge reversed.
                auto it = owner.find(edgeKey(b, a));
                if (it == owner.end() || it->second == pi || !alive[it->second]) continue;
                size_t qi = it->second;
                const auto& q = pieces[qi];
                // The two shared vertices count once: with a limit of 8, 5 + 5 - 2 = 8 fits and 6
                // + 5 - 2 = 9 does not.
                if (static_cast<int>(p.size() + q.size()) - 2 > maxVertices) continue;
                // p from b around to a, then q's points strictly between a and b.
                std::vector<int> out;
                size_t pb = (e + 1) % p.size();
                for (size_t k = 0; k < p.size(); ++k) out.push_back(p[(pb + k) % p.size()]);
                size_t qa = static_cast<size_t>(std::find(q.begin(), q.end(), a) - q.begin());
                // With p = {0,1,2}, q = {0,2,3}, a = 2 and b = 0, p supplies 0, 1, 2 and this loop
                // adds 3.
                for (size_t k = 1; k + 1 < q.size(); ++k) out.push_back(q[(qa + k) % q.size()]);
                std::vector<Vec2> pts;
                for (int idx : out) pts.push_back(v[idx]);
                if (!IsConvex(pts)) continue;
                // Old edges must go before the vertices are replaced, since their keys are
                // computed from them.
                dropEdges(pi);
                dropEdges(qi);
                alive[qi] = false;
                pieces[pi] = std::move(out);
                addEdges(pi);
                merged = true;
                e = static_cast<size_t>(-1);  // rescan the grown piece
            }
        }
    }

    std::vector<std::vector<Vec2>> result;
    for (size_t i = 0; i < pieces.size(); ++i) {
        if (!alive[i]) continue;
        std::vector<Vec2> pts;
        for (int idx : pieces[i]) pts.push_back(v[idx]);
        // Merging can leave collinear points where two pieces met, so each piece is cleaned again
        // and dropped if fewer than 3 points remain.
        std::vector<Vec2> clean = Clean(pts);
        if (clean.size() >= 3) result.push_back(std::move(clean));
    }
    return result;
}

}  // namespace eng
