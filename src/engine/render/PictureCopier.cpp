#include "engine/render/PictureCopier.h"

#include <algorithm>
#include <cstddef>

#include "engine/render/PixelMath.h"

namespace eng::render {

namespace {

// A row blended over a frame without coverage; `texel(from, i)` is the texel of the row's i-th
// pixel.
template <class Texel>
inline void blendRow(const Color32* from, uint32_t* to, int span, const pixel::Tint& tint, Texel texel) {
    for (int i = 0; i < span; ++i) {
        uint32_t r, g, b, a;
        tint.apply(texel(from, i), r, g, b, a);
        if (a != 0) to[i] = pixel::blendOver(to[i], r, g, b, a);
    }
}

}  // namespace

void PictureCopier::prepareRow(const Color32* from, int count, const pixel::Tint& tint) {
    if (weighed_.size() < static_cast<size_t>(count)) weighed_.resize(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i) {
        uint32_t r, g, b, a;
        tint.apply(from[i], r, g, b, a);
        const uint32_t a256 = a + (a >> 7);
        Weighed& w = weighed_[static_cast<size_t>(i)];
        w.keep = 256u - a256;
        w.rb = ((r << 16) | b) * a256 + 0x00800080u;
        w.g = (g << 8) * a256 + 0x00008000u;
    }
}

void PictureCopier::copy(const PixelTarget& t, SpanRasterizer::Mode mode, const Copy& c) {
    const ClipRect& s = c.source;
    if (!t.pixels || !c.texels || c.width <= 0 || c.height <= 0 || s.width <= 0 || s.height <= 0) return;
    const int cx0 = std::max({0, t.clip.x, c.x}), cy0 = std::max({0, t.clip.y, c.y});
    const int cx1 = std::min({t.width, t.clip.x + t.clip.width, c.x + c.width});
    const int cy1 = std::min({t.height, t.clip.y + t.clip.height, c.y + c.height});
    if (cx0 >= cx1 || cy0 >= cy1) return;
    if (mode != SpanRasterizer::Mode::Replace && c.tint.a == 0) return;

    // 16.16 steps through the source from the middle of its first texel.
    const uint32_t stepX = (static_cast<uint32_t>(s.width) << 16) / static_cast<uint32_t>(c.width);
    const uint32_t stepY = (static_cast<uint32_t>(s.height) << 16) / static_cast<uint32_t>(c.height);
    const int span = cx1 - cx0;
    if (columns_.size() < static_cast<size_t>(span)) columns_.resize(static_cast<size_t>(span));
    {
        uint32_t pos = stepX / 2 + stepX * static_cast<uint32_t>(cx0 - c.x);
        for (int i = 0; i < span; ++i, pos += stepX) {
            const int across = std::min(s.width - 1, static_cast<int>(pos >> 16));
            columns_[static_cast<size_t>(i)] = c.flipX ? s.width - 1 - across : across;
        }
    }
    const uint32_t tr = c.tint.r, tg = c.tint.g, tb = c.tint.b, ta = c.tint.a;
    const bool plainTint = tr == 255 && tg == 255 && tb == 255 && ta == 255;
    // The tint as 0..256 factors, for the common case of blending over a frame without coverage
    // (two channels at a time).
    const pixel::Tint factors = pixel::Tint::of(c.tint);
    const bool fast = mode == SpanRasterizer::Mode::Blend && !t.keepsCoverage;
    // Texels side by side, one a pixel: read along the row.
    const bool straight = stepX == 0x10000u && !c.flipX;
    const bool coverage = t.keepsCoverage;
    int preparedRow = -1;
    uint32_t posY = stepY / 2 + stepY * static_cast<uint32_t>(cy0 - c.y);
    for (int y = cy0; y < cy1; ++y, posY += stepY) {
        const int along = std::min(s.height - 1, static_cast<int>(posY >> 16));
        const int row = c.flipY ? s.y + s.height - 1 - along : s.y + along;
        const Color32* from = c.texels + static_cast<ptrdiff_t>(row) * c.stride + s.x;
        uint32_t* to = t.pixels + static_cast<ptrdiff_t>(y) * t.pitch + cx0;
        if (fast) {
            if (straight) {
                blendRow(from + columns_[0], to, span, factors, [](const Color32* f, int i) { return f[i]; });
            } else {
                // Scaled: a texel serves several pixels of a row, and a row of texels several
                // rows of the frame, so each row's texels are tinted and weighed once.
                if (row != preparedRow) {
                    prepareRow(from, s.width, factors);
                    preparedRow = row;
                }
                const Weighed* w = weighed_.data();
                const int* cols = columns_.data();
                for (int i = 0; i < span; ++i) {
                    const Weighed& q = w[cols[i]];
                    if (q.keep == 256u) continue;
                    const uint32_t d = to[i];
                    to[i] = (d & 0xFF000000u) | ((((d & 0x00FF00FFu) * q.keep + q.rb) >> 8) & 0x00FF00FFu) |
                            ((((d & 0x0000FF00u) * q.keep + q.g) >> 8) & 0x0000FF00u);
                }
            }
            continue;
        }
        for (int i = 0; i < span; ++i) {
            const Color32 p = from[columns_[static_cast<size_t>(i)]];
            uint32_t r = p.r, g = p.g, b = p.b, a = p.a;
            if (!plainTint) {
                r = pixel::div255(r * tr);
                g = pixel::div255(g * tg);
                b = pixel::div255(b * tb);
                a = pixel::div255(a * ta);
            }
            if (mode != SpanRasterizer::Mode::Replace && a == 0) continue;
            to[i] = pixel::shade(mode, coverage, to[i], r, g, b, a);
        }
    }
}

}  // namespace eng::render
