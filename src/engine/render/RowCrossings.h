#pragma once
#include <algorithm>
#include <cstddef>
#include <vector>

#include "engine/math/Vec2.h"

namespace eng::render {

// The even-odd inside of a polygon along one row of samples: the x of every edge crossing the
// row's height, sorted. A sample is inside when an odd number of crossings lie to its right;
// each crossing is worked out as the test of a single point works it out (edge from vertex i
// back to vertex i - 1), so the row walk and a point test agree on every sample.
class RowCrossings {
public:
    void reset(const std::vector<Vec2>& pts, float y) {
        xs_.clear();
        for (size_t i = 0, j = pts.size() - 1; i < pts.size(); j = i++) {
            const Vec2& a = pts[i];
            const Vec2& b = pts[j];
            if ((a.y > y) != (b.y > y)) xs_.push_back((b.x - a.x) * (y - a.y) / (b.y - a.y) + a.x);
        }
        std::sort(xs_.begin(), xs_.end());
        passed_ = 0;
    }
    // Whether x is inside; successive calls along the row must come with x not decreasing.
    bool inside(float x) {
        while (passed_ < xs_.size() && xs_[passed_] <= x) ++passed_;
        return ((xs_.size() - passed_) & 1u) != 0;
    }

private:
    std::vector<float> xs_;
    size_t passed_ = 0;
};

}  // namespace eng::render
