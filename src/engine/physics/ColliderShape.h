#pragma once
#include <cstddef>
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

// The shapes of a collider, built into room that is kept: clearing the list keeps every shape's
// point buffer, so building the same shapes again allocates nothing.
class ShapeList {
public:
    void clear() { size_ = 0; }
    // A fresh shape of that kind at the end of the list.
    ColliderShape& add(ColliderShape::Kind kind) {
        if (size_ == items_.size()) items_.emplace_back();
        ColliderShape& s = items_[size_++];
        s.kind = kind;
        s.points.clear();
        s.center = {};
        s.radius = 0.f;
        s.loop = false;
        return s;
    }
    size_t size() const { return size_; }
    bool empty() const { return size_ == 0; }
    const ColliderShape& operator[](size_t i) const { return items_[i]; }
    const ColliderShape* begin() const { return items_.data(); }
    const ColliderShape* end() const { return items_.data() + size_; }

private:
    std::vector<ColliderShape> items_;
    size_t size_ = 0;
};

}  // namespace eng
