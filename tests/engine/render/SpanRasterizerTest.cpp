#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <vector>

#include "engine/render/SpanRasterizer.h"

using namespace eng;
using namespace eng::render;

namespace {

struct Frame {
    int w, h;
    std::vector<uint32_t> px;
    Frame(int width, int height, uint32_t fill) : w(width), h(height), px(static_cast<size_t>(width) * height, fill) {}
    PixelTarget target(bool coverage = false) {
        PixelTarget t;
        t.pixels = px.data();
        t.width = w;
        t.height = h;
        t.pitch = w;
        t.keepsCoverage = coverage;
        t.clip = {0, 0, w, h};
        return t;
    }
    uint32_t at(int x, int y) const { return px[static_cast<size_t>(y) * w + x]; }
};

int ch(uint32_t word, int shift) { return static_cast<int>((word >> shift) & 0xFF); }

// A rectangle as two triangles sharing the diagonal from (x0, y0) to (x1, y1).
void quad(std::vector<RenderVertex>& v, std::vector<int>& idx, float x0, float y0, float x1, float y1, Color32 top,
          Color32 bottom) {
    const int b = static_cast<int>(v.size());
    v.push_back({x0, y0, top, 0, 0});
    v.push_back({x1, y0, top, 0, 0});
    v.push_back({x1, y1, bottom, 0, 0});
    v.push_back({x0, y1, bottom, 0, 0});
    for (int k : {0, 1, 2, 0, 2, 3}) idx.push_back(b + k);
}

}  // namespace

// A pixel is shaded when its centre lies inside: a rectangle from 2 to 10 covers pixels 2..9,
// and a blended mesh of quads sharing edges and diagonals shades every pixel exactly once (a
// pixel shaded twice would show darker along the seams).
TEST(SpanRasterizer, EveryCoveredPixelIsShadedOnceAndOnlyInside) {
    Frame f(24, 16, 0xFF000000u);
    std::vector<RenderVertex> v;
    std::vector<int> idx;
    const Color32 halfWhite{255, 255, 255, 128};
    // Three columns side by side with slanted diagonals, like a strip of water.
    quad(v, idx, 2.f, 2.f, 6.3f, 10.f, halfWhite, halfWhite);
    quad(v, idx, 6.3f, 2.f, 7.7f, 10.f, halfWhite, halfWhite);
    quad(v, idx, 7.7f, 2.f, 14.f, 10.f, halfWhite, halfWhite);
    SpanRasterizer::fillTriangles(f.target(), SpanRasterizer::Mode::Blend, v.data(), static_cast<int>(v.size()), idx.data(),
                                  static_cast<int>(idx.size()));
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 24; ++x) {
            const bool inside = x >= 2 && x < 14 && y >= 2 && y < 10;
            EXPECT_EQ(ch(f.at(x, y), 16), inside ? 128 : 0) << x << "," << y;
        }
}

// What a colour does to the pixel below in each mode, with and without coverage kept.
TEST(SpanRasterizer, ModesCombineTheColourWithThePixelBelow) {
    const uint32_t below = 0x80204060u;  // coverage 128, r 32, g 64, b 96
    const Color32 c{200, 100, 0, 64};
    struct Case {
        const char* what;
        SpanRasterizer::Mode mode;
        bool coverage;
        int a, r, g, b;
    } cases[] = {
        {"replace", SpanRasterizer::Mode::Replace, false, 255, 200, 100, 0},
        {"replace keeping coverage", SpanRasterizer::Mode::Replace, true, 64, 200, 100, 0},
        // r: 200 * 64/255 + 32 * 191/255 = 50.2 + 24.0
        {"blend", SpanRasterizer::Mode::Blend, false, 128, 74, 73, 72},
        {"blend keeping coverage", SpanRasterizer::Mode::Blend, true, 160, 74, 73, 72},
        {"add", SpanRasterizer::Mode::Add, false, 128, 82, 89, 96},
    };
    for (const Case& k : cases) {
        Frame f(4, 4, below);
        const RenderVertex tri[3] = {{-1, -1, c, 0, 0}, {9, -1, c, 0, 0}, {-1, 9, c, 0, 0}};
        const int idx[3] = {0, 1, 2};
        SpanRasterizer::fillTriangles(f.target(k.coverage), k.mode, tri, 3, idx, 3);
        const uint32_t p = f.at(1, 1);
        EXPECT_EQ(ch(p, 24), k.a) << k.what;
        EXPECT_NEAR(ch(p, 16), k.r, 1) << k.what;
        EXPECT_NEAR(ch(p, 8), k.g, 1) << k.what;
        EXPECT_NEAR(ch(p, 0), k.b, 1) << k.what;
    }
}

// Colours run smoothly between the corners; the clip rectangle and the frame's edges cut the
// drawing; corners the indices name outside the vertices are skipped.
TEST(SpanRasterizer, ShadesBetweenCornersWithinTheClipAndSkipsBadTriangles) {
    Frame f(100, 10, 0xFF000000u);
    std::vector<RenderVertex> v;
    std::vector<int> idx;
    const Color32 red{255, 0, 0, 255}, blue{0, 0, 255, 255};
    v.push_back({-50.f, -5.f, red, 0, 0});
    v.push_back({150.f, -5.f, blue, 0, 0});
    v.push_back({150.f, 15.f, blue, 0, 0});
    v.push_back({-50.f, 15.f, red, 0, 0});
    idx = {0, 1, 2, 0, 2, 3, 0, 1, 7};
    PixelTarget t = f.target();
    t.clip = {10, 0, 80, 5};
    SpanRasterizer::fillTriangles(t, SpanRasterizer::Mode::Replace, v.data(), 4, idx.data(), static_cast<int>(idx.size()));
    // x = 50.5 lies at (50.5 + 50) / 200 of the way from red to blue.
    EXPECT_NEAR(ch(f.at(50, 2), 16), 255 * (1 - 100.5 / 200), 2);
    EXPECT_NEAR(ch(f.at(50, 2), 0), 255 * 100.5 / 200, 2);
    EXPECT_NEAR(ch(f.at(10, 2), 16), 255 * (1 - 60.5 / 200), 2);
    for (auto [x, y] : {std::pair{9, 2}, {90, 2}, {50, 5}, {50, 9}}) EXPECT_EQ(f.at(x, y), 0xFF000000u) << x << "," << y;
}

// A picture on two triangles: each pixel shows the texel nearest its texture place (texel rows
// as stored, v = 0 first), tinted by the corners; clear texels leave the frame as it was.
TEST(SpanRasterizer, TexturedTrianglesShowTheirNearestTexelsTinted) {
    const Color32 red{255, 0, 0, 255}, clear{0, 0, 0, 0}, green{0, 255, 0, 255}, blue{0, 0, 255, 255};
    const Color32 texels[4] = {red, clear, green, blue};
    const SpanRasterizer::Texels tex{texels, 2, 2};
    struct Case {
        const char* what;
        SpanRasterizer::Mode mode;
        Color32 tint;
        // Pixels (1, 1), (6, 1), (6, 6), and (3, 6): the last left of the texel boundary at x = 4.
        uint32_t topLeft, topRight, bottomRight, bottomLeft;
    } cases[] = {
        {"blended", SpanRasterizer::Mode::Blend, {255, 255, 255, 255}, 0xFFFF0000u, 0xFF404040u, 0xFF0000FFu, 0xFF00FF00u},
        {"tinted half", SpanRasterizer::Mode::Blend, {255, 255, 255, 128}, 0xFFA02020u, 0xFF404040u, 0xFF2020A0u, 0xFF20A020u},
        {"darkened", SpanRasterizer::Mode::Blend, {128, 128, 128, 255}, 0xFF800000u, 0xFF404040u, 0xFF000080u, 0xFF008000u},
    };
    for (const Case& c : cases) {
        Frame f(8, 8, 0xFF404040u);
        const RenderVertex quad[4] = {{0, 0, c.tint, 0, 0}, {8, 0, c.tint, 1, 0}, {8, 8, c.tint, 1, 1}, {0, 8, c.tint, 0, 1}};
        const int idx[6] = {0, 1, 2, 0, 2, 3};
        SpanRasterizer::fillTexturedTriangles(f.target(), c.mode, tex, quad, 4, idx, 6);
        auto near = [](uint32_t a, uint32_t b) {
            for (int s : {0, 8, 16})
                if (std::abs(ch(a, s) - ch(b, s)) > 2) return false;
            return true;
        };
        EXPECT_TRUE(near(f.at(1, 1), c.topLeft)) << c.what << std::hex << " " << f.at(1, 1);
        EXPECT_TRUE(near(f.at(6, 1), c.topRight)) << c.what << std::hex << " " << f.at(6, 1);
        EXPECT_TRUE(near(f.at(6, 6), c.bottomRight)) << c.what << std::hex << " " << f.at(6, 6);
        EXPECT_TRUE(near(f.at(3, 6), c.bottomLeft)) << c.what << std::hex << " " << f.at(3, 6);
    }
}
