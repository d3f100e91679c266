#pragma once
#include <algorithm>
#include <vector>

#include "engine/math/Vec2.h"

namespace characters::parts {

// The bounding box of a part's polygon, in the part's pixels. The generator centres a part's
// picture on the box's centre, so that is where the polygon sits under its sprite's pivot.
struct PolygonBox {
    eng::Vec2 lo{}, hi{};

    static PolygonBox of(const std::vector<eng::Vec2>& points) {
        if (points.empty()) return {};
        PolygonBox box{points.front(), points.front()};
        for (eng::Vec2 p : points) {
            box.lo = {std::min(box.lo.x, p.x), std::min(box.lo.y, p.y)};
            box.hi = {std::max(box.hi.x, p.x), std::max(box.hi.y, p.y)};
        }
        return box;
    }
    eng::Vec2 centre() const { return (lo + hi) * 0.5f; }
};

}  // namespace characters::parts
