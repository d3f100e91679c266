/*
 * Turns a list of points into a strip with two vertices a point and two triangles a segment. draw
 * first builds the world-space points and measures their length and box, then asks the draw list
 * for a slot, and last walks the points again to fill it. Distance along the line, as a fraction
 * of its length, drives width, colour and texture coordinate alike.
 */
#include "engine/render/LineRenderer.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"

namespace eng::render {

namespace {
// A join is never pushed out further than this many half widths.
constexpr float kMiterLimit = 3.f;
}

// A bad index is logged and ignored; the list never grows here, so setPositionCount comes first.
void LineRenderer::SetPosition(int index, Vec2 p) {
    if (index < 0 || index >= positionCount()) {
        Log::Warn("LineRenderer: position ", index, " outside 0..", positionCount() - 1);
        return;
    }
    positions_[index] = p;
}

Vec2 LineRenderer::GetPosition(int index) const {
    return index >= 0 && index < positionCount() ? positions_[index] : Vec2{};
}

void LineRenderer::setWidth(float start, float end) {
    // Rewritten in place: a line whose ramp changes every step makes no new curve.
    while (widthCurve_.length() > 0) widthCurve_.RemoveKey(widthCurve_.length() - 1);
    // The keys are one unit of time apart, so the slope is just the difference: 0.2 to 0.5 gives
    // 0.3.
    const float slope = end - start;
    widthCurve_.AddKey(Keyframe{0.f, start, 0.f, slope});
    widthCurve_.AddKey(Keyframe{1.f, end, slope, 0.f});
    widthMultiplier_ = 1.f;
}

void LineRenderer::draw(DrawContext& ctx) {
    if (positions_.size() < 2) return;
    // Points in world space, the first repeated at the end of a loop.
    scratch_.clear();
    Affine2 m = drawMatrix();
    for (Vec2 p : positions_) scratch_.push_back(useWorldSpace_ ? p : m.apply(p));
    if (loop_ && scratch_.size() > 2) scratch_.push_back(scratch_.front());
    const size_t n = scratch_.size();

    float total = 0.f;
    Bounds box{scratch_[0], scratch_[0]};
    for (size_t i = 1; i < n; ++i) {
        total += Vec2::Distance(scratch_[i - 1], scratch_[i]);
        box.encapsulate(scratch_[i]);
    }
    float maxWidth = 0.f;
    for (const Keyframe& k : widthCurve_.keys()) maxWidth = std::max(maxWidth, std::fabs(k.value));
    // Half the width times the miter limit is the furthest a join reaches at a key's width; using
    // the full width leaves slack for a curve that rises between its keys.
    float grow = maxWidth * std::fabs(widthMultiplier_) * kMiterLimit;
    box.min -= Vec2{grow, grow};
    box.max += Vec2{grow, grow};
    if (!ctx.worldBoxVisible(box)) return;

    const Texture* tex = material() && material()->mainTexture && !material()->mainTexture->isDestroyed()
                             ? material()->mainTexture.get()
                             : nullptr;
    auto slot = ctx.list.add(sortKey(ctx), tex, blendMode(), static_cast<int>(n * 2),
                             static_cast<int>((n - 1) * 6));
    float along = 0.f;
    for (size_t i = 0; i < n; ++i) {
        if (i > 0) along += Vec2::Distance(scratch_[i - 1], scratch_[i]);
        // When all points coincide the length is 0, and t stays 0 instead of dividing by it.
        float t = total > 0.f ? along / total : 0.f;
        float half = widthCurve_.Evaluate(t) * widthMultiplier_ * 0.5f;
        // The join's direction: the mean of the two segments' normals, pushed out so the strip
        // keeps its width along both.
        bool closedEnd = loop_ && (i == 0 || i == n - 1) && n > 3;
        // In a closed loop the first and last points are the same, so the neighbour before the
        // first is n - 2 and the one after the last is 1. Both ends then get the same normal and
        // the seam meets.
        Vec2 prev = i > 0 ? scratch_[i - 1] : (closedEnd ? scratch_[n - 2] : scratch_[i]);
        Vec2 next = i + 1 < n ? scratch_[i + 1] : (closedEnd ? scratch_[1] : scratch_[i]);
        Vec2 dIn = (scratch_[i] - prev).normalized();
        Vec2 dOut = (next - scratch_[i]).normalized();
        // An open end or a repeated point has no direction on one side and borrows the other's.
        if (dIn == Vec2{}) dIn = dOut;
        if (dOut == Vec2{}) dOut = dIn;
        Vec2 nIn = Vec2::Perpendicular(dIn);
        Vec2 normal = (nIn + Vec2::Perpendicular(dOut)).normalized();
        float scale = 1.f;
        // The normals cancel when the line doubles straight back, so the incoming one is used.
        if (normal == Vec2{}) {
            normal = nIn;
        } else {
            float c = Vec2::Dot(normal, nIn);
            // c is the cosine of half the turn. A right-angle turn has c = 0.707 and scale 1.414;
            // sharper joins stop at the limit.
            scale = c > 1.f / kMiterLimit ? 1.f / c : kMiterLimit;
        }
        Vec2 off = normal * (half * scale);
        Vec2 a = ctx.worldToDevice.apply(scratch_[i] + off);
        Vec2 b = ctx.worldToDevice.apply(scratch_[i] - off);
        Color32 col = tint(gradient_.Evaluate(t));
        slot.vertices[i * 2] = {a.x, a.y, col, t, 1.f};
        slot.vertices[i * 2 + 1] = {b.x, b.y, col, t, 0.f};
        // Point i and the next share one quad; for i = 0 its triangles are 0, 1, 3 and 0, 3, 2.
        if (i + 1 < n) {
            int* ix = slot.indices + i * 6;
            int v = static_cast<int>(i * 2);
            ix[0] = v;
            ix[1] = v + 1;
            ix[2] = v + 3;
            ix[3] = v;
            ix[4] = v + 3;
            ix[5] = v + 2;
        }
    }
}

}  // namespace eng::render
