#include <gtest/gtest.h>

#include "engine/render/ShapePainter.h"

using namespace eng;
using namespace eng::render;

TEST(ShapePainter, FillsInsideLeavesOutsideAndSmoothsTheEdge) {
    ShapePainter p(32, 32);
    p.fillCircle({16, 16}, 10, Color::red());
    EXPECT_EQ(p.pixel(16, 16), Color::red());
    EXPECT_EQ(p.pixel(0, 0).a, 0.f);
    // A pixel whose centre sits on the rim is half covered.
    float rim = p.pixel(25, 15).a;  // centre (25.5, 15.5): distance ~9.51
    EXPECT_GT(rim, 0.5f);
    EXPECT_LT(rim, 1.f);

    p.setAntialias(false);
    p.fillRect(Rect{0, 0, 4, 4}, Color::blue());
    EXPECT_EQ(p.pixel(3, 3), Color::blue());
    EXPECT_EQ(p.pixel(4, 4).a, 0.f);
}

TEST(ShapePainter, PolygonsOutlinesAndGradients) {
    ShapePainter p(40, 40);
    p.setAntialias(false);
    // A triangle: its lower-left part is in, the upper-right corner is out.
    p.fillPolygon({{0, 0}, {40, 0}, {0, 40}}, Color::green());
    EXPECT_EQ(p.pixel(5, 5), Color::green());
    EXPECT_EQ(p.pixel(35, 35).a, 0.f);

    ShapePainter q(40, 10);
    q.setAntialias(false);
    q.fillRect(Rect{0, 0, 40, 10}, Paint::linear({0, 0}, {40, 0}, Color::black(), Color::white()));
    EXPECT_LT(q.pixel(1, 5).r, 0.1f);
    EXPECT_NEAR(q.pixel(20, 5).r, 0.5f, 0.02f);
    EXPECT_GT(q.pixel(39, 5).r, 0.95f);

    ShapePainter r(30, 30);
    r.setAntialias(false);
    r.strokeRoundedBox(Rect{5, 5, 20, 20}, 4, 2, Color::white());
    EXPECT_EQ(r.pixel(15, 15).a, 0.f);  // hollow middle
    EXPECT_EQ(r.pixel(15, 5).a, 1.f);   // on the outline
}

TEST(ShapePainter, OverBlendingAndSpriteOutput) {
    ShapePainter p(8, 8, Color::blue());
    p.fillRect(Rect{0, 0, 8, 8}, Color(1, 0, 0, 0.5f));
    Color c = p.pixel(3, 3);
    EXPECT_NEAR(c.r, 0.5f, 1e-5f);
    EXPECT_NEAR(c.b, 0.5f, 1e-5f);
    EXPECT_FLOAT_EQ(c.a, 1.f);
    auto s = p.toSprite(4.f);
    ASSERT_TRUE(s->isValid());
    EXPECT_FLOAT_EQ(s->size().x, 2.f);
    EXPECT_EQ(s->texture()->GetPixel(3, 3), Color32::From(c));
}

// A deferred picture is painted once, the first time its pixels are needed, with the pixels
// painting it at once gives; one destroyed before that is never painted; a source giving the
// wrong count leaves it transparent.
TEST(ShapePainter, DeferredPicturesPaintWhenFirstNeeded) {
    int paints = 0;
    auto paint = [&paints](ShapePainter& p) {
        ++paints;
        p.fillCircle({8, 8}, 6, Color::red());
    };
    ShapePainter now(16, 16);
    paint(now);
    paints = 0;
    SpritePtr later = ShapePainter::DeferredSprite(16, 16, 100.f, paint);
    EXPECT_EQ(paints, 0);
    EXPECT_EQ(later->texture()->width(), 16);
    EXPECT_TRUE(later->texture()->deferred());
    EXPECT_EQ(later->texture()->pixels(), now.pixels());
    EXPECT_EQ(paints, 1);
    later->texture()->SetPixel(0, 0, Color32{0, 255, 0, 255});
    EXPECT_EQ(later->texture()->GetPixel(0, 0), (Color32{0, 255, 0, 255}));
    EXPECT_EQ(later->texture()->GetPixel(8, 8), (Color32{255, 0, 0, 255}));
    EXPECT_EQ(paints, 1);

    SpritePtr never = ShapePainter::DeferredSprite(16, 16, 100.f, paint);
    never->texture()->Destroy();
    EXPECT_TRUE(never->texture()->pixels().empty());
    EXPECT_EQ(paints, 1);

    auto wrong = Texture::Deferred(4, 4, [] { return std::vector<Color32>(3, Color32{255, 255, 255, 255}); });
    ASSERT_EQ(wrong->pixels().size(), 16u);
    EXPECT_EQ(wrong->GetPixel(1, 1).a, 0);
}
