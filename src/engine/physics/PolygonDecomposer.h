#pragma once
#include <vector>

#include "engine/math/Vec2.h"

namespace eng {

// Splits a simple outline (either winding, concave allowed) into convex counter-clockwise
// pieces of at most maxVertices points: ear clipping, then merging neighbouring pieces while
// they stay convex (Hertel-Mehlhorn). Duplicate and collinear points are dropped first; an
// outline with no area gives no pieces.
class PolygonDecomposer {
public:
    static std::vector<std::vector<Vec2>> Decompose(const std::vector<Vec2>& outline, int maxVertices = 8);
    // Positive for counter-clockwise outlines.
    static float SignedArea(const std::vector<Vec2>& points);
    static bool IsConvex(const std::vector<Vec2>& ccwPoints);
    // The outline without repeated or collinear points, counter-clockwise.
    static std::vector<Vec2> Clean(const std::vector<Vec2>& outline);
};

}  // namespace eng
