/*
 * Checks ShapePainter by reading back single pixels of small canvases, first against values worked
 * out by hand and then against a slow reference drawing. The later tests cover sprites, whose
 * painting may be put off until the pixels are read. For the reference comparison, plainCoverage
 * turns an outline into one coverage value per pixel from distances and an inside test.
 * PolygonPixels then blends each value onto a one-pixel canvas and demands the same colour from
 * the full-size drawing.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <tuple>
#include <vector>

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
    // The rim lies about 0.49 beyond this centre, so a coverage of 0.5 plus that distance gives
    // about 0.99: above half, yet short of whole.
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
    // The slanted side is x + y = 40: centre (5.5, 5.5) sums to 11 and is inside, (35.5, 35.5)
    // sums to 71 and is outside.
    EXPECT_EQ(p.pixel(5, 5), Color::green());
    EXPECT_EQ(p.pixel(35, 35).a, 0.f);

    ShapePainter q(40, 10);
    q.setAntialias(false);
    q.fillRect(Rect{0, 0, 40, 10}, Paint::linear({0, 0}, {40, 0}, Color::black(), Color::white()));
    // The gradient is sampled at pixel centres: 1.5 / 40 = 0.04, 20.5 / 40 = 0.51 and 39.5 / 40 =
    // 0.99.
    EXPECT_LT(q.pixel(1, 5).r, 0.1f);
    EXPECT_NEAR(q.pixel(20, 5).r, 0.5f, 0.02f);
    EXPECT_GT(q.pixel(39, 5).r, 0.95f);

    ShapePainter r(30, 30);
    r.setAntialias(false);
    r.strokeRoundedBox(Rect{5, 5, 20, 20}, 4, 2, Color::white());
    // The box spans 5 to 25, so centre (15.5, 15.5) is 9.5 from its nearest side, while (15.5,
    // 5.5) is only 0.5 from the top one, within a stroke 2 wide.
    EXPECT_EQ(r.pixel(15, 15).a, 0.f);  // hollow middle
    EXPECT_EQ(r.pixel(15, 5).a, 1.f);   // on the outline
}

TEST(ShapePainter, OverBlendingAndSpriteOutput) {
    ShapePainter p(8, 8, Color::blue());
    p.fillRect(Rect{0, 0, 8, 8}, Color(1, 0, 0, 0.5f));
    Color c = p.pixel(3, 3);
    // Half-strength red over opaque blue: r = 1 * 0.5, b = 1 * (1 - 0.5), and alpha = 0.5 + 1 *
    // 0.5 stays whole.
    EXPECT_NEAR(c.r, 0.5f, 1e-5f);
    EXPECT_NEAR(c.b, 0.5f, 1e-5f);
    EXPECT_FLOAT_EQ(c.a, 1.f);
    auto s = p.toSprite(4.f);
    ASSERT_TRUE(s->isValid());
    // 8 pixels at 4 pixels a unit make 2 units.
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
    // Painting directly also raised the counter, so it restarts here to count deferred paints
    // alone.
    paints = 0;
    SpritePtr later = ShapePainter::DeferredSprite(16, 16, 100.f, paint);
    EXPECT_EQ(paints, 0);
    EXPECT_EQ(later->texture()->width(), 16);
    // Still deferred after the width was asked for: the size is known without painting.
    EXPECT_TRUE(later->texture()->deferred());
    EXPECT_EQ(later->texture()->pixels(), now.pixels());
    EXPECT_EQ(paints, 1);
    // A second paint would wipe out this green pixel, so its survival beside the red centre shows
    // that the edit went onto the pixels already painted.
    later->texture()->SetPixel(0, 0, Color32{0, 255, 0, 255});
    EXPECT_EQ(later->texture()->GetPixel(0, 0), (Color32{0, 255, 0, 255}));
    EXPECT_EQ(later->texture()->GetPixel(8, 8), (Color32{255, 0, 0, 255}));
    EXPECT_EQ(paints, 1);

    SpritePtr never = ShapePainter::DeferredSprite(16, 16, 100.f, paint);
    never->texture()->Destroy();
    EXPECT_TRUE(never->texture()->pixels().empty());
    EXPECT_EQ(paints, 1);

    // The source returns 3 colours where 4 x 4 needs 16.
    auto wrong = Texture::Deferred(4, 4, [] { return std::vector<Color32>(3, Color32{255, 255, 255, 255}); });
    ASSERT_EQ(wrong->pixels().size(), 16u);
    EXPECT_EQ(wrong->GetPixel(1, 1).a, 0);
}

namespace {

// Polygon fills and strokes worked out the plain way: every sample measured to every edge and
// tested against the whole outline, then laid with the painter's own blending (a one-pixel
// rectangle of the same colour at the same coverage gives the same blend).
float plainSegmentDistance(Vec2 p, Vec2 a, Vec2 b) {
    Vec2 ab = b - a;
    float len2 = ab.sqrMagnitude();
    // Clamping keeps the nearest point between a and b; an edge of no length takes t = 0, which
    // measures to a and avoids dividing by zero.
    float t = len2 > 0.f ? std::clamp(Vec2::Dot(p - a, ab) / len2, 0.f, 1.f) : 0.f;
    return (p - (a + ab * t)).magnitude();
}

// Even-odd test: each edge crossed by a ray running right from p flips the answer, so doubly
// enclosed parts of a self-crossing outline count as outside.
bool plainInside(Vec2 p, const std::vector<Vec2>& pts) {
    bool inside = false;
    for (size_t i = 0, j = pts.size() - 1; i < pts.size(); j = i++) {
        const Vec2& a = pts[i];
        const Vec2& b = pts[j];
        // Comparing with > on both ends counts a corner at the ray's height once, and rejects
        // level edges before the division by b.y - a.y.
        if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x) inside = !inside;
    }
    return inside;
}

// The coverage of each pixel of a w x h canvas.
std::vector<float> plainCoverage(int w, int h, const std::vector<Vec2>& pts, bool fill, float lineWidth, bool closed,
                                 bool antialias) {
    std::vector<float> out(static_cast<size_t>(w) * h, 0.f);
    // An open stroke leaves out the edge from the last point back to the first: 4 points give 3
    // edges. It needs at least one point, or the unsigned subtraction wraps.
    const size_t edges = fill || closed ? pts.size() : pts.size() - 1;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const Vec2 p{x + 0.5f, y + 0.5f};
            float d = 1e30f;
            for (size_t e = 0; e < edges; ++e) d = std::min(d, plainSegmentDistance(p, pts[e], pts[(e + 1) % pts.size()]));
            d = fill ? (plainInside(p, pts) ? -d : d) : d - lineWidth * 0.5f;
            out[static_cast<size_t>(y) * w + x] = antialias ? std::clamp(0.5f - d, 0.f, 1.f) : (d <= 0.f ? 1.f : 0.f);
        }
    return out;
}

// A filled case ignores lineWidth and closed, since a fill uses every edge.
struct OutlineCase {
    const char* what;
    std::vector<Vec2> points;
    bool fill;
    float lineWidth;
    bool closed;
};

void PrintTo(const OutlineCase& c, std::ostream* os) { *os << c.what; }

// The bool turns antialiasing on, so the six outlines run as twelve tests.
class PolygonPixels : public ::testing::TestWithParam<std::tuple<OutlineCase, bool>> {};

TEST_P(PolygonPixels, MatchAPlainSampleBySampleDrawing) {
    const auto& [c, antialias] = GetParam();
    constexpr int w = 64, h = 48;
    const Color ink{0.2f, 0.6f, 0.9f, 0.8f};
    // The half-transparent canvas makes the comparison cover the blending of alpha as well as of
    // colour.
    ShapePainter fast(w, h, Color{1.f, 1.f, 1.f, 0.5f});
    fast.setAntialias(antialias);
    if (c.fill) fast.fillPolygon(c.points, ink);
    else fast.strokePolygon(c.points, c.lineWidth, ink, c.closed);
    const std::vector<float> coverage = plainCoverage(w, h, c.points, c.fill, c.lineWidth, c.closed, antialias);
    int wrong = 0;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            ShapePainter one(1, 1, Color{1.f, 1.f, 1.f, 0.5f});
            const float k = coverage[static_cast<size_t>(y) * w + x];
            // Coverage enters through the alpha: at k = 0.5 the ink's 0.8 becomes 0.4. Uncovered
            // pixels keep the canvas colour.
            if (k > 0.f) one.fillRect(Rect{0, 0, 1, 1}, Color{ink.r, ink.g, ink.b, ink.a * k});
            // Colours must match exactly. Every mismatch is counted, but only the first three are
            // reported, to keep a broken case readable.
            if (!(fast.pixel(x, y) == one.pixel(0, 0)) && ++wrong <= 3) ADD_FAILURE() << c.what << " at " << x << "," << y;
        }
    EXPECT_EQ(wrong, 0) << c.what;
}

INSTANTIATE_TEST_SUITE_P(
    Outlines, PolygonPixels,
    ::testing::Combine(
        ::testing::Values(
            OutlineCase{"a concave comb on whole and half pixels",
                        {{2, 2}, {60, 2}, {60, 40}, {50, 40}, {50, 12.5f}, {40, 12.5f}, {40, 40}, {30, 40}, {30, 12}, {2, 12}},
                        true, 0.f, true},
            OutlineCase{"a self-crossing star", {{4, 4}, {32, 46}, {60, 4}, {2, 30}, {62, 30}}, true, 0.f, true},
            OutlineCase{"a shape reaching past the canvas", {{-10, 10}, {70, -5}, {40, 60}}, true, 0.f, true},
            OutlineCase{"a closed outline", {{8, 8}, {56, 10}, {40, 40}, {10, 36}}, false, 3.f, true},
            OutlineCase{"an open wide stroke", {{4, 40}, {20, 6}, {44, 30}, {60, 4}}, false, 9.f, false},
            OutlineCase{"a hairline", {{3, 3}, {61, 44}}, false, 0.6f, false}),
        ::testing::Bool()));

}  // namespace
