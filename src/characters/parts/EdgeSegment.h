#pragma once
#include "engine/math/Vec2.h"

namespace characters::parts {

// A visible polygon edge, ready for distance tests.
struct EdgeSegment {
    eng::Vec2 start{};
    eng::Vec2 delta{};  // end - start
    float lengthSqr = 0.f;

    static EdgeSegment between(eng::Vec2 a, eng::Vec2 b) {
        const eng::Vec2 d = b - a;
        return {a, d, d.x * d.x + d.y * d.y};
    }
    // Squared distance from p to the segment (the projection clamped to its ends).
    float distanceSqr(eng::Vec2 p) const {
        const eng::Vec2 w = p - start;
        float t = lengthSqr > 0.f ? (w.x * delta.x + w.y * delta.y) / lengthSqr : 0.f;
        t = t < 0.f ? 0.f : (t > 1.f ? 1.f : t);
        const eng::Vec2 q = w - delta * t;
        return q.x * q.x + q.y * q.y;
    }
};

}  // namespace characters::parts
