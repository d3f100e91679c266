#include <gtest/gtest.h>

#include <filesystem>

#include "engine/render/DrawList.h"
#include "engine/render/NullBackend.h"
#include "engine/render/OrthoView.h"
#include "engine/render/PngWriter.h"
#include "engine/render/SoftwareBackend.h"
#include "engine/render/Texture.h"

using namespace eng;
using namespace eng::render;

namespace {
// A world-space box drawn through the view, the way renderers emit their quads.
void addBox(DrawList& list, const OrthoView& view, Bounds box, Color32 color, const Texture* tex = nullptr,
            SortKey key = {}) {
    Affine2 m = view.worldToDevice();
    Vec2 c[4] = {m.apply(box.min), m.apply({box.max.x, box.min.y}), m.apply(box.max), m.apply({box.min.x, box.max.y})};
    Vec2 uv[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    RenderVertex v[4];
    for (int i = 0; i < 4; ++i) v[i] = {c[i].x, c[i].y, color, uv[i].x, uv[i].y};
    list.addQuad(key, tex, BlendMode::Normal, v);
}
}  // namespace

TEST(OrthoView, ScreenToWorldRoundTripsAtTwoSizes) {
    for (float size : {5.f, 13.f}) {
        OrthoView v{{3.f, -2.f}, size, {1280, 720}};
        EXPECT_FLOAT_EQ(v.scale(), 720.f / (2.f * size));
        // The centre of the screen is the camera position; the top edge is size above it.
        EXPECT_NEAR(v.ScreenToWorld({640, 360}).x, 3.f, 1e-5f);
        EXPECT_NEAR(v.ScreenToWorld({640, 720}).y, -2.f + size, 1e-4f);
        for (Vec2 w : {Vec2{0, 0}, Vec2{10.5f, -7.25f}, Vec2{-3, 4}}) {
            Vec2 back = v.ScreenToWorld(v.WorldToScreen(w));
            EXPECT_NEAR(back.x, w.x, 1e-4f);
            EXPECT_NEAR(back.y, w.y, 1e-4f);
        }
        // Device space has y down: a point above the camera lands above the screen centre.
        Vec2 d = v.worldToDevice().apply({3.f, -1.f});
        EXPECT_LT(d.y, 360.f);
    }
}

TEST(SoftwareBackend, RedBoxAtTheOriginFillsTheCentreOnly) {
    SoftwareBackend backend({160, 120});
    ASSERT_TRUE(backend.ready());
    OrthoView view{{0, 0}, 5.f, backend.outputSize()};
    DrawList list;
    addBox(list, view, {{-1, -1}, {1, 1}}, Color32{255, 0, 0, 255});
    backend.beginFrame(Color(0, 0, 0.5f, 1));
    list.submit(backend);
    Image img;
    ASSERT_TRUE(backend.readPixels(img));
    backend.endFrame();
    ASSERT_EQ(img.width, 160);
    EXPECT_EQ(img.at(80, 60), (Color32{255, 0, 0, 255}));
    EXPECT_EQ(img.at(5, 5), (Color32{0, 0, 128, 255}));
    EXPECT_EQ(img.at(150, 110), (Color32{0, 0, 128, 255}));
    // The box is 2 units of 12 pixels each: edges at 68 and 92.
    EXPECT_EQ(img.at(66, 60), (Color32{0, 0, 128, 255}));
    EXPECT_EQ(img.at(70, 60).r, 255);
}

TEST(SoftwareBackend, TexturesAreSampledRightWayUpAndTintedAndSortedByKey) {
    SoftwareBackend backend({100, 100});
    OrthoView view{{0, 0}, 5.f, backend.outputSize()};
    // Lower rows green, upper rows white: the green half must appear at the bottom of the screen.
    auto tex = Texture::Create(8, 8, TextureFormat::RGBA32, FilterMode::Point);
    tex->Fill(Color32{255, 255, 255, 255});
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 8; ++x) tex->SetPixel(x, y, Color32{0, 255, 0, 255});
    DrawList list;
    addBox(list, view, {{-5, -5}, {5, 5}}, Color32{255, 255, 255, 255}, tex.get(), {0, 5});
    // Added later but sorted below: hidden by the textured box.
    addBox(list, view, {{-5, -5}, {5, 5}}, Color32{255, 0, 0, 255}, nullptr, {0, 1});
    // Tinted half red and on a higher layer: drawn last, over the right half.
    addBox(list, view, {{0, -5}, {5, 5}}, Color32{255, 0, 0, 255}, tex.get(), {1, -100});
    backend.beginFrame(Color::black());
    list.submit(backend);
    Image img;
    ASSERT_TRUE(backend.readPixels(img));
    EXPECT_EQ(img.at(20, 80), (Color32{0, 255, 0, 255}));    // bottom left
    EXPECT_EQ(img.at(20, 20), (Color32{255, 255, 255, 255}));  // top left
    EXPECT_EQ(img.at(80, 20), (Color32{255, 0, 0, 255}));      // top right, tinted
    EXPECT_EQ(img.at(80, 80), (Color32{0, 0, 0, 255}));        // green tinted red is black
    // The two textured items are neighbours once sorted and go out as one call.
    EXPECT_EQ(list.lastBatchCount(), 2);
}

TEST(NullBackend, RecordsCallsAndMergesNeighboursWithTheSameTexture) {
    NullBackend backend({100, 100});
    OrthoView view{{0, 0}, 5.f, backend.outputSize()};
    auto tex = Texture::Create(2, 2);
    DrawList list;
    for (int i = 0; i < 3; ++i) addBox(list, view, {{0, 0}, {1, 1}}, Color32{}, tex.get());
    addBox(list, view, {{0, 0}, {1, 1}}, Color32{}, nullptr);
    backend.beginFrame(Color::black());
    list.submit(backend);
    backend.endFrame();
    ASSERT_EQ(backend.calls().size(), 2u);
    EXPECT_EQ(backend.calls()[0].triangles, 6);
    EXPECT_EQ(backend.trianglesThisFrame(), 8);
    Image img;
    EXPECT_FALSE(backend.readPixels(img));
}

TEST(PngWriter, WritesAFileAndRefusesAnEmptyImage) {
    auto dir = std::filesystem::temp_directory_path() / "stompfield-png-test";
    std::filesystem::create_directories(dir);
    Image img{2, 2, std::vector<Color32>(4, Color32{255, 0, 0, 255})};
    std::string path = (dir / "a.png").string();
    EXPECT_TRUE(WritePng(path, img));
    EXPECT_GT(std::filesystem::file_size(path), 8u);
    EXPECT_FALSE(WritePng((dir / "b.png").string(), Image{}));
    EXPECT_FALSE(WritePng((dir / "no-such-dir" / "c.png").string(), img));
    std::filesystem::remove_all(dir);
}

TEST(SoftwareBackend, ClipRectanglesCutDrawingAndKeepItemsApart) {
    SoftwareBackend backend({100, 100});
    OrthoView view{{0, 0}, 5.f, backend.outputSize()};
    DrawList list;
    list.setClip(ClipRect{0, 0, 50, 100});
    addBox(list, view, {{-5, -5}, {5, 5}}, Color32{255, 0, 0, 255});
    list.setClip(std::nullopt);
    addBox(list, view, {{-5, -5}, {5, -4}}, Color32{0, 255, 0, 255});
    backend.beginFrame(Color::black());
    list.submit(backend);
    Image img;
    ASSERT_TRUE(backend.readPixels(img));
    EXPECT_EQ(img.at(25, 50), (Color32{255, 0, 0, 255}));
    EXPECT_EQ(img.at(75, 50), (Color32{0, 0, 0, 255}));
    EXPECT_EQ(img.at(75, 95), (Color32{0, 255, 0, 255}));  // the second box is not cut
    EXPECT_EQ(list.lastBatchCount(), 2);
}
