#include "engine/render/SpanRasterizer.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "engine/render/PixelMath.h"

namespace eng::render {

namespace {

using pixel::over;
using pixel::pack;
using pixel::shade;

// The least whole number at or above v (kept to a range the frame's rows and columns lie well
// inside), without a library call: a tall thin triangle pays this on every row.
inline int ceilToInt(float v) {
    v = std::clamp(v, -1.0e8f, 1.0e8f);
    const int i = static_cast<int>(v);
    return i + (v > static_cast<float>(i) ? 1 : 0);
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

// The plane through values a, b and c at the corners pa, pb and pc (twice the triangle's signed
// area `det`), taken at pa.
Plane planeOf(const RenderVertex& pa, const RenderVertex& pb, const RenderVertex& pc, float det, float a, float b,
              float c) {
    Plane p;
    p.dx = ((b - a) * (pc.y - pa.y) - (c - a) * (pb.y - pa.y)) / det;
    p.dy = ((c - a) * (pb.x - pa.x) - (b - a) * (pc.x - pa.x)) / det;
    p.at0 = a;
    return p;
}

// Twice the signed area of the triangle; 0 for one too thin (or not finite) to fill.
float areaOf(const RenderVertex& pa, const RenderVertex& pb, const RenderVertex& pc) {
    const float det = (pb.x - pa.x) * (pc.y - pa.y) - (pc.x - pa.x) * (pb.y - pa.y);
    return std::fabs(det) > 1e-12f && std::isfinite(det) ? det : 0.f;
}

inline bool below(const RenderVertex* a, const RenderVertex* b) { return a->y < b->y || (a->y == b->y && a->x < b->x); }

// Calls span(row, y, from, to) for every row of the clip (cx0..cx1, cy0..cy1) whose centre y lies
// in the triangle, with the pixels from..to whose centres lie in it.
template <class Span>
void walkRows(const RenderVertex& pa, const RenderVertex& pb, const RenderVertex& pc, int cx0, int cy0, int cx1,
              int cy1, Span span) {
    const RenderVertex* v[3] = {&pa, &pb, &pc};
    if (below(v[1], v[0])) std::swap(v[0], v[1]);
    if (below(v[2], v[1])) std::swap(v[1], v[2]);
    if (below(v[1], v[0])) std::swap(v[0], v[1]);
    const RenderVertex &top = *v[0], &mid = *v[1], &low = *v[2];
    // Rows whose centres lie in [top.y, low.y).
    const int rowFrom = std::max(cy0, ceilToInt(top.y - 0.5f));
    const int rowTo = std::min(cy1, ceilToInt(low.y - 0.5f));
    if (rowFrom >= rowTo) return;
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
        if (from < to) span(row, y, from, to);
    }
}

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

void fillOne(const PixelTarget& t, SpanRasterizer::Mode mode, const RenderVertex& pa, const RenderVertex& pb,
             const RenderVertex& pc, int cx0, int cy0, int cx1, int cy1) {
    const float det = areaOf(pa, pb, pc);
    if (det == 0.f) return;
    const bool uniform = pa.color == pb.color && pa.color == pc.color;
    const Color32 flat = pa.color;
    if (mode != SpanRasterizer::Mode::Replace && flat.a == 0 && uniform) return;
    Plane plane[4];
    float maxStep = 0.f;
    if (!uniform) {
        const uint8_t Color32::*ch[4] = {&Color32::r, &Color32::g, &Color32::b, &Color32::a};
        for (int k = 0; k < 4; ++k) {
            plane[k] = planeOf(pa, pb, pc, det, static_cast<float>(pa.color.*ch[k]) * 65536.f,
                               static_cast<float>(pb.color.*ch[k]) * 65536.f,
                               static_cast<float>(pc.color.*ch[k]) * 65536.f);
            maxStep = std::max(maxStep, std::fabs(plane[k].dx));
        }
    }
    const bool coverage = t.keepsCoverage;
    walkRows(pa, pb, pc, cx0, cy0, cx1, cy1, [&](int row, float y, int from, int to) {
        uint32_t* px = t.pixels + static_cast<ptrdiff_t>(row) * t.pitch;
        if (uniform) {
            fillSpan(mode, coverage, px, from, to, flat);
            return;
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
            return;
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
            return;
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
    });
}

// One textured triangle: texture places and colours run across its plane.
void fillTexturedOne(const PixelTarget& t, SpanRasterizer::Mode mode, const SpanRasterizer::Texels& tex,
                     const RenderVertex& pa, const RenderVertex& pb, const RenderVertex& pc, int cx0, int cy0, int cx1,
                     int cy1) {
    const float det = areaOf(pa, pb, pc);
    if (det == 0.f) return;
    // Planes of the texel place (in texels) and of the colour (0..255).
    const float tw = static_cast<float>(tex.width), th = static_cast<float>(tex.height);
    const Plane pu = planeOf(pa, pb, pc, det, pa.u * tw, pb.u * tw, pc.u * tw);
    const Plane pv = planeOf(pa, pb, pc, det, pa.v * th, pb.v * th, pc.v * th);
    const bool uniform = pa.color == pb.color && pa.color == pc.color;
    Plane col[4];
    if (!uniform) {
        const uint8_t Color32::*ch[4] = {&Color32::r, &Color32::g, &Color32::b, &Color32::a};
        for (int k = 0; k < 4; ++k) col[k] = planeOf(pa, pb, pc, det, pa.color.*ch[k], pb.color.*ch[k], pc.color.*ch[k]);
    }
    const bool coverage = t.keepsCoverage;
    const bool fast = mode == SpanRasterizer::Mode::Blend && !coverage;
    const int maxU = tex.width - 1, maxV = tex.height - 1;
    walkRows(pa, pb, pc, cx0, cy0, cx1, cy1, [&](int row, float y, int from, int to) {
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
        const pixel::Tint factors = pixel::Tint::of(tint);
        for (int x = from; x < to; ++x, u += pu.dx, vv += pv.dx) {
            // Cutting toward zero floors every place that is not clamped to the first texel.
            const int tu = std::clamp(static_cast<int>(u), 0, maxU);
            const int tv = std::clamp(static_cast<int>(vv), 0, maxV);
            uint32_t r, g, b, a;
            factors.apply(tex.pixels[static_cast<ptrdiff_t>(tv) * tex.width + tu], r, g, b, a);
            if (mode != SpanRasterizer::Mode::Replace && a == 0) continue;
            px[x] = fast ? pixel::blendOver(px[x], r, g, b, a) : shade(mode, coverage, px[x], r, g, b, a);
        }
    });
}

// Calls fill(a, b, c, cx0, cy0, cx1, cy1) for every triangle of the index list whose corners are
// all in the vertex list, with the target's clip cut to the frame.
template <class Fill>
void eachTriangle(const PixelTarget& target, const RenderVertex* vertices, int vertexCount, const int* indices,
                  int indexCount, Fill fill) {
    if (!target.pixels || target.width <= 0 || target.height <= 0) return;
    const int cx0 = std::max(0, target.clip.x), cy0 = std::max(0, target.clip.y);
    const int cx1 = std::min(target.width, target.clip.x + target.clip.width);
    const int cy1 = std::min(target.height, target.clip.y + target.clip.height);
    if (cx0 >= cx1 || cy0 >= cy1) return;
    for (int i = 0; i + 2 < indexCount; i += 3) {
        const int a = indices[i], b = indices[i + 1], c = indices[i + 2];
        if (a < 0 || b < 0 || c < 0 || a >= vertexCount || b >= vertexCount || c >= vertexCount) continue;
        fill(vertices[a], vertices[b], vertices[c], cx0, cy0, cx1, cy1);
    }
}

}  // namespace

void SpanRasterizer::fillTriangles(const PixelTarget& target, Mode mode, const RenderVertex* vertices, int vertexCount,
                                   const int* indices, int indexCount) {
    eachTriangle(target, vertices, vertexCount, indices, indexCount,
                 [&](const RenderVertex& a, const RenderVertex& b, const RenderVertex& c, int cx0, int cy0, int cx1,
                     int cy1) { fillOne(target, mode, a, b, c, cx0, cy0, cx1, cy1); });
}

void SpanRasterizer::fillTexturedTriangles(const PixelTarget& target, Mode mode, const Texels& texels,
                                           const RenderVertex* vertices, int vertexCount, const int* indices,
                                           int indexCount) {
    if (!texels.pixels || texels.width <= 0 || texels.height <= 0) return;
    eachTriangle(target, vertices, vertexCount, indices, indexCount,
                 [&](const RenderVertex& a, const RenderVertex& b, const RenderVertex& c, int cx0, int cy0, int cx1,
                     int cy1) { fillTexturedOne(target, mode, texels, a, b, c, cx0, cy0, cx1, cy1); });
}

}  // namespace eng::render
