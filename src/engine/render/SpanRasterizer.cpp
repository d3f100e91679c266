#include "engine/render/SpanRasterizer.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace eng::render {

namespace {

// x / 255 for x in 0..255*255, rounded.
inline uint32_t div255(uint32_t x) { return (x + 128 + ((x + 128) >> 8)) >> 8; }

// The least whole number at or above v (kept to a range the frame's rows and columns lie well
// inside), without a library call: a tall thin triangle pays this on every row.
inline int ceilToInt(float v) {
    v = std::clamp(v, -1.0e8f, 1.0e8f);
    const int i = static_cast<int>(v);
    return i + (v > static_cast<float>(i) ? 1 : 0);
}

inline uint32_t channel(uint32_t word, int shift) { return (word >> shift) & 0xFFu; }

inline uint32_t pack(uint32_t a, uint32_t r, uint32_t g, uint32_t b) { return (a << 24) | (r << 16) | (g << 8) | b; }

// Colour (r, g, b) at strength a (0..256) over `d`, two channels at a time; the top byte stays.
inline uint32_t over(uint32_t d, uint32_t r, uint32_t g, uint32_t b, uint32_t a256) {
    const uint32_t keep = 256u - a256;
    const uint32_t rb = (((r << 16) | b) * a256 + (d & 0x00FF00FFu) * keep + 0x00800080u) >> 8;
    const uint32_t gg = ((g << 8) * a256 + (d & 0x0000FF00u) * keep + 0x00008000u) >> 8;
    return (d & 0xFF000000u) | (rb & 0x00FF00FFu) | (gg & 0x0000FF00u);
}

// One pixel of colour (r, g, b, a) over `d`.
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

// The x where an edge from `top` to `bottom` (top.y < bottom.y) crosses the row at `y`. Both
// triangles of a shared edge order its ends the same way, so they find the same x.
struct Edge {
    float x0 = 0.f, y0 = 0.f, slope = 0.f;
    Edge(const RenderVertex& top, const RenderVertex& bottom)
        : x0(top.x), y0(top.y), slope((bottom.x - top.x) / (bottom.y - top.y)) {}
    float at(float y) const { return x0 + (y - y0) * slope; }
};

// A colour channel across the triangle's plane, in 1/65536ths.
struct Plane {
    float at0 = 0.f, dx = 0.f, dy = 0.f;  // at (ox, oy), and its change per pixel in x and y
};

// Pixels from..to of a row in one colour.
void fillSpan(SpanRasterizer::Mode mode, bool coverage, uint32_t* px, int from, int to, Color32 c) {
    const uint32_t a = c.a;
    if (mode == SpanRasterizer::Mode::Replace) {
        std::fill(px + from, px + to, pack(coverage ? a : 255u, c.r, c.g, c.b));
    } else if (mode == SpanRasterizer::Mode::Blend && !coverage) {
        if (a == 0) return;
        const uint32_t a256 = a + (a >> 7), keep = 256u - a256;
        // (with half a step added, so the sums round)
        const uint32_t rb = ((static_cast<uint32_t>(c.r) << 16) | c.b) * a256 + 0x00800080u;
        const uint32_t gg = (static_cast<uint32_t>(c.g) << 8) * a256 + 0x00008000u;
        for (int x = from; x < to; ++x) {
            const uint32_t d = px[x];
            px[x] = (d & 0xFF000000u) | ((((d & 0x00FF00FFu) * keep + rb) >> 8) & 0x00FF00FFu) |
                    ((((d & 0x0000FF00u) * keep + gg) >> 8) & 0x0000FF00u);
        }
    } else {
        for (int x = from; x < to; ++x) px[x] = shade(mode, coverage, px[x], c.r, c.g, c.b, a);
    }
}

inline bool below(const RenderVertex* a, const RenderVertex* b) { return a->y < b->y || (a->y == b->y && a->x < b->x); }

void fillOne(const PixelTarget& t, SpanRasterizer::Mode mode, const RenderVertex& pa, const RenderVertex& pb,
             const RenderVertex& pc, int cx0, int cy0, int cx1, int cy1) {
    const float det = (pb.x - pa.x) * (pc.y - pa.y) - (pc.x - pa.x) * (pb.y - pa.y);
    if (!(std::fabs(det) > 1e-12f) || !std::isfinite(det)) return;
    const RenderVertex* v[3] = {&pa, &pb, &pc};
    if (below(v[1], v[0])) std::swap(v[0], v[1]);
    if (below(v[2], v[1])) std::swap(v[1], v[2]);
    if (below(v[1], v[0])) std::swap(v[0], v[1]);
    const RenderVertex &top = *v[0], &mid = *v[1], &low = *v[2];

    // Rows whose centres lie in [top.y, low.y).
    const int rowFrom = std::max(cy0, ceilToInt(top.y - 0.5f));
    const int rowTo = std::min(cy1, ceilToInt(low.y - 0.5f));
    if (rowFrom >= rowTo) return;

    const bool uniform = pa.color == pb.color && pa.color == pc.color;
    Plane plane[4];
    if (!uniform) {
        const uint8_t Color32::*ch[4] = {&Color32::r, &Color32::g, &Color32::b, &Color32::a};
        for (int k = 0; k < 4; ++k) {
            const float ca = static_cast<float>(pa.color.*ch[k]) * 65536.f;
            const float cb = static_cast<float>(pb.color.*ch[k]) * 65536.f;
            const float cc = static_cast<float>(pc.color.*ch[k]) * 65536.f;
            plane[k].dx = ((cb - ca) * (pc.y - pa.y) - (cc - ca) * (pb.y - pa.y)) / det;
            plane[k].dy = ((cc - ca) * (pb.x - pa.x) - (cb - ca) * (pc.x - pa.x)) / det;
            plane[k].at0 = ca;
        }
    }
    const Color32 flat = pa.color;
    const bool coverage = t.keepsCoverage;
    if (mode != SpanRasterizer::Mode::Replace && flat.a == 0 && uniform) return;
    float maxStep = 0.f;
    if (!uniform)
        for (const Plane& p : plane) maxStep = std::max(maxStep, std::fabs(p.dx));

    const Edge longEdge(top, low);
    const bool hasUpper = mid.y > top.y, hasLower = low.y > mid.y;
    const Edge upper = hasUpper ? Edge(top, mid) : Edge(top, low);
    const Edge lower = hasLower ? Edge(mid, low) : Edge(top, low);
    for (int row = rowFrom; row < rowTo; ++row) {
        const float y = static_cast<float>(row) + 0.5f;
        const float xa = longEdge.at(y);
        const float xb = (y < mid.y ? upper : lower).at(y);
        const float xl = std::min(xa, xb), xr = std::max(xa, xb);
        // Pixels whose centres lie in [xl, xr).
        const int from = std::max(cx0, ceilToInt(xl - 0.5f));
        const int to = std::min(cx1, ceilToInt(xr - 0.5f));
        if (from >= to) continue;
        uint32_t* px = t.pixels + static_cast<ptrdiff_t>(row) * t.pitch;
        if (uniform) {
            fillSpan(mode, coverage, px, from, to, flat);
            continue;
        }
        if (maxStep * static_cast<float>(to - from) < 65536.f) {
            // The colour changes by less than a step across the span: one colour, its middle's.
            const float mx = (static_cast<float>(from) + static_cast<float>(to)) * 0.5f - pa.x, my = y - pa.y;
            uint8_t ch[4];
            for (int k = 0; k < 4; ++k) {
                const int32_t value = static_cast<int32_t>(plane[k].at0 + plane[k].dx * mx + plane[k].dy * my) >> 16;
                ch[k] = static_cast<uint8_t>(value < 0 ? 0 : value > 255 ? 255 : value);
            }
            fillSpan(mode, coverage, px, from, to, Color32{ch[0], ch[1], ch[2], ch[3]});
            continue;
        }
        const float dx0 = static_cast<float>(from) + 0.5f - pa.x, dy0 = y - pa.y;
        int32_t c[4], step[4];
        for (int k = 0; k < 4; ++k) {
            c[k] = static_cast<int32_t>(plane[k].at0 + plane[k].dx * dx0 + plane[k].dy * dy0);
            step[k] = static_cast<int32_t>(plane[k].dx);
        }
        if (mode == SpanRasterizer::Mode::Replace && !coverage) {
            // Opaque shading (a gradient backdrop): three channels, no blending.
            for (int x = from; x < to; ++x) {
                const uint32_t r = static_cast<uint32_t>(std::clamp(c[0] >> 16, 0, 255));
                const uint32_t g = static_cast<uint32_t>(std::clamp(c[1] >> 16, 0, 255));
                const uint32_t b = static_cast<uint32_t>(std::clamp(c[2] >> 16, 0, 255));
                px[x] = 0xFF000000u | (r << 16) | (g << 8) | b;
                c[0] += step[0];
                c[1] += step[1];
                c[2] += step[2];
            }
            continue;
        }
        const bool fast = mode == SpanRasterizer::Mode::Blend && !coverage;
        for (int x = from; x < to; ++x) {
            uint32_t ch[4];
            for (int k = 0; k < 4; ++k) {
                const int32_t value = c[k] >> 16;
                ch[k] = static_cast<uint32_t>(value < 0 ? 0 : value > 255 ? 255 : value);
                c[k] += step[k];
            }
            px[x] = fast ? over(px[x], ch[0], ch[1], ch[2], ch[3] + (ch[3] >> 7))
                         : shade(mode, coverage, px[x], ch[0], ch[1], ch[2], ch[3]);
        }
    }
}


// One textured triangle: texture places and colours run across its plane.
void fillTexturedOne(const PixelTarget& t, SpanRasterizer::Mode mode, const SpanRasterizer::Texels& tex,
                     const RenderVertex& pa, const RenderVertex& pb, const RenderVertex& pc, int cx0, int cy0, int cx1,
                     int cy1) {
    const float det = (pb.x - pa.x) * (pc.y - pa.y) - (pc.x - pa.x) * (pb.y - pa.y);
    if (!(std::fabs(det) > 1e-12f) || !std::isfinite(det)) return;
    const RenderVertex* v[3] = {&pa, &pb, &pc};
    if (below(v[1], v[0])) std::swap(v[0], v[1]);
    if (below(v[2], v[1])) std::swap(v[1], v[2]);
    if (below(v[1], v[0])) std::swap(v[0], v[1]);
    const RenderVertex &top = *v[0], &mid = *v[1], &low = *v[2];
    const int rowFrom = std::max(cy0, ceilToInt(top.y - 0.5f));
    const int rowTo = std::min(cy1, ceilToInt(low.y - 0.5f));
    if (rowFrom >= rowTo) return;

    // Planes of the texel place (in texels) and of the colour (0..255).
    auto plane = [&](float a, float b, float c) {
        Plane p;
        p.dx = ((b - a) * (pc.y - pa.y) - (c - a) * (pb.y - pa.y)) / det;
        p.dy = ((c - a) * (pb.x - pa.x) - (b - a) * (pc.x - pa.x)) / det;
        p.at0 = a;
        return p;
    };
    const float tw = static_cast<float>(tex.width), th = static_cast<float>(tex.height);
    const Plane pu = plane(pa.u * tw, pb.u * tw, pc.u * tw), pv = plane(pa.v * th, pb.v * th, pc.v * th);
    const bool uniform = pa.color == pb.color && pa.color == pc.color;
    Plane col[4];
    if (!uniform) {
        const uint8_t Color32::*ch[4] = {&Color32::r, &Color32::g, &Color32::b, &Color32::a};
        for (int k = 0; k < 4; ++k)
            col[k] = plane(pa.color.*ch[k], pb.color.*ch[k], pc.color.*ch[k]);
    }
    const bool coverage = t.keepsCoverage;
    const bool fast = mode == SpanRasterizer::Mode::Blend && !coverage;
    const int maxU = tex.width - 1, maxV = tex.height - 1;

    const Edge longEdge(top, low);
    const bool hasUpper = mid.y > top.y, hasLower = low.y > mid.y;
    const Edge upper = hasUpper ? Edge(top, mid) : Edge(top, low);
    const Edge lower = hasLower ? Edge(mid, low) : Edge(top, low);
    for (int row = rowFrom; row < rowTo; ++row) {
        const float y = static_cast<float>(row) + 0.5f;
        const float xa = longEdge.at(y);
        const float xb = (y < mid.y ? upper : lower).at(y);
        const float xl = std::min(xa, xb), xr = std::max(xa, xb);
        const int from = std::max(cx0, ceilToInt(xl - 0.5f));
        const int to = std::min(cx1, ceilToInt(xr - 0.5f));
        if (from >= to) continue;
        uint32_t* px = t.pixels + static_cast<ptrdiff_t>(row) * t.pitch;
        const float dx0 = static_cast<float>(from) + 0.5f - pa.x, dy0 = y - pa.y;
        float u = pu.at0 + pu.dx * dx0 + pu.dy * dy0, vv = pv.at0 + pv.dx * dx0 + pv.dy * dy0;
        // The tint at the span's middle (corners of one colour, as pictures have, are exact).
        Color32 tint = pa.color;
        if (!uniform) {
            const float mx = (static_cast<float>(from) + static_cast<float>(to)) * 0.5f - pa.x;
            uint8_t ch[4];
            for (int k = 0; k < 4; ++k) {
                const float value = col[k].at0 + col[k].dx * mx + col[k].dy * dy0;
                ch[k] = static_cast<uint8_t>(value < 0.f ? 0.f : value > 255.f ? 255.f : value + 0.5f);
            }
            tint = Color32{ch[0], ch[1], ch[2], ch[3]};
        }
        const bool plainTint = tint.r == 255 && tint.g == 255 && tint.b == 255 && tint.a == 255;
        const uint32_t fr = tint.r + (tint.r >> 7u), fg = tint.g + (tint.g >> 7u), fb = tint.b + (tint.b >> 7u),
                       fa = tint.a + (tint.a >> 7u);
        for (int x = from; x < to; ++x, u += pu.dx, vv += pv.dx) {
            // Cutting toward zero floors every place that is not clamped to the first texel.
            const int tu = std::clamp(static_cast<int>(u), 0, maxU);
            const int tv = std::clamp(static_cast<int>(vv), 0, maxV);
            const Color32 p = tex.pixels[static_cast<ptrdiff_t>(tv) * tex.width + tu];
            uint32_t r = p.r, g = p.g, b = p.b, a = p.a;
            if (!plainTint) {
                a = (a * fa + 128u) >> 8;
                r = (r * fr + 128u) >> 8;
                g = (g * fg + 128u) >> 8;
                b = (b * fb + 128u) >> 8;
            }
            if (fast) {
                if (a == 0) continue;
                px[x] = a == 255 ? (px[x] & 0xFF000000u) | (r << 16) | (g << 8) | b : over(px[x], r, g, b, a + (a >> 7));
            } else {
                if (mode != SpanRasterizer::Mode::Replace && a == 0) continue;
                px[x] = shade(mode, coverage, px[x], r, g, b, a);
            }
        }
    }
}

}  // namespace

void SpanRasterizer::fillTriangles(const PixelTarget& target, Mode mode, const RenderVertex* vertices, int vertexCount,
                                   const int* indices, int indexCount) {
    if (!target.pixels || target.width <= 0 || target.height <= 0) return;
    const int cx0 = std::max(0, target.clip.x), cy0 = std::max(0, target.clip.y);
    const int cx1 = std::min(target.width, target.clip.x + target.clip.width);
    const int cy1 = std::min(target.height, target.clip.y + target.clip.height);
    if (cx0 >= cx1 || cy0 >= cy1) return;
    for (int i = 0; i + 2 < indexCount; i += 3) {
        const int a = indices[i], b = indices[i + 1], c = indices[i + 2];
        if (a < 0 || b < 0 || c < 0 || a >= vertexCount || b >= vertexCount || c >= vertexCount) continue;
        fillOne(target, mode, vertices[a], vertices[b], vertices[c], cx0, cy0, cx1, cy1);
    }
}

void SpanRasterizer::fillTexturedTriangles(const PixelTarget& target, Mode mode, const Texels& texels,
                                           const RenderVertex* vertices, int vertexCount, const int* indices,
                                           int indexCount) {
    if (!target.pixels || target.width <= 0 || target.height <= 0) return;
    if (!texels.pixels || texels.width <= 0 || texels.height <= 0) return;
    const int cx0 = std::max(0, target.clip.x), cy0 = std::max(0, target.clip.y);
    const int cx1 = std::min(target.width, target.clip.x + target.clip.width);
    const int cy1 = std::min(target.height, target.clip.y + target.clip.height);
    if (cx0 >= cx1 || cy0 >= cy1) return;
    for (int i = 0; i + 2 < indexCount; i += 3) {
        const int a = indices[i], b = indices[i + 1], c = indices[i + 2];
        if (a < 0 || b < 0 || c < 0 || a >= vertexCount || b >= vertexCount || c >= vertexCount) continue;
        fillTexturedOne(target, mode, texels, vertices[a], vertices[b], vertices[c], cx0, cy0, cx1, cy1);
    }
}

}  // namespace eng::render
