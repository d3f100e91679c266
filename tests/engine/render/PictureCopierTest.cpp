#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "engine/render/PictureCopier.h"

using namespace eng;
using namespace eng::render;

// A 2x2 picture copied scaled to 8x8 at (-2, 3) into a 10x10 frame cut to x < 5: each frame
// pixel shows its texel (tinted, blended or added), clear texels and everything outside the
// copy, the clip or the frame stay as they were.
TEST(PictureCopier, CopiesScaledTintedTexelsWithinTheClip) {
    const Color32 red{255, 0, 0, 255}, clear{0, 0, 0, 0}, green{0, 255, 0, 255}, blue{0, 0, 255, 255};
    const Color32 texels[4] = {red, clear, green, blue};  // stored rows: red clear / green blue
    const uint32_t below = 0xFF404040u;
    struct Case {
        const char* what;
        SpanRasterizer::Mode mode;
        Color32 tint;
        bool flipY;
        uint32_t topLeft, topRight, bottomLeft;  // frame pixels (0,3), (3,3), (0,10 - 1)
    } cases[] = {
        {"blended", SpanRasterizer::Mode::Blend, {255, 255, 255, 255}, false, 0xFFFF0000u, below, 0xFF00FF00u},
        {"tinted at half strength", SpanRasterizer::Mode::Blend, {255, 255, 255, 128}, false, 0xFFA02020u, below, 0xFF20A020u},
        {"mirrored top to bottom", SpanRasterizer::Mode::Blend, {255, 255, 255, 255}, true, 0xFF00FF00u, 0xFF0000FFu, 0xFFFF0000u},
        {"added", SpanRasterizer::Mode::Add, {255, 255, 255, 255}, false, 0xFFFF4040u, below, 0xFF40FF40u},
    };
    for (const Case& c : cases) {
        std::vector<uint32_t> px(100, below);
        PixelTarget t;
        t.pixels = px.data();
        t.width = t.height = t.pitch = 10;
        t.clip = {0, 0, 5, 10};
        PictureCopier::Copy copy;
        copy.texels = texels;
        copy.stride = 2;
        copy.source = {0, 0, 2, 2};
        copy.flipY = c.flipY;
        copy.x = -2;
        copy.y = 3;
        copy.width = copy.height = 8;
        copy.tint = c.tint;
        PictureCopier copier;
        copier.copy(t, c.mode, copy);
        auto at = [&](int x, int y) { return px[static_cast<size_t>(y) * 10 + x]; };
        auto near = [](uint32_t a, uint32_t b) {
            for (int s : {0, 8, 16})
                if (std::abs(static_cast<int>((a >> s) & 0xFF) - static_cast<int>((b >> s) & 0xFF)) > 2) return false;
            return true;
        };
        EXPECT_TRUE(near(at(0, 3), c.topLeft)) << c.what << std::hex << " " << at(0, 3);
        EXPECT_TRUE(near(at(3, 3), c.topRight)) << c.what << std::hex << " " << at(3, 3);
        EXPECT_TRUE(near(at(0, 9), c.bottomLeft)) << c.what << std::hex << " " << at(0, 9);
        EXPECT_EQ(at(0, 2), below) << c.what;  // above the copy
        EXPECT_EQ(at(5, 3), below) << c.what;  // past the clip
    }
}
