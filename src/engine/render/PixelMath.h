#pragma once
// Pixel arithmetic shared by the software fills: 0xAARRGGBB words, channels 0..255.
#include <algorithm>
#include <cstdint>

#include "engine/render/SpanRasterizer.h"

namespace eng::render::pixel {

// x / 255 for x in 0..255*255, rounded.
inline uint32_t div255(uint32_t x) { return (x + 128 + ((x + 128) >> 8)) >> 8; }

inline uint32_t channel(uint32_t word, int shift) { return (word >> shift) & 0xFFu; }

inline uint32_t pack(uint32_t a, uint32_t r, uint32_t g, uint32_t b) { return (a << 24) | (r << 16) | (g << 8) | b; }

// Colour (r, g, b) at strength a256 (0..256) over `d`, two channels at a time; the top byte stays.
inline uint32_t over(uint32_t d, uint32_t r, uint32_t g, uint32_t b, uint32_t a256) {
    const uint32_t keep = 256u - a256;
    const uint32_t rb = (((r << 16) | b) * a256 + (d & 0x00FF00FFu) * keep + 0x00800080u) >> 8;
    const uint32_t gg = ((g << 8) * a256 + (d & 0x0000FF00u) * keep + 0x00008000u) >> 8;
    return (d & 0xFF000000u) | (rb & 0x00FF00FFu) | (gg & 0x0000FF00u);
}

// Colour (r, g, b) at alpha a (1..255) blended over `d` in a frame without coverage: an opaque
// colour replaces it.
inline uint32_t blendOver(uint32_t d, uint32_t r, uint32_t g, uint32_t b, uint32_t a) {
    return a == 255 ? (d & 0xFF000000u) | (r << 16) | (g << 8) | b : over(d, r, g, b, a + (a >> 7));
}

// One pixel of colour (r, g, b, a) over `d` in any mode; `coverage` keeps the frame's alpha as
// coverage.
inline uint32_t shade(SpanRasterizer::Mode mode, bool coverage, uint32_t d, uint32_t r, uint32_t g, uint32_t b,
                      uint32_t a) {
    const uint32_t da = channel(d, 24);
    switch (mode) {
        case SpanRasterizer::Mode::Replace:
            return pack(coverage ? a : 255u, r, g, b);
        case SpanRasterizer::Mode::Blend: {
            const uint32_t keep = 255u - a;
            return pack(coverage ? a + div255(da * keep) : da, div255(r * a + channel(d, 16) * keep),
                        div255(g * a + channel(d, 8) * keep), div255(b * a + channel(d, 0) * keep));
        }
        case SpanRasterizer::Mode::Add:
            return pack(da, std::min(255u, channel(d, 16) + div255(r * a)), std::min(255u, channel(d, 8) + div255(g * a)),
                        std::min(255u, channel(d, 0) + div255(b * a)));
    }
    return d;
}

// A tint as 0..256 factors, applied to texels by a multiply and a shift.
struct Tint {
    bool plain = true;  // white and opaque: texels pass unchanged
    uint32_t r = 256, g = 256, b = 256, a = 256;

    static Tint of(Color32 c) {
        auto factor = [](uint8_t v) { return static_cast<uint32_t>(v) + (static_cast<uint32_t>(v) >> 7u); };
        return {c.r == 255 && c.g == 255 && c.b == 255 && c.a == 255, factor(c.r), factor(c.g), factor(c.b),
                factor(c.a)};
    }
    // The texel's channels, tinted, into (tr, tg, tb, ta).
    void apply(Color32 p, uint32_t& tr, uint32_t& tg, uint32_t& tb, uint32_t& ta) const {
        tr = p.r, tg = p.g, tb = p.b, ta = p.a;
        if (plain) return;
        ta = (ta * a + 128u) >> 8;
        tr = (tr * r + 128u) >> 8;
        tg = (tg * g + 128u) >> 8;
        tb = (tb * b + 128u) >> 8;
    }
};

}  // namespace eng::render::pixel
