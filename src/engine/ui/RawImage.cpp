/*
 * Draws a window onto a texture as a grid of quads, cut wherever the window crosses a whole
 * texture unit. Each quad's coordinates are then moved back into 0..1, so the repeating does not
 * rely on how the texture wraps. With no texture a single quad of plain colour is drawn.
 */
#include "engine/ui/RawImage.h"

#include <cmath>
#include <vector>

#include "engine/ui/RectTransform.h"
#include "engine/ui/UiDrawContext.h"

namespace eng::ui {

namespace {
// The limit for one axis, so one image adds at most 64 * 64 quads.
constexpr int kMaxRepeats = 64;

// Cuts [a, b] at whole numbers: each piece as (start, end) in texture units.
std::vector<std::pair<float, float>> pieces(float a, float b) {
    // From 0.5 to 2.25 the pieces are (0.5, 1), (1, 2) and (2, 2.25). An empty or reversed range
    // gives none.
    std::vector<std::pair<float, float>> out;
    if (!(b > a)) return out;
    float x = a;
    while (x < b - 1e-6f && static_cast<int>(out.size()) < kMaxRepeats) {
        float next = std::min(std::floor(x) + 1.f, b);
        out.emplace_back(x, next);
        x = next;
    }
    return out;
}
}  // namespace

void RawImage::draw(UiDrawContext& ctx) const {
    RectTransform* rt = rectTransform();
    if (!rt) return;
    Color c = drawColor(ctx.node().alpha);
    Rect r = rt->rect();
    if (c.a <= 0.f || r.width <= 0.f || r.height <= 0.f) return;
    const render::Texture* tex = texture && !texture->isDestroyed() ? texture.get() : nullptr;
    // A texture that was set but has been destroyed draws nothing, unlike one that was never set.
    if (texture && !tex) return;
    // A zero-size window would divide by zero in the mappings below, so it shows the whole texture
    // instead.
    if (!tex || uvRect.width == 0.f || uvRect.height == 0.f) {
        Vec2 world[4] = {rt->TransformPoint({r.x, r.y}), rt->TransformPoint({r.x, r.yMax()}),
                         rt->TransformPoint({r.xMax(), r.yMax()}), rt->TransformPoint({r.xMax(), r.y})};
        Vec2 uv[4] = {{0.f, 0.f}, {0.f, 1.f}, {1.f, 1.f}, {1.f, 0.f}};
        ctx.quad(world, uv, c, tex);
        return;
    }
    // A flipped window (negative size) walks the texture backwards.
    float u0 = std::min(uvRect.x, uvRect.xMax()), u1 = std::max(uvRect.x, uvRect.xMax());
    float v0 = std::min(uvRect.y, uvRect.yMax()), v1 = std::max(uvRect.y, uvRect.yMax());
    bool flipU = uvRect.width < 0.f, flipV = uvRect.height < 0.f;
    // Maps a texture position to the rectangle; when flipped, the window's lowest u lands on the
    // right edge.
    auto toLocalX = [&](float u) {
        float f = (u - u0) / (u1 - u0);
        return r.x + r.width * (flipU ? 1.f - f : f);
    };
    auto toLocalY = [&](float v) {
        float f = (v - v0) / (v1 - v0);
        return r.y + r.height * (flipV ? 1.f - f : f);
    };
    for (auto [ya, yb] : pieces(v0, v1)) {
        float base = std::floor(ya);
        for (auto [xa, xb] : pieces(u0, u1)) {
            float bx = std::floor(xa);
            Vec2 lp[4] = {{toLocalX(xa), toLocalY(ya)}, {toLocalX(xa), toLocalY(yb)}, {toLocalX(xb), toLocalY(yb)},
                          {toLocalX(xb), toLocalY(ya)}};
            // The piece's own floor is subtracted from both ends, so a piece from 1 to 2 becomes 0
            // to 1 and its end does not wrap to 0.
            Vec2 uv[4] = {{xa - bx, ya - base}, {xa - bx, yb - base}, {xb - bx, yb - base}, {xb - bx, ya - base}};
            Vec2 world[4];
            for (int i = 0; i < 4; ++i) world[i] = rt->TransformPoint(lp[i]);
            ctx.quad(world, uv, c, tex);
        }
    }
}

}  // namespace eng::ui
