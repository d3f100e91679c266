#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

#include "engine/render/DrawList.h"
#include "engine/render/SoftwareBackend.h"
#include "engine/render/Texture.h"

using namespace eng;
using namespace eng::render;

// A picture with no transparent pixel drawn at full strength is copied without blending; the
// pixels are those blending gives, and anything translucent is still blended.
TEST(SoftwareBackend, OpaquePicturesAreCopiedAndTheRestBlended) {
    const Color32 red{255, 0, 0, 255}, clear{0, 0, 0, 0}, blue{0, 0, 255, 255};
    struct Case {
        const char* what;
        Color32 firstTexel;
        uint8_t vertexAlpha;
        bool copied;
        Color32 topLeft;  // on screen, over blue
        Color32 bottomRight;
    } cases[] = {
        {"opaque", red, 255, true, red, red},
        {"drawn at half strength", red, 128, false, {128, 0, 127, 255}, {128, 0, 127, 255}},
        {"with a transparent texel", clear, 255, false, blue, red},
    };
    for (const Case& c : cases) {
        SoftwareBackend backend({40, 40});
        ASSERT_TRUE(backend.ready());
        auto tex = Texture::Create(2, 2, TextureFormat::RGBA32, FilterMode::Point);
        tex->Fill(red);
        tex->SetPixel(0, 0, c.firstTexel);  // texel (0, 0) is drawn at the top left (u = v = 0)
        DrawList list;
        const Color32 tint{255, 255, 255, c.vertexAlpha};
        const RenderVertex quad[4] = {{0, 0, tint, 0, 0}, {40, 0, tint, 1, 0}, {40, 40, tint, 1, 1}, {0, 40, tint, 0, 1}};
        list.addQuad({}, tex.get(), BlendMode::Normal, quad);
        backend.beginFrame(Color::FromBytes(0, 0, 255));
        list.submit(backend);
        Image img;
        ASSERT_TRUE(backend.readPixels(img));
        backend.endFrame();
        EXPECT_EQ(backend.unblendedDraws(), c.copied ? 1u : 0u) << c.what;
        auto near = [](Color32 a, Color32 b) {
            return std::abs(a.r - b.r) <= 2 && std::abs(a.g - b.g) <= 2 && std::abs(a.b - b.b) <= 2;
        };
        EXPECT_TRUE(near(img.at(5, 5), c.topLeft)) << c.what << ": " << int(img.at(5, 5).r) << "," << int(img.at(5, 5).b);
        EXPECT_TRUE(near(img.at(35, 35), c.bottomRight)) << c.what;
    }
}

namespace {
Image drawOn(SoftwareBackend& backend, DrawList& list, Color clear = Color::black()) {
    backend.beginFrame(clear);
    list.submit(backend);
    Image img;
    EXPECT_TRUE(backend.readPixels(img));
    backend.endFrame();
    return img;
}
}  // namespace

// A plain triangle reaching far past the output is cut to it before SDL draws it: what shows is
// the shading the uncut triangle puts there.
TEST(SoftwareBackend, AHugeTriangleShowsItsShadingWhereItCrossesTheOutput) {
    SoftwareBackend backend({64, 64});
    // Red on the left corner, green on the two right ones: the colour changes along x only, half
    // and half at x = 32.
    const Color32 red{255, 0, 0, 255}, green{0, 255, 0, 255};
    DrawList tri;
    auto slot = tri.add({}, nullptr, BlendMode::Normal, 3, 3);
    slot.vertices[0] = {-1000.f, -1000.f, red, 0.f, 0.f};
    slot.vertices[1] = {1064.f, -1000.f, green, 0.f, 0.f};
    slot.vertices[2] = {1064.f, 3000.f, green, 0.f, 0.f};
    slot.indices[0] = 0;
    slot.indices[1] = 1;
    slot.indices[2] = 2;
    const Image img = drawOn(backend, tri, Color::FromBytes(0, 0, 255));
    auto expectShade = [&](int x, int y) {
        const float t = (static_cast<float>(x) + 0.5f + 1000.f) / 2064.f;
        const Color32 c = img.at(x, y);
        EXPECT_NEAR(c.r, 255.f * (1.f - t), 4.f) << x << "," << y;
        EXPECT_NEAR(c.g, 255.f * t, 4.f) << x << "," << y;
        EXPECT_EQ(c.b, 0) << x << "," << y;
    };
    expectShade(20, 10);
    expectShade(44, 10);
    expectShade(60, 60);  // inside: above the slanted edge
    expectShade(1, 1);
}

// A rectangle shaded from top to bottom keeps its shading; one shaded across keeps it too.
TEST(SoftwareBackend, ShadedRectanglesKeepTheirShading) {
    const Color32 red{255, 0, 0, 255}, blue{0, 0, 255, 255};
    struct Case {
        const char* what;
        Color32 topLeft, topRight, bottomRight, bottomLeft;
        Color32 atTop, atBottom, atLeft, atRight;  // sampled near the edges' middles
    } cases[] = {
        {"top to bottom", red, red, blue, blue, red, blue, {128, 0, 127, 255}, {128, 0, 127, 255}},
        {"left to right", red, blue, blue, red, {128, 0, 127, 255}, {128, 0, 127, 255}, red, blue},
    };
    for (const Case& c : cases) {
        SoftwareBackend backend({100, 100});
        DrawList list;
        const RenderVertex quad[4] = {{0, 0, c.topLeft, 0, 0}, {100, 0, c.topRight, 1, 0}, {100, 100, c.bottomRight, 1, 1},
                                      {0, 100, c.bottomLeft, 0, 1}};
        list.addQuad({}, nullptr, BlendMode::Normal, quad);
        const Image img = drawOn(backend, list);
        auto near = [](Color32 a, Color32 b) {
            return std::abs(a.r - b.r) <= 8 && std::abs(a.g - b.g) <= 8 && std::abs(a.b - b.b) <= 8;
        };
        EXPECT_TRUE(near(img.at(50, 0), c.atTop)) << c.what;
        EXPECT_TRUE(near(img.at(50, 99), c.atBottom)) << c.what;
        EXPECT_TRUE(near(img.at(0, 50), c.atLeft)) << c.what;
        EXPECT_TRUE(near(img.at(99, 50), c.atRight)) << c.what;
        EXPECT_TRUE(near(img.at(50, 50), Color32{128, 0, 127, 255})) << c.what;
    }
}

// Large upright picture quads are drawn as rectangle copies: whichever way the texture places
// run, a picture shows the texels its corners name, tinted by its corners' colour, the same on
// the frame it first appears and later (when a copy made to its size stands in). A picture
// changed between frames shows its new texels.
TEST(SoftwareBackend, LargePictureQuadsShowTheTexelsTheirCornersName) {
    const Color32 red{255, 0, 0, 255}, green{0, 255, 0, 255}, blue{0, 0, 255, 255}, white{255, 255, 255, 255};
    struct Case {
        const char* what;
        float uLeft, uRight, vTop, vBottom;
        Color32 tint;
        bool copied;
        Color32 topLeft, bottomRight;  // on screen
    } cases[] = {
        // Texel rows: row 0 red on the left, green on the right; row 1 blue (see below).
        {"rows from the top", 0.f, 1.f, 0.f, 1.f, white, true, red, blue},
        {"rows from the bottom", 0.f, 1.f, 1.f, 0.f, white, true, blue, green},
        {"the right half only", 0.5f, 1.f, 0.f, 0.5f, white, true, green, green},
        {"tinted", 0.f, 1.f, 0.f, 1.f, {255, 255, 255, 128}, true, {128, 0, 0, 255}, {0, 0, 128, 255}},
        {"mirrored", 1.f, 0.f, 0.f, 1.f, white, true, green, blue},
        {"mirrored both ways", 1.f, 0.f, 1.f, 0.f, white, true, blue, red},
    };
    for (const Case& c : cases) {
        SoftwareBackend backend({64, 64});
        auto tex = Texture::Create(2, 2, TextureFormat::RGBA32, FilterMode::Point);
        tex->Fill(blue);
        tex->SetPixel(0, 0, red);
        tex->SetPixel(1, 0, green);
        DrawList list;
        const RenderVertex quad[4] = {{0, 0, c.tint, c.uLeft, c.vTop},
                                      {64, 0, c.tint, c.uRight, c.vTop},
                                      {64, 64, c.tint, c.uRight, c.vBottom},
                                      {0, 64, c.tint, c.uLeft, c.vBottom}};
        list.addQuad({}, tex.get(), BlendMode::Normal, quad);
        auto near = [](Color32 a, Color32 b) {
            return std::abs(a.r - b.r) <= 2 && std::abs(a.g - b.g) <= 2 && std::abs(a.b - b.b) <= 2;
        };
        for (int frame = 0; frame < 3; ++frame) {
            const Image img = drawOn(backend, list);
            EXPECT_EQ(backend.copiedQuads(), c.copied ? frame + 1u : 0u) << c.what;
            EXPECT_TRUE(near(img.at(4, 4), c.topLeft)) << c.what << " frame " << frame << ": " << int(img.at(4, 4).r) << ","
                                                       << int(img.at(4, 4).g) << "," << int(img.at(4, 4).b);
            EXPECT_TRUE(near(img.at(59, 59), c.bottomRight)) << c.what << " frame " << frame;
        }
        // The same quad after the picture changed.
        tex->Fill(green);
        tex->Apply();
        const Image again = drawOn(backend, list);
        if (c.tint == white) {
            EXPECT_TRUE(near(again.at(4, 4), green)) << c.what << " after a change";
        }
    }
}

// Small picture quads stay triangles (a copy costs more to set up than they cost to shade).
TEST(SoftwareBackend, SmallPictureQuadsStayTriangles) {
    SoftwareBackend backend({64, 64});
    auto tex = Texture::Create(2, 2, TextureFormat::RGBA32, FilterMode::Point);
    tex->Fill(Color32{255, 0, 0, 255});
    DrawList list;
    const Color32 w{255, 255, 255, 255};
    const RenderVertex quad[4] = {{0, 0, w, 0, 0}, {20, 0, w, 1, 0}, {20, 20, w, 1, 1}, {0, 20, w, 0, 1}};
    list.addQuad({}, tex.get(), BlendMode::Normal, quad);
    const Image img = drawOn(backend, list);
    EXPECT_EQ(backend.copiedQuads(), 0u);
    EXPECT_EQ(img.at(10, 10).r, 255);
}

// A picture of one colour all over is drawn as a filled rectangle of that colour and its tint.
TEST(SoftwareBackend, APictureOfOneColourFillsItsRectangle) {
    SoftwareBackend backend({64, 64});
    auto tex = Texture::Create(4, 4, TextureFormat::RGBA32, FilterMode::Point);
    tex->Fill(Color32{200, 100, 50, 255});
    DrawList list;
    const Color32 tint{255, 128, 255, 255};
    const RenderVertex quad[4] = {{8, 8, tint, 0, 1}, {56, 8, tint, 1, 1}, {56, 56, tint, 1, 0}, {8, 56, tint, 0, 0}};
    list.addQuad({}, tex.get(), BlendMode::Normal, quad);
    const Image img = drawOn(backend, list, Color::FromBytes(0, 0, 255));
    EXPECT_EQ(backend.copiedQuads(), 1u);
    const Color32 inside = img.at(30, 30), outside = img.at(4, 4);
    EXPECT_NEAR(inside.r, 200, 2);
    EXPECT_NEAR(inside.g, 50, 2);
    EXPECT_NEAR(inside.b, 50, 2);
    EXPECT_EQ(outside.b, 255);
}

// Plain triangles are filled straight into the frame while pictures go through SDL's queue:
// whatever order they come in, each lands over what came before it, and the clip rectangle
// cuts both.
TEST(SoftwareBackend, PlainShapesAndPicturesStackInTheirDrawingOrder) {
    SoftwareBackend backend({64, 64});
    auto tex = Texture::Create(2, 2, TextureFormat::RGBA32, FilterMode::Point);
    tex->Fill(Color32{255, 0, 0, 255});
    const Color32 white{255, 255, 255, 255}, halfBlue{0, 0, 255, 128};
    DrawList list;
    // A red picture over the left half, a translucent blue band over the middle, the red picture
    // again over the right quarter, everything cut to the top 48 rows.
    list.setClip(ClipRect{0, 0, 64, 48});
    const RenderVertex left[4] = {{0, 0, white, 0, 0}, {32, 0, white, 1, 0}, {32, 64, white, 1, 1}, {0, 64, white, 0, 1}};
    list.addQuad({0, 0}, tex.get(), BlendMode::Normal, left);
    const RenderVertex band[4] = {{16, 0, halfBlue, 0, 0}, {48, 0, halfBlue, 0, 0}, {48, 64, halfBlue, 0, 0}, {16, 64, halfBlue, 0, 0}};
    list.addQuad({0, 1}, nullptr, BlendMode::Normal, band);
    const RenderVertex right[4] = {{40, 0, white, 0, 0}, {64, 0, white, 1, 0}, {64, 64, white, 1, 1}, {40, 64, white, 0, 1}};
    list.addQuad({0, 2}, tex.get(), BlendMode::Normal, right);
    const Image img = drawOn(backend, list, Color::FromBytes(0, 0, 0));
    auto near = [](Color32 a, Color32 b) {
        return std::abs(a.r - b.r) <= 2 && std::abs(a.g - b.g) <= 2 && std::abs(a.b - b.b) <= 2;
    };
    EXPECT_TRUE(near(img.at(8, 20), Color32{255, 0, 0, 255}));
    EXPECT_TRUE(near(img.at(24, 20), Color32{127, 0, 128, 255}));  // blue over red
    EXPECT_TRUE(near(img.at(36, 20), Color32{0, 0, 128, 255}));    // blue over black
    EXPECT_TRUE(near(img.at(44, 20), Color32{255, 0, 0, 255}));    // red over blue
    EXPECT_TRUE(near(img.at(24, 56), Color32{0, 0, 0, 255}));      // below the clip
}
