#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/render/PaintedPictures.h"

using namespace eng;
using eng::render::PaintedPictures;

namespace {
PaintedPictures::Picture solid(int w, int h, Color32 c) { return {w, h, std::vector<Color32>(static_cast<size_t>(w * h), c)}; }
}  // namespace

// A picture is painted the first time its key is asked for and shared from then on; a paint that
// fails stores nothing, one of the wrong size is stored transparent.
TEST(PaintedPictures, EachKeyIsPaintedOnceAndShared) {
    int paints = 0;
    auto paintRed = [&] {
        ++paints;
        return solid(3, 2, Color32{255, 0, 0, 255});
    };
    auto a = PaintedPictures::get("test red 3x2", paintRed);
    auto b = PaintedPictures::get("test red 3x2", paintRed);
    EXPECT_EQ(paints, 1);
    EXPECT_EQ(a, b);
    ASSERT_EQ(a->pixels.size(), 6u);
    EXPECT_EQ(a->pixels[5], (Color32{255, 0, 0, 255}));
    auto other = PaintedPictures::get("test red 3x3", [&] {
        ++paints;
        return solid(3, 3, Color32{255, 0, 0, 255});
    });
    EXPECT_EQ(paints, 2);
    EXPECT_EQ(other->height, 3);

    EXPECT_THROW(PaintedPictures::get("test failing", []() -> PaintedPictures::Picture { throw std::runtime_error("no"); }),
                 std::runtime_error);
    auto later = PaintedPictures::get("test failing", [] { return solid(1, 1, Color32{0, 255, 0, 255}); });
    EXPECT_EQ(later->pixels.at(0), (Color32{0, 255, 0, 255}));

    auto wrong = PaintedPictures::get("test short", [] { return PaintedPictures::Picture{2, 2, {Color32{}}}; });
    ASSERT_EQ(wrong->pixels.size(), 4u);
    EXPECT_EQ(wrong->pixels[0].a, 0);
}
