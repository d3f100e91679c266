#include "engine/physics/internal/ProbeColumns.h"

#include <cmath>
#include <limits>

namespace eng::physics {

ProbeColumns::ProbeColumns() {
    boxes_.reserve(kBoxesReserved);
    spans_.reserve(kBoxesReserved);
    starts_.reserve(kMaxColumns + 1);
    lowY_.reserve(kMaxColumns);
    highY_.reserve(kMaxColumns);
    // Most boxes cover one or two columns.
    members_.reserve(4 * kBoxesReserved);
}

void ProbeColumns::clear() {
    boxes_.clear();
    columns_ = 0;
}

void ProbeColumns::lay() {
    columns_ = 0;
    // The columns run over the boxes' extent along x (those with edges in order and finite).
    constexpr float kFar = 1e6f;
    float lo = kFar, hi = -kFar;
    for (const b2AABB& b : boxes_)
        if (b.lowerBound.x > -kFar && b.upperBound.x < kFar && b.lowerBound.x <= b.upperBound.x) {
            lo = std::min(lo, b.lowerBound.x);
            hi = std::max(hi, b.upperBound.x);
        }
    const float extent = lo <= hi ? hi - lo : 0.f;
    const float width = std::max(kColumnWidth, extent / static_cast<float>(kMaxColumns));
    originX_ = lo <= hi ? lo : 0.f;
    perWidth_ = 1.f / width;
    columns_ = std::clamp(static_cast<int>(extent * perWidth_) + 1, 1, kMaxColumns);
    starts_.assign(static_cast<size_t>(columns_) + 1, 0);
    constexpr float kInf = std::numeric_limits<float>::infinity();
    lowY_.assign(static_cast<size_t>(columns_), kInf);
    highY_.assign(static_cast<size_t>(columns_), -kInf);
    spans_.clear();
    for (const b2AABB& b : boxes_) {
        spans_.push_back(span(b));
        const bool ordered = b.lowerBound.y <= b.upperBound.y;
        for (int c = spans_.back().first; c <= spans_.back().second; ++c) {
            ++starts_[c + 1];
            lowY_[c] = ordered ? std::min(lowY_[c], b.lowerBound.y) : -kInf;
            highY_[c] = ordered ? std::max(highY_[c], b.upperBound.y) : kInf;
        }
    }
    for (int c = 0; c < columns_; ++c) starts_[c + 1] += starts_[c];
    members_.resize(starts_[columns_]);
    // Each box goes to the next free place of its columns; the starts are put back after.
    for (uint32_t i = 0; i < boxes_.size(); ++i)
        for (int c = spans_[i].first; c <= spans_[i].second; ++c) members_[starts_[c]++] = i;
    for (int c = columns_; c > 0; --c) starts_[c] = starts_[c - 1];
    starts_[0] = 0;
}

}  // namespace eng::physics
