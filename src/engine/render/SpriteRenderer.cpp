/*
 * Turns a sprite into quads on the frame's draw list. draw maps the local rectangle to device
 * space and stops early if it cannot be seen. A simple sprite then becomes one quad, while the
 * other modes cut each axis into spans and draw one quad for each pairing of an x span with a y
 * span. The bounds start from the same rectangle and object matrix.
 */
#include "engine/render/SpriteRenderer.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/Log.h"
#include "engine/object/Transform.h"

namespace eng::render {

namespace {

// Most tiles drawn along one axis of a tiled sprite.
constexpr int kMaxTiles = 256;

// A stretch of one axis: local positions [p0, p1] show texels [t0, t1].
struct Span {
    float p0, p1, t0, t1;
};

// Splits one axis of the drawn rectangle into spans of the texture.
void axisSpans(float length, float texStart, float texLength, float borderLo, float borderHi, float ppu,
               SpriteDrawMode mode, std::vector<Span>& out) {
    // Texture positions are in texels and lengths in local units, with ppu texels to a unit. For
    // length 4, ppu 100, texLength 100 and borders of 25, the ends take 0 to 0.25 and 3.75 to 4.
    // The middle 50 texels fill the 3.5 between them as one span when sliced, or as seven tiles of
    // 0.5 when tiled.
    out.clear();
    if (mode == SpriteDrawMode::Simple || length <= 0.f) {
        out.push_back({0.f, length, texStart, texStart + texLength});
        return;
    }
    float lo = borderLo / ppu, hi = borderHi / ppu;
    // Borders too long for the rectangle shrink in proportion and leave no middle: borders of 1
    // and 3 in a length of 2 become 0.5 and 1.5.
    if (lo + hi > length && lo + hi > 0.f) {
        float k = length / (lo + hi);
        lo *= k;
        hi *= k;
    }
    float midTex0 = texStart + borderLo, midTex1 = texStart + texLength - borderHi;
    if (lo > 0.f) out.push_back({0.f, lo, texStart, midTex0});
    float m0 = lo, m1 = length - hi;
    if (m1 > m0) {
        float tile = (midTex1 - midTex0) / ppu;
        if (mode == SpriteDrawMode::Sliced || tile <= 0.f) {
            out.push_back({m0, m1, midTex0, midTex1});
        } else {
            int count = 0;
            // The small tolerance keeps rounding in p from adding a sliver of a tile at the end.
            for (float p = m0; p < m1 - 1e-6f && count < kMaxTiles; p += tile, ++count) {
                float end = std::min(p + tile, m1);
                // A last tile that is cut short shows only the matching share of the texels, so it
                // is not squeezed.
                out.push_back({p, end, midTex0, midTex0 + (end - p) / tile * (midTex1 - midTex0)});
            }
        }
    }
    if (hi > 0.f) out.push_back({length - hi, length, midTex1, texStart + texLength});
}

}  // namespace

Vec2 SpriteRenderer::size() const {
    if (size_) return *size_;
    return sprite_ ? sprite_->size() : Vec2{};
}

Rect SpriteRenderer::localRect() const {
    if (!sprite_) return {};
    // Simple mode ignores a size given to setSize.
    Vec2 s = drawMode_ == SpriteDrawMode::Simple ? sprite_->size() : size();
    Vec2 piv = sprite_->pivot();
    return {-piv.x * s.x, -piv.y * s.y, s.x, s.y};
}

Bounds SpriteRenderer::bounds() const {
    Vec2 p = transform().position();
    if (!sprite_) return {p, p};
    Rect r = localRect();
    Affine2 m = drawMatrix();
    Vec2 c[4] = {{r.x, r.y}, {r.x + r.width, r.y}, {r.x, r.y + r.height}, {r.x + r.width, r.y + r.height}};
    Bounds b{m.apply(c[0]), m.apply(c[0])};
    for (Vec2 v : c) b.encapsulate(m.apply(v));
    return b;
}

void SpriteRenderer::draw(DrawContext& ctx) {
    if (!sprite_ || !sprite_->isValid() || color_.a <= 0.f) return;
    const Texture& tex = *sprite_->texture();
    Rect r = localRect();
    if (r.width == 0.f || r.height == 0.f) return;
    Affine2 local = drawMatrix();
    // localRect puts the pivot at the origin, so negating a matrix axis mirrors about the pivot
    // without moving it.
    if (flipX_) {
        local.a = -local.a;
        local.b = -local.b;
    }
    if (flipY_) {
        local.c = -local.c;
        local.d = -local.d;
    }
    Affine2 m = ctx.worldToDevice * local;

    // Cull on the whole rectangle before splitting it.
    Vec2 corners[4] = {m.apply({r.x, r.y}), m.apply({r.x + r.width, r.y}), m.apply({r.x + r.width, r.y + r.height}),
                       m.apply({r.x, r.y + r.height})};
    if (!ctx.deviceQuadVisible(corners)) return;

    Color32 col = tint(color_);
    SortKey key = sortKey(ctx);
    const float tw = static_cast<float>(tex.width()), th = static_cast<float>(tex.height());
    Rect sr = sprite_->rect();
    Border bd = sprite_->border();
    float ppu = sprite_->pixelsPerUnit();

    if (drawMode_ == SpriteDrawMode::Simple) {
        float u0 = sr.x / tw, u1 = (sr.x + sr.width) / tw, v0 = sr.y / th, v1 = (sr.y + sr.height) / th;
        ctx.list.addQuad(key, &tex, blendMode(), corners, col, u0, v0, u1, v1);
        return;
    }

    std::vector<Span> xs, ys;
    axisSpans(r.width, sr.x, sr.width, bd.left, bd.right, ppu, drawMode_, xs);
    axisSpans(r.height, sr.y, sr.height, bd.bottom, bd.top, ppu, drawMode_, ys);
    // Room is taken for four vertices and six indices a quad, so the loops below must put exactly
    // xs.size() * ys.size() quads.
    auto slot = ctx.list.add(key, &tex, blendMode(), static_cast<int>(xs.size() * ys.size() * 4),
                             static_cast<int>(xs.size() * ys.size() * 6));
    int q = 0;
    for (const Span& sy : ys) {
        for (const Span& sx : xs) {
            Vec2 p[4] = {m.apply({r.x + sx.p0, r.y + sy.p0}), m.apply({r.x + sx.p1, r.y + sy.p0}),
                         m.apply({r.x + sx.p1, r.y + sy.p1}), m.apply({r.x + sx.p0, r.y + sy.p1})};
            float u0 = sx.t0 / tw, u1 = sx.t1 / tw, v0 = sy.t0 / th, v1 = sy.t1 / th;
            slot.putQuad(q++, p, col, u0, v0, u1, v1);
        }
    }
}

}  // namespace eng::render
