/*
 * Turns a convex polygon in UI space into triangles in a draw list. The corners pass through the
 * current node's visual transform, are cut against its clip rectangle one edge at a time, and are
 * flipped to y down last. setNode() must therefore be called before a graphic draws.
 */
#include "engine/ui/UiDrawContext.h"

#include <algorithm>

#include "engine/render/DrawList.h"

namespace eng::ui {

namespace {
constexpr int kMaxCorners = 16;
// Cutting a convex polygon by one edge adds at most one corner, so four edges turn 16 into at most
// 20.
constexpr int kMaxClipped = kMaxCorners + 8;

struct Corner {
    Vec2 p;
    Vec2 uv;
};

// Keeps the part of a convex polygon on the inner side of one edge of the clip rectangle.
int clipAgainst(const Corner* in, int n, Corner* out, int axis, float bound, bool keepAbove) {
    auto inside = [&](const Corner& c) {
        float v = axis == 0 ? c.p.x : c.p.y;
        return keepAbove ? v >= bound : v <= bound;
    };
    int m = 0;
    for (int i = 0; i < n; ++i) {
        const Corner& a = in[i];
        const Corner& b = in[(i + 1) % n];
        bool ia = inside(a), ib = inside(b);
        if (ia && m < kMaxClipped) out[m++] = a;
        if (ia != ib && m < kMaxClipped) {
            float va = axis == 0 ? a.p.x : a.p.y;
            float vb = axis == 0 ? b.p.x : b.p.y;
            // One end is inside and the other outside, so vb - va isn't zero. An edge from 0 to 10
            // cut at 4 gives 0.4, used for position and texture coordinates alike.
            float t = (bound - va) / (vb - va);
            out[m++] = {a.p + (b.p - a.p) * t, a.uv + (b.uv - a.uv) * t};
        }
    }
    return m;
}
}  // namespace

UiDrawContext::UiDrawContext(render::DrawList& list, float screenHeight, render::TextCache* text, FontMetrics* fonts)
    : list_(list), screenHeight_(screenHeight), text_(text), fonts_(fonts) {}

void UiDrawContext::polygon(const Vec2* world, const Vec2* uv, int count, Color color, const render::Texture* texture) {
    if (count < 3 || count > kMaxCorners || color.a <= 0.f) return;
    Corner a[kMaxClipped], b[kMaxClipped];
    int n = count;
    for (int i = 0; i < n; ++i) a[i] = {node_.visual.apply(world[i]), uv[i]};
    if (node_.clipped) {
        const Rect& c = node_.clip;
        // The two buffers swap roles, and after four passes the result is back in a.
        n = clipAgainst(a, n, b, 0, c.x, true);
        n = clipAgainst(b, n, a, 0, c.xMax(), false);
        n = clipAgainst(a, n, b, 1, c.y, true);
        n = clipAgainst(b, n, a, 1, c.yMax(), false);
        if (n < 3) return;
    }
    Color32 col = Color32::From(color);
    auto slot = list_.add(render::SortKey{}, texture, render::BlendMode::Normal, n, (n - 2) * 3);
    for (int i = 0; i < n; ++i) slot.vertices[i] = {a[i].p.x, screenHeight_ - a[i].p.y, col, a[i].uv.x, a[i].uv.y};
    for (int i = 0; i < n - 2; ++i) {
        // A fan around corner 0: a quad gives 0, 1, 2 and 0, 2, 3.
        slot.indices[i * 3] = 0;
        slot.indices[i * 3 + 1] = i + 1;
        slot.indices[i * 3 + 2] = i + 2;
    }
}

}  // namespace eng::ui
