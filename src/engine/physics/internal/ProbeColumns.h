#pragma once
// Inside the physics wrapper only: a handful of boxes laid into columns along x, so that each of
// many other boxes finds the ones it overlaps by looking at its own columns only.
#include <box2d/box2d.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

namespace eng::physics {

class ProbeColumns {
public:
    // Boxes and column members made room for at once (a step has a few dozen).
    static constexpr size_t kBoxesReserved = 256;
    static constexpr int kMaxColumns = 64;
    // The narrowest column (a little wider than most boxes laid).
    static constexpr float kColumnWidth = 4.f;

    ProbeColumns();

    void clear();
    void add(const b2AABB& box) { boxes_.push_back(box); }
    // Lays the boxes added since the last clear into their columns; call before searching.
    void lay();
    size_t size() const { return boxes_.size(); }

    // Calls fn(i) once for each laid box i that overlaps `box` (as b2TestOverlap finds), in no
    // particular order.
    template <class Fn>
    void forEachOverlap(const b2AABB& box, Fn&& fn) const {
        if (columns_ == 0) return;
        const auto [lo, hi] = span(box);
        for (int c = lo; c <= hi; ++c) {
            // A column none of whose boxes reaches the box's height is passed over whole.
            if (box.upperBound.y < lowY_[c] || box.lowerBound.y > highY_[c]) continue;
            for (uint32_t k = starts_[c]; k < starts_[c + 1]; ++k) {
                const uint32_t i = members_[k];
                // Two boxes share a run of columns: the pair is looked at in the first of them.
                if (std::max(lo, spans_[i].first) != c) continue;
                if (b2TestOverlap(boxes_[i], box)) fn(i);
            }
        }
    }

private:
    // The columns a box covers: from the column of its left edge to that of its right edge,
    // every column when its edges are not in order (or not numbers). Columns are clamped to
    // those there are, so any two boxes that overlap along x share one.
    std::pair<int, int> span(const b2AABB& box) const {
        if (!(box.lowerBound.x <= box.upperBound.x)) return {0, columns_ - 1};
        return {columnOf(box.lowerBound.x), columnOf(box.upperBound.x)};
    }
    int columnOf(float x) const {
        const float f = (x - originX_) * perWidth_;
        if (!(f >= 0.f)) return 0;
        if (f >= static_cast<float>(columns_ - 1)) return columns_ - 1;
        return static_cast<int>(f);
    }

    std::vector<b2AABB> boxes_;
    std::vector<std::pair<int, int>> spans_;  // of each box
    std::vector<uint32_t> starts_;  // where each column's members begin (one more at the end)
    std::vector<uint32_t> members_;  // the boxes of each column, column by column
    // The lowest bottom and highest top of each column's boxes (unbounded when one of them has
    // edges out of order or not numbers).
    std::vector<float> lowY_, highY_;
    float originX_ = 0.f;
    float perWidth_ = 1.f / kColumnWidth;
    int columns_ = 0;
};

}  // namespace eng::physics
