#pragma once
#include <vector>

#include "engine/math/Vec2.h"

namespace eng {

// One convex piece of a collider, in the collider object's local space (offset applied).
// Polygons hold 3..8 points, counter-clockwise; segments hold a polyline (closed when loop).
struct ColliderShape {
    enum class Kind { Polygon, Circle, Segments };
    Kind kind = Kind::Polygon;
    std::vector<Vec2> points;
    Vec2 center{};
    float radius = 0.f;
    bool loop = false;
};

}  // namespace eng
