// Body-part pictures drawn from polygons: the outline and shade bands inside the polygon, hidden
// edges, sub-shapes, gradients, image sizes and shrinking, and the packing of an atlas.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "characters/parts/EdgeSegment.h"
#include "characters/parts/PartSpriteGenerator.h"
#include "characters/parts/ShapeFactory.h"
#include "engine/core/Log.h"
#include "engine/core/Engine.h"

namespace {

using characters::parts::AtlasDefinition;
using characters::parts::Edge;
using characters::parts::GradientMode;
using characters::parts::PartDefinition;
using characters::parts::PartId;
using characters::parts::PartSpriteGenerator;
using characters::parts::RawPart;
using characters::parts::SubShapeDefinition;
using eng::Color;
using eng::Color32;
using eng::Vec2;

// The channels are all 0 or 255, the two ends that a four-bit channel also holds exactly, so the
// atlas tests can compare pixels of an RGBA4444 texture with these colours by plain equality.
constexpr Color32 kFill{255, 0, 0, 255};
constexpr Color32 kShade{0, 255, 0, 255};
constexpr Color32 kOutline{0, 0, 255, 255};
constexpr Color32 kSub{255, 255, 0, 255};
constexpr Color32 kClear{0, 0, 0, 0};

// The corners run bottom left, bottom right, top right, top left, with y growing upward. Hidden
// edges are named by these indices, so Edge{3, 2} is the top side. Changing the order would hide
// another side in the tests that use it.
std::vector<Vec2> box(float w, float h) { return {{0.f, 0.f}, {w, 0.f}, {w, h}, {0.f, h}}; }

// Thickness 4 and width 4 put the outline below 4 px from a visible edge, the shade from 4 to
// below 8, and the fill from 8 on. Several tests call this with side 1 just for these settings and
// then replace the vertices.
PartDefinition square(float side, PartId id = PartId::Tank_Body) {
    PartDefinition def;
    def.partId = id;
    def.vertices = box(side, side);
    def.outlineThickness = 4;
    def.shadeWidth = 4;
    def.fillColor = kFill.toColor();
    def.shadeColor = kShade.toColor();
    return def;
}

// The outline colour belongs to the atlas while the fill and shade colours belong to the part, so
// even a test of a single part needs an atlas to pass along.
AtlasDefinition atlasOf(std::vector<PartDefinition> parts) {
    AtlasDefinition a;
    a.address = "atlases/test";
    a.outlineColor = kOutline.toColor();
    a.parts = std::move(parts);
    return a;
}

// The atlas handed over lists no parts: the part drawn is `def` itself, and the atlas supplies the
// outline colour.
RawPart draw(const PartDefinition& def) { return PartSpriteGenerator::GenerateRawPartPixels(def, atlasOf({})); }

// ---- Bands ----------------------------------------------------------------------------------------

struct BandCase {
    const char* what;
    float side;
    std::vector<Edge> hidden;
    std::vector<SubShapeDefinition> subs;
    // Position in the image before trimming, with row 0 at the bottom.
    int x, y;
    Color32 want;
};

// The stripe starts on the left side and is 12 px wide, so in row 20 of a 40 px square it crosses
// the outline (0 to 4), the shade (4 to 8) and 4 px of fill. The cases at x 2, 6 and 10 sample one
// pixel of each.
SubShapeDefinition leftStripe() {
    SubShapeDefinition s;
    s.fillColor = kSub.toColor();
    s.vertices = {{0.f, 10.f}, {12.f, 10.f}, {12.f, 30.f}, {0.f, 30.f}};
    return s;
}

// GoogleTest finds this overload by argument-dependent lookup, so it has to stay in the namespace
// of BandCase. Without it a failing case would be printed as raw bytes.
void PrintTo(const BandCase& c, std::ostream* os) { *os << c.what; }

class Bands : public ::testing::TestWithParam<BandCase> {};

// Pixel centres sit at half pixels, so pixel 2 of a 40 px square is 2.5 px in from its edge; in a
// 41 px square pixel 4 is exactly 4 px in, where the outline (thickness 4) has ended.
TEST_P(Bands, OutlineThenShadeThenFillInsideTheVisibleEdges) {
    const BandCase& c = GetParam();
    PartDefinition def = square(c.side);
    def.hiddenEdges = c.hidden;
    def.subShapes = c.subs;
    const RawPart raw = draw(def);
    ASSERT_TRUE(raw.hasPixels());
    // The picture comes back without its transparent margins, so a position in the full image has
    // to be moved by the trim offset before it is looked up.
    const int ox = static_cast<int>(raw.trimOffset.x), oy = static_cast<int>(raw.trimOffset.y);
    EXPECT_EQ(raw.at(c.x - ox, c.y - oy), c.want) << c.what;
}

// The 41 px cases probe the borders between bands. The image is 42 wide with its centre at 20.5,
// so pixel 4 lies at -16.5 and the left edge at -20.5: exactly 4 px, which must already be shade.
// In the hidden-edge cases pixel (20, 39) is 19.5 px from the nearest visible side and gets the
// fill, while (2, 39) is 2.5 px from the left side and keeps the outline.
INSTANTIATE_TEST_SUITE_P(
    Square, Bands,
    ::testing::Values(BandCase{"2 px in: outline", 40.f, {}, {}, 2, 20, kOutline},
                      BandCase{"6 px in: shade", 40.f, {}, {}, 6, 20, kShade},
                      BandCase{"centre: fill", 40.f, {}, {}, 20, 20, kFill},
                      BandCase{"bottom row: outline", 40.f, {}, {}, 20, 0, kOutline},
                      BandCase{"exactly 4 px in: shade", 41.f, {}, {}, 4, 20, kShade},
                      BandCase{"exactly 8 px in: fill", 41.f, {}, {}, 8, 20, kFill},
                      BandCase{"hidden top edge: fill to the border", 40.f, {Edge{3, 2}}, {}, 20, 39, kFill},
                      BandCase{"hidden top edge: the side keeps its outline", 40.f, {Edge{3, 2}}, {}, 2, 39, kOutline},
                      BandCase{"sub-shape in the outline band: outline", 40.f, {}, {leftStripe()}, 2, 20, kOutline},
                      BandCase{"sub-shape in the shade band: its colour", 40.f, {}, {leftStripe()}, 6, 20, kSub},
                      BandCase{"sub-shape over the fill: its colour", 40.f, {}, {leftStripe()}, 10, 20, kSub}));

TEST(PartPixels, WithoutOutlineAndShadeTheFillReachesTheEdgeAndLaterSubShapesPaintOver) {
    PartDefinition def = square(40.f);
    def.hasOutlineAndShade = false;
    SubShapeDefinition under = leftStripe(), over = leftStripe(), off = leftStripe();
    over.fillColor = kShade.toColor();
    over.vertices = {{0.f, 20.f}, {12.f, 20.f}, {12.f, 30.f}, {0.f, 30.f}};
    // The disabled shape comes last and covers the same area as `under`. If the flag were ignored,
    // its colour would show at both stripe pixels checked below.
    off.enabled = false;
    off.fillColor = kOutline.toColor();
    def.subShapes = {under, over, off};
    const RawPart raw = draw(def);
    // The fill covers the whole square, so nothing is trimmed and the coordinates below are those
    // of the square. Row 15 is covered by `under` alone, row 25 by both stripes, where the later
    // one has to win.
    ASSERT_EQ(raw.width, 40);
    EXPECT_EQ(raw.at(0, 5), kFill);
    EXPECT_EQ(raw.at(2, 15), kSub);
    EXPECT_EQ(raw.at(2, 25), kShade);
}

TEST(PartPixels, ATransparentColourLeavesThePixelAsItWas) {
    PartDefinition def = square(40.f);
    def.shadeColor = Color::clear();
    AtlasDefinition atlas = atlasOf({});
    atlas.outlineColor = Color::clear();
    const RawPart raw = PartSpriteGenerator::GenerateRawPartPixels(def, atlas);
    // Outline and shade bands are left transparent, so the picture trims to the fill.
    EXPECT_EQ(raw.width, 40 - 16);
    // Pixel 7 is 7.5 px in and still belongs to the clear shade band; pixel 8 is 8.5 px in and is
    // the first with fill. Pixels 8 to 31 remain, 24 a side, and pixel (0, 0) of the trimmed
    // picture is (8, 8) of the full one.
    EXPECT_EQ(raw.trimOffset.x, 8.f);
    EXPECT_EQ(raw.at(0, 0), kFill);
}

// ---- Gradients ------------------------------------------------------------------------------------

struct GradientCase {
    GradientMode mode;
    Vec2 direction;
    int bottom, middle, top;  // red channel, white light end and black dark end
};

void PrintTo(const GradientCase& c, std::ostream* os) {
    *os << "mode " << static_cast<int>(c.mode) << " direction (" << c.direction.x << ", " << c.direction.y << ")";
}

class Gradients : public ::testing::TestWithParam<GradientCase> {};

TEST_P(Gradients, RunAlongTheDirectionAcrossThePolygonsBox) {
    const GradientCase& c = GetParam();
    PartDefinition def = square(40.f);
    // Rows 0 and 39 are sampled below and would lie under the outline if the bands were drawn.
    def.hasOutlineAndShade = false;
    def.useLinearGradient = true;
    def.gradientMode = c.mode;
    def.gradientDirection = c.direction;
    def.gradientLightColor = Color::white();
    def.gradientDarkColor = Color::black();
    const RawPart raw = draw(def);
    ASSERT_EQ(raw.height, 40);
    // Samples sit at pixel centres, so the ends are not reached exactly. On a linear ramp over 40
    // rows, row 0 is 0.5 / 40 = 0.0125 in, about 3 levels of 255. The modes with two ramps change
    // twice as fast and are about 6 levels off, still within the tolerance of 8.
    EXPECT_NEAR(raw.at(20, 0).r, c.bottom, 8);
    EXPECT_NEAR(raw.at(20, 20).r, c.middle, 8);
    EXPECT_NEAR(raw.at(20, 39).r, c.top, 8);
}

// The direction (0, -3) shows that the length does not matter and that the sign does: the light
// end moves to the top. In the last case the flat fill is kFill, whose red channel is 255 in all
// three rows.
INSTANTIATE_TEST_SUITE_P(
    Modes, Gradients,
    ::testing::Values(GradientCase{GradientMode::LightToDark, {0.f, 1.f}, 255, 128, 0},
                      GradientCase{GradientMode::DarkToLight, {0.f, 1.f}, 0, 128, 255},
                      GradientCase{GradientMode::DarkLightDark, {0.f, 1.f}, 0, 255, 0},
                      GradientCase{GradientMode::LightDarkLight, {0.f, 1.f}, 255, 0, 255},
                      GradientCase{GradientMode::LightToDark, {0.f, -3.f}, 0, 128, 255},
                      // Across the rows: every row has the same colour in the middle column.
                      GradientCase{GradientMode::LightToDark, {1.f, 0.f}, 128, 128, 128},
                      // No direction: the flat fill.
                      GradientCase{GradientMode::LightToDark, {0.f, 0.f}, 255, 255, 255}));

// ---- Sizes ----------------------------------------------------------------------------------------

TEST(PartPixels, TheImageIsThePolygonsBoxRoundedUpToEvenSides) {
    PartDefinition def = square(1.f);
    // Half of 31 is 15.5, rounded up to 16 and doubled to 32; 20 is even already and stays.
    def.vertices = box(31.f, 20.f);
    // A sub-shape over the whole box paints every pixel, so trimming keeps the whole image.
    SubShapeDefinition all;
    // Sub-shape corners use the same coordinates as the polygon, so this one overlaps the box on
    // all four sides. The polygon is 31 px wide in a 32 px image: by the even-odd rule of
    // insidePlain the last column is outside it, and trimming would otherwise cut that column off.
    all.vertices = {{-5.f, -5.f}, {40.f, -5.f}, {40.f, 30.f}, {-5.f, 30.f}};
    def.subShapes = {all};
    const RawPart raw = draw(def);
    EXPECT_EQ(raw.width, 32);
    EXPECT_EQ(raw.height, 20);
    EXPECT_FLOAT_EQ(raw.scaleFactor, 1.f);
}

TEST(PartPixels, APartOverMaxSizeShrinksWithItsOutlineAndItsSpriteKeepsItsWorldSize) {
    PartDefinition def = square(1.f);
    def.vertices = box(2000.f, 100.f);
    def.outlineThickness = 9;
    def.maxSize = 500;
    def.pixelsPerUnit = 25;
    // The limit applies to the part with its outline on both sides: 2000 + 2 * 9 = 2018.
    const float s = 500.f / 2018.f;
    const RawPart raw = draw(def);
    EXPECT_FLOAT_EQ(raw.scaleFactor, s);
    EXPECT_EQ(raw.width, 496);  // 2000 s = 495.5, rounded up to even
    auto sprite = PartSpriteGenerator::GenerateSinglePart(def, atlasOf({}));
    ASSERT_TRUE(sprite);
    // The pixels per unit shrink by the same factor as the picture, which keeps the size in the
    // world: 25 s = 6.194, and 496 pixels at that rate are 80.07 units against the wanted 80. The
    // small excess comes from rounding the width up to even, hence the tolerance of 0.1.
    EXPECT_FLOAT_EQ(sprite->pixelsPerUnit(), 25.f * s);
    EXPECT_NEAR(sprite->size().x, 2000.f / 25.f, 0.1f);
}

TEST(PartPixels, NothingIsDrawnForTooFewVerticesAFlatPolygonOrOneBeyondTheTextureLimit) {
    eng::Engine engine;
    std::vector<std::string> warnings;
    // The sink keeps warnings alone, so other log levels cannot satisfy the checks on the list
    // further down.
    engine.logger().setSink([&warnings](eng::LogLevel level, const std::string& line) {
        if (level == eng::LogLevel::Warning) warnings.push_back(line);
    });
    const std::vector<std::vector<Vec2>> shapes = {
        {},
        {{0.f, 0.f}, {10.f, 10.f}},
        {{0.f, 0.f}, {10.f, 0.f}, {20.f, 0.f}},  // no height
        box(5000.f, 10.f),                       // wider than the limit, with no maxSize
    };
    for (const auto& vertices : shapes) {
        PartDefinition def = square(1.f);
        def.vertices = vertices;
        // Both entry points are tried on each shape: the raw drawing has to come back without
        // pixels and the sprite call with a null result.
        const RawPart raw = draw(def);
        EXPECT_FALSE(raw.hasPixels()) << vertices.size();
        EXPECT_FALSE(PartSpriteGenerator::GenerateSinglePart(def, atlasOf({}))) << vertices.size();
    }
    ASSERT_FALSE(warnings.empty());
    EXPECT_NE(warnings.front().find("Tank_Body"), std::string::npos) << warnings.front();
    // The same part with a limit is drawn, smaller.
    PartDefinition limited = square(1.f);
    limited.vertices = box(5000.f, 10.f);
    // The same polygon was refused above, so it is the shrinking that brings it under the texture
    // limit.
    limited.maxSize = 1000;
    EXPECT_TRUE(draw(limited).hasPixels());
}

// ---- Every pixel ----------------------------------------------------------------------------------

// The drawing rule worked out the plain way, sample by sample: every sample tested against the
// whole outline (even-odd) and measured to every visible edge. Parts are drawn unshrunk, with a
// flat fill, so the image is the polygon's box rounded up to even sides around its centre.
bool insidePlain(const std::vector<Vec2>& poly, Vec2 p) {
    // A ray runs from the sample to the right, and each edge it crosses flips the answer, so an
    // odd number of crossings means inside.
    bool in = false;
    // j trails i by one corner and starts at the last, which closes the outline. For an empty
    // polygon the subtraction wraps around, but the loop body does not run and the answer is
    // false.
    for (size_t i = 0, j = poly.size() - 1; i < poly.size(); j = i++) {
        const Vec2 a = poly[i], b = poly[j];
        // A corner exactly at the sample's height counts as not above it, so a ray through a
        // corner is not counted twice where the outline passes through. A level edge has both ends
        // on the same side and is skipped, which also keeps the division from being by zero. The
        // strict x test puts a left border inside and a right border outside.
        if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x) in = !in;
    }
    return in;
}

std::vector<Color32> drawPlain(const PartDefinition& def, int& width, int& height) {
    // At least one vertex is required, as the box starts from the first. The size goes out through
    // `width` and `height`, and the pixels are returned row by row from the bottom.
    Vec2 lo = def.vertices.front(), hi = def.vertices.front();
    for (Vec2 v : def.vertices) {
        lo = {std::min(lo.x, v.x), std::min(lo.y, v.y)};
        hi = {std::max(hi.x, v.x), std::max(hi.y, v.y)};
    }
    const Vec2 shift = (lo + hi) * 0.5f;
    width = 2 * static_cast<int>(std::ceil((hi.x - lo.x) / 2.f));
    height = 2 * static_cast<int>(std::ceil((hi.y - lo.y) / 2.f));
    // Pixel x is sampled at x - centre.x. In a 40 px image the centre is 19.5, so pixel 0 lies at
    // -19.5, half a pixel inside a left edge at -20.
    const Vec2 centre{(width - 1) / 2.f, (height - 1) / 2.f};
    // Sub-shapes are moved by the shift of the polygon and not by one of their own, so they keep
    // their place relative to it.
    auto placed = [&](const std::vector<Vec2>& points) {
        std::vector<Vec2> out;
        for (Vec2 v : points) out.push_back(v * 1.f - shift);
        return out;
    };
    const std::vector<Vec2> poly = placed(def.vertices);
    std::vector<characters::parts::EdgeSegment> edges;
    const int n = static_cast<int>(poly.size());
    for (int i = 0; i < n; ++i) {
        // Edge i joins corner i to the one before it. Adding n first keeps the remainder from
        // going negative, so corner 0 is paired with corner n - 1.
        const int prev = (i + n - 1) % n;
        bool hidden = false;
        for (const Edge& e : def.hiddenEdges) hidden = hidden || e.joins(prev, i);
        if (!hidden) edges.push_back(characters::parts::EdgeSegment::between(poly[prev], poly[i]));
    }
    // The end of the shade is measured from the edge as well, so the two widths add up. Both
    // limits are squared when compared, which spares a root per edge and sample.
    const float o = static_cast<float>(def.outlineThickness), band = static_cast<float>(def.outlineThickness + def.shadeWidth);
    std::vector<Color32> px(static_cast<size_t>(width) * height, kClear);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const Vec2 p{x - centre.x, y - centre.y};
            Color32& out = px[static_cast<size_t>(y) * width + x];
            // Sub-shapes are painted before the test against the polygon, so they also show
            // outside it, and a later one covers an earlier one. The `enabled` flag is not looked
            // at here, so the shapes passed in should be enabled ones.
            for (const SubShapeDefinition& sub : def.subShapes)
                if (insidePlain(placed(sub.vertices), p)) out = Color32::From(sub.fillColor);
            if (!insidePlain(poly, p)) continue;
            // If all edges are hidden the distance stays infinite and the sample gets the fill,
            // unless a sub-shape has painted it.
            float d2 = std::numeric_limits<float>::infinity();
            for (const auto& e : edges) d2 = std::min(d2, e.distanceSqr(p));
            // The outline covers whatever is there, sub-shapes included. Shade and fill go only
            // where the pixel is still clear, so a sub-shape shows 6 px in but not 2 px in.
            if (d2 < o * o) out = kOutline;
            else if (out.a == 0) out = d2 < band * band ? kShade : kFill;
        }
    return px;
}

struct ShapeCase {
    const char* what;
    std::vector<Vec2> vertices;
    std::vector<Edge> hidden;
    std::vector<SubShapeDefinition> subs;
};

void PrintTo(const ShapeCase& c, std::ostream* os) { *os << c.what; }

// Corners alternate between radius + wobble and radius - wobble, going counter-clockwise from the
// positive x axis: 45 and 3 give 48, 42, 48 and so on. An even number of corners keeps the
// alternation going across the closing edge.
std::vector<Vec2> roundShape(int corners, float radius, float wobble) {
    std::vector<Vec2> out;
    for (int i = 0; i < corners; ++i) {
        const float a = 6.2831853f * static_cast<float>(i) / static_cast<float>(corners);
        const float r = radius + (i % 2 == 0 ? wobble : -wobble);
        out.push_back({r * std::cos(a), r * std::sin(a)});
    }
    return out;
}

SubShapeDefinition subShape(std::vector<Vec2> vertices) {
    SubShapeDefinition s;
    s.fillColor = kSub.toColor();
    s.vertices = std::move(vertices);
    return s;
}

class EveryPixel : public ::testing::TestWithParam<ShapeCase> {};

TEST_P(EveryPixel, IsDrawnAsThePlainRuleDrawsIt) {
    const ShapeCase& c = GetParam();
    // The colours and band widths of square() have to stay in place here, because drawPlain paints
    // with kOutline, kShade and kFill directly.
    PartDefinition def = square(1.f);
    def.vertices = c.vertices;
    def.hiddenEdges = c.hidden;
    def.subShapes = c.subs;
    int width = 0, height = 0;
    const std::vector<Color32> want = drawPlain(def, width, height);
    const RawPart raw = draw(def);
    ASSERT_TRUE(raw.hasPixels());
    const int ox = static_cast<int>(raw.trimOffset.x), oy = static_cast<int>(raw.trimOffset.y);
    int wrong = 0;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            // A pixel outside the trimmed picture is taken as clear, so cutting away a painted
            // pixel counts as wrong too.
            const bool kept = x >= ox && y >= oy && x < ox + raw.width && y < oy + raw.height;
            const Color32 got = kept ? raw.at(x - ox, y - oy) : kClear;
            // Mismatches are all counted, but just the first three are reported by position, so a
            // badly drawn shape does not flood the log.
            if (got != want[static_cast<size_t>(y) * width + x] && ++wrong <= 3) ADD_FAILURE() << c.what << " at " << x << "," << y;
        }
    EXPECT_EQ(wrong, 0) << c.what;
}

// Row 10 of the comb has its samples at y 10.5, right on one of its flat edges. The middle of the
// star is crossed twice by a ray, so by the even-odd rule it stays empty. The sliver is so thin
// that it is all outline.
INSTANTIATE_TEST_SUITE_P(
    Shapes, EveryPixel,
    ::testing::Values(
        // Corners on whole and half pixels, so samples fall on vertices and along flat edges.
        ShapeCase{"a comb with teeth", {{0, 0}, {60, 0}, {60, 40}, {50, 40}, {50, 10.5f}, {40, 10.5f}, {40, 40}, {30, 40},
                                        {30, 10}, {20, 10}, {20, 40}, {0, 40}}, {}, {}},
        ShapeCase{"a self-crossing star", {{0, 0}, {50, 60}, {100, 0}, {0, 38}, {100, 38}}, {}, {}},
        ShapeCase{"a wobbly round part with two hidden edges", roundShape(48, 45.f, 3.f), {Edge{0, 1}, Edge{20, 21}}, {}},
        ShapeCase{"a long thin sliver", {{0, 0}, {120, 30}, {118, 34}}, {}, {}},
        ShapeCase{"sub-shapes across the border and over each other",
                  {{0, 0}, {70, 0}, {70, 50}, {0, 50}},
                  {Edge{2, 3}},
                  {subShape({{-10, 20}, {30, 5}, {40, 45}}), subShape({{20, 20}, {80, 25}, {25, 60}, {60, 30}})}}));

// ---- The atlas ------------------------------------------------------------------------------------

PartDefinition rect(PartId id, float w, float h) {
    PartDefinition def = square(1.f, id);
    def.vertices = box(w, h);
    return def;
}

TEST(Atlas, PartsArePackedTallestFirstInRowsUpTo1024PixelsIntoOneTexture) {
    // Listed out of height order: the packing sorts them (600 is the tallest, 300 the lowest).
    const AtlasDefinition atlas = atlasOf({rect(PartId::Tank_Neck, 300.f, 40.f), rect(PartId::Tank_Body, 600.f, 60.f),
                                           rect(PartId::Tank_Head, 500.f, 50.f)});
    const auto generated = PartSpriteGenerator::GenerateAtlas(&atlas);
    ASSERT_TRUE(generated.texture);
    ASSERT_EQ(generated.sprites.size(), 3u);
    // at() throws for an id without a sprite, so a missing part fails the test instead of being
    // passed over.
    auto rectOf = [&](PartId id) { return generated.sprites.at(id)->rect(); };
    EXPECT_EQ(rectOf(PartId::Tank_Body), (eng::render::Rect{0.f, 0.f, 600.f, 60.f}));
    EXPECT_EQ(rectOf(PartId::Tank_Head), (eng::render::Rect{0.f, 60.f, 500.f, 50.f})) << "600 + 500 opens row 2";
    EXPECT_EQ(rectOf(PartId::Tank_Neck), (eng::render::Rect{500.f, 60.f, 300.f, 40.f})) << "500 + 300 joins it";
    // The texture is cut to what the rows use: the second row is the widest with 500 + 300 = 800,
    // and the heights of the rows add up to 60 + 50 = 110.
    EXPECT_EQ(generated.texture->width(), 800);
    EXPECT_EQ(generated.texture->height(), 110);
    EXPECT_EQ(generated.texture->format(), eng::render::TextureFormat::RGBA4444);
    EXPECT_EQ(generated.texture->filterMode(), eng::render::FilterMode::Point);
    for (const auto& [id, sprite] : generated.sprites) {
        EXPECT_EQ(sprite->texture(), generated.texture);
        EXPECT_EQ(sprite->pivot(), (Vec2{0.5f, 0.5f}));
        EXPECT_FLOAT_EQ(sprite->pixelsPerUnit(), 25.f);
        EXPECT_EQ(sprite->name(), std::string(characters::parts::partIdName(id)) + "_generated");
    }
    // The pixels stay readable: the hull's centre is its fill, a corner its outline.
    EXPECT_EQ(generated.texture->GetPixel(300, 30), kFill);
    EXPECT_EQ(generated.texture->GetPixel(0, 0), kOutline);
    // The neck fills columns 500 to 800 and rows 60 to 100, while its row in the atlas reaches up
    // to 110 because of the taller head. Pixel (700, 105) lies in that gap.
    EXPECT_EQ(generated.texture->GetPixel(700, 105), kClear) << "beside the neck, nothing";
}

TEST(Atlas, AnAtlasTallerThanTheLimitPlacesWhatFitsAndWarnsOfTheRest) {
    eng::Engine engine;
    std::vector<std::string> warnings;
    engine.logger().setSink([&warnings](eng::LogLevel level, const std::string& line) {
        if (level == eng::LogLevel::Warning) warnings.push_back(line);
    });
    // Rows of 1400: the third would end at 4200. The low wheel still finds room below the second.
    const AtlasDefinition atlas =
        atlasOf({rect(PartId::Tank_Body, 600.f, 1400.f), rect(PartId::Tank_Head, 600.f, 1400.f),
                 rect(PartId::Tank_Turret, 600.f, 1400.f), rect(PartId::Tank_Wheels, 600.f, 200.f)});
    // Two parts of width 600 need 1200 px and do not share a row. The three tall ones are equal in
    // height, and the one listed last is dropped, so ties have to keep the listed order. A part
    // that does not fit takes up no room: the wheels go in at 2800 and end at 3000.
    const auto generated = PartSpriteGenerator::GenerateAtlas(&atlas);
    ASSERT_TRUE(generated.texture);
    EXPECT_EQ(generated.sprites.size(), 3u);
    EXPECT_FALSE(generated.sprites.count(PartId::Tank_Turret));
    EXPECT_EQ(generated.sprites.at(PartId::Tank_Wheels)->rect().y, 2800.f);
    EXPECT_EQ(generated.texture->height(), 3000);
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_NE(warnings[0].find("Tank_Turret"), std::string::npos) << warnings[0];
}

TEST(Atlas, AMissingOrUndrawableAtlasGivesNoSpritesAndNoTexture) {
    EXPECT_FALSE(PartSpriteGenerator::GenerateAtlas(nullptr).texture);
    const AtlasDefinition empty = atlasOf({});
    EXPECT_TRUE(PartSpriteGenerator::GenerateAtlas(&empty).sprites.empty());
    PartDefinition line = square(1.f);
    // Two corners enclose no area, so the atlas has a part but nothing to pack, and no texture may
    // be made for it.
    line.vertices = {{0.f, 0.f}, {4.f, 0.f}};
    const AtlasDefinition undrawable = atlasOf({line});
    const auto generated = PartSpriteGenerator::GenerateAtlas(&undrawable);
    EXPECT_TRUE(generated.sprites.empty());
    EXPECT_FALSE(generated.texture);
}

TEST(Atlas, ALaterPartWithTheSameIdReplacesTheEarlier) {
    // Sprites are looked up by part id, so two definitions with one id share a single entry. The
    // different widths tell which of them is in it.
    const AtlasDefinition atlas = atlasOf({rect(PartId::Tank_Body, 40.f, 20.f), rect(PartId::Tank_Body, 60.f, 10.f)});
    const auto generated = PartSpriteGenerator::GenerateAtlas(&atlas);
    ASSERT_EQ(generated.sprites.size(), 1u);
    EXPECT_EQ(generated.sprites.at(PartId::Tank_Body)->rect().width, 60.f);
}

// ---- Test shapes ----------------------------------------------------------------------------------

TEST(ShapeFactory, APolygonSpriteHasATransparentMarginAnEdgeBandAndAWhiteInside) {
    auto sprite = characters::parts::ShapeFactory::CreateSpriteFromPolygon(box(10.f, 10.f), 2, kOutline.toColor());
    ASSERT_TRUE(sprite);
    const auto& t = *sprite->texture();
    // The 10 px box gets 2 px more on both sides, which makes 14. Along row 7, columns 0 and 1 are
    // margin, 2 and 3 the edge band, and the white begins at 4.
    EXPECT_EQ(t.width(), 14);
    EXPECT_EQ(t.height(), 14);
    EXPECT_EQ(t.GetPixel(1, 7), kClear);
    EXPECT_EQ(t.GetPixel(2, 7), kOutline);
    EXPECT_EQ(t.GetPixel(3, 7), kOutline);
    EXPECT_EQ(t.GetPixel(4, 7), (Color32{255, 255, 255, 255}));
    EXPECT_FALSE(characters::parts::ShapeFactory::CreateSpriteFromPolygon({{0.f, 0.f}, {1.f, 1.f}}, 2));
}

// ---- Part ids --------------------------------------------------------------------------------------

// Authored data keeps the numbers: they run 0 to 120 in the fixed order, with their own spelling.
TEST(PartIds, KeepTheirNumbersAndNames) {
    using characters::parts::partIdName;
    const std::pair<int, const char*> pinned[] = {{0, "None"},           {7, "Tank_Body"},
                                                  {11, "Tank_Neck"},     {17, "Starfish_ArmMid"},
                                                  {24, "Creab_right_Leg"}, {25, "Creab_right_Foot"},
                                                  {47, "Shark_Whole"},   {106, "Snake_Tongue"},
                                                  {117, "Eleph_Defence"}, {120, "wings3"}};
    // Inserting, removing or moving an id shifts the numbers of those after it, so names pinned
    // across the whole range reveal such a change.
    for (const auto& [number, name] : pinned) EXPECT_EQ(partIdName(static_cast<PartId>(number)), name) << number;
    EXPECT_EQ(characters::parts::PartIdCount, 121);
    // The numbers start at 0, so 121, the count itself, is the first number past the end and has
    // to get the fallback name.
    EXPECT_EQ(partIdName(static_cast<PartId>(121)), "Unknown");
}

}  // namespace
