/*
 * Rasterises part polygons into pixel buffers on the CPU and turns them into sprites, either
 * packed into one atlas texture or one texture per part. Both public paths start with
 * GenerateRawPartPixels, which scales and centres the polygon, paints sub-shapes, then outline,
 * shade and fill, and trims the result. GenerateAtlas sorts the trimmed images by height, packs
 * them into rows and copies them into one buffer before cutting sprites from the texture. The
 * scale found while drawing travels in RawPart and is applied again to the sprite's pixels per
 * unit, so a shrunken picture keeps its world size.
 */
#include "characters/parts/PartSpriteGenerator.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <utility>
#include <vector>

#include "characters/parts/EdgeSegment.h"
#include "characters/parts/PartSettings.h"
#include "engine/core/Log.h"
#include "engine/render/RowCrossings.h"

namespace characters::parts {

namespace {

using eng::Color;
using eng::Color32;
using eng::Vec2;

// Directions shorter than this count as none.
constexpr float MinGradientDirection = 1e-05f;
// Pixels beyond the outline and shade bands within which an edge is still measured.
constexpr float EdgeReachMargin = 2.f;

// Starts inverted, with min above max, so the first point added sets both corners. Without a point
// the size is meaningless, which is why callers check for at least three vertices first.
struct Box {
    Vec2 min{std::numeric_limits<float>::max(), std::numeric_limits<float>::max()};
    Vec2 max{std::numeric_limits<float>::lowest(), std::numeric_limits<float>::lowest()};
    float width() const { return max.x - min.x; }
    float height() const { return max.y - min.y; }
    Vec2 center() const { return (min + max) * 0.5f; }
};

Box boxOf(const std::vector<Vec2>& points) {
    Box b;
    for (Vec2 p : points) {
        b.min = {std::min(b.min.x, p.x), std::min(b.min.y, p.y)};
        b.max = {std::max(b.max.x, p.x), std::max(b.max.y, p.y)};
    }
    return b;
}

// The visible edges with the box (grown by `reach`) outside which a sample is surely farther
// from them than the outline and shade bands reach: only the edges near a sample are measured.
class NearEdges {
public:
    // The body reads edges_ and not the parameter, which has already been moved from. boxes_ stays
    // parallel to edges_: index i means the same edge in both.
    NearEdges(std::vector<EdgeSegment> edges, float reach) : edges_(std::move(edges)) {
        boxes_.reserve(edges_.size());
        for (const EdgeSegment& e : edges_) {
            const Vec2 end = e.start + e.delta;
            boxes_.push_back({{std::min(e.start.x, end.x) - reach, std::min(e.start.y, end.y) - reach},
                              {std::max(e.start.x, end.x) + reach, std::max(e.start.y, end.y) + reach}});
        }
    }
    // Keeps the edges whose box spans the row's height.
    void row(float y) {
        // Has to run before distanceSqr for each new y, because that method looks only at the
        // indices collected here.
        onRow_.clear();
        for (size_t i = 0; i < edges_.size(); ++i)
            if (boxes_[i].min.y <= y && y <= boxes_[i].max.y) onRow_.push_back(i);
    }
    // The least squared distance to an edge near p (on the current row); infinity when none is.
    float distanceSqr(Vec2 p) const {
        // Infinity fails both the outline and the shade test, so a sample with no edge near it, or
        // a part without visible edges, falls through to the fill.
        float d2 = std::numeric_limits<float>::infinity();
        for (size_t i : onRow_)
            if (boxes_[i].min.x <= p.x && p.x <= boxes_[i].max.x) d2 = std::min(d2, edges_[i].distanceSqr(p));
        return d2;
    }

private:
    std::vector<EdgeSegment> edges_;
    std::vector<Box> boxes_;
    std::vector<size_t> onRow_;
};

// Scales first and shifts second, so `shift` is in scaled pixels. With scale 0.5 and shift 25, a
// point at 80 lands on 40 - 25 = 15.
std::vector<Vec2> placed(const std::vector<Vec2>& points, float scale, Vec2 shift) {
    std::vector<Vec2> out;
    out.reserve(points.size());
    for (Vec2 p : points) out.push_back(p * scale - shift);
    return out;
}

// Hidden edges refer to positions in def.vertices, so inserting or removing a vertex means
// renumbering them.
bool hidden(const PartDefinition& def, int a, int b) {
    for (const Edge& e : def.hiddenEdges)
        if (e.joins(a, b)) return true;
    return false;
}

// Expects p relative to the centre of the part's box, as the sampling loop supplies it.
Color gradientColor(const PartDefinition& def, Vec2 p, float boxWidth, float boxHeight) {
    const Vec2 dir = def.gradientDirection.magnitude() < MinGradientDirection ? Vec2{} : def.gradientDirection.normalized();
    // Half the box's extent along the direction, which maps its two ends to t = 0 and t = 1. For a
    // 40 by 20 box and direction (0, 1), h is 10, so p.y = -10 gives 0 and p.y = 5 gives 0.75.
    const float h = 0.5f * (boxWidth * std::abs(dir.x) + boxHeight * std::abs(dir.y));
    // Covers a missing direction, which would otherwise divide by zero below.
    if (h == 0.f) return def.fillColor;
    const float t = std::clamp(0.5f * (1.f + Vec2::Dot(p, dir) / h), 0.f, 1.f);
    const Color& L = def.gradientLightColor;
    const Color& D = def.gradientDarkColor;
    auto mix = [](const Color& from, const Color& to, float k) {
        return Color{from.r + (to.r - from.r) * k, from.g + (to.g - from.g) * k, from.b + (to.b - from.b) * k,
                     from.a + (to.a - from.a) * k};
    };
    switch (def.gradientMode) {
    case GradientMode::LightToDark: return mix(L, D, t);
    case GradientMode::DarkToLight: return mix(D, L, t);
    // The weight is 1 at the middle and 0 at both ends: t = 0.75 gives 1 - 0.5 = 0.5, halfway
    // between dark and light. The next mode uses the opposite weight.
    case GradientMode::DarkLightDark: return mix(D, L, std::clamp(1.f - std::abs(2.f * t - 1.f), 0.f, 1.f));
    case GradientMode::LightDarkLight: return mix(D, L, std::min(std::abs(2.f * t - 1.f), 1.f));
    }
    return def.fillColor;
}

// Crops the image to its painted pixels; an image with none painted keeps no pixels.
void trim(RawPart& raw) {
    // Begins with an inverted range, so x1 stays at -1 when no pixel is painted.
    int x0 = raw.width, y0 = raw.height, x1 = -1, y1 = -1;
    for (int y = 0; y < raw.height; ++y)
        for (int x = 0; x < raw.width; ++x)
            if (raw.at(x, y).a > 0) {
                x0 = std::min(x0, x);
                x1 = std::max(x1, x);
                y0 = std::min(y0, y);
                y1 = std::max(y1, y);
            }
    if (x1 < 0) {
        raw.pixels.clear();
        raw.width = raw.height = 0;
        return;
    }
    const int w = x1 - x0 + 1, h = y1 - y0 + 1;
    // Already tight, so the copy is skipped and trimOffset keeps its value.
    if (w == raw.width && h == raw.height) return;
    std::vector<Color32> cropped(static_cast<size_t>(w) * h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) cropped[static_cast<size_t>(y) * w + x] = raw.at(x0 + x, y0 + y);
    // The size changes only after the copy, which still reads the old layout through raw.at.
    raw.pixels = std::move(cropped);
    raw.width = w;
    raw.height = h;
    raw.trimOffset = {static_cast<float>(x0), static_cast<float>(y0)};
}

std::string spriteName(PartId id) { return std::string(partIdName(id)) + std::string(PartSettings::SpriteNameSuffix); }

// The scale shrinks pixels and density alike. A 180 pixel wide polygon at 25 per unit and scale
// 0.5 becomes 90 pixels at 12.5 per unit, 7.2 units either way.
float pixelsPerUnit(const RawPart& raw) { return static_cast<float>(raw.partDef.pixelsPerUnit) * raw.scaleFactor; }

// Where each part goes in the atlas: shelf rows in the given order. A part that would reach past
// the texture limit is left out, and later (lower) parts may still fit.
struct Packing {
    // Both vectors hold one entry per input part, in input order; a left-out part gets a
    // placeholder so that indices keep matching.
    std::vector<eng::Vec2> places;
    std::vector<bool> placed;
    int width = 0;
    int height = 0;
    int leftOut = 0;
};

// Relies on parts arriving tallest first, so the first part of a row sets its height and later
// ones waste little space.
Packing pack(const std::vector<RawPart>& parts) {
    Packing out;
    int x = 0, y = 0, rowHeight = 0;
    for (const RawPart& p : parts) {
        // Closes the row when the part does not fit beside the others. After a 600 wide, 80 high
        // part, a 500 wide one would reach 1100, past 1024, so it starts at x = 0, y = 80. A part
        // wider than the row limit at x = 0 adds a zero rowHeight and simply stays there.
        if (x + p.width > PartSettings::AtlasRowWidth) {
            y += rowHeight;
            x = 0;
            rowHeight = 0;
        }
        if (y + p.height > PartSettings::MaxTextureSide) {
            out.places.push_back({});
            out.placed.push_back(false);
            ++out.leftOut;
            continue;
        }
        out.places.push_back({static_cast<float>(x), static_cast<float>(y)});
        out.placed.push_back(true);
        rowHeight = std::max(rowHeight, p.height);
        x += p.width;
        out.width = std::max(out.width, x);
        out.height = std::max(out.height, y + rowHeight);
    }
    return out;
}

}  // namespace

// Draws one part into a trimmed pixel buffer. Degenerate or oversized parts come back without
// pixels, which callers detect through hasPixels.
RawPart PartSpriteGenerator::GenerateRawPartPixels(const PartDefinition& def, const AtlasDefinition& atlas) {
    RawPart raw;
    raw.partDef = def;
    // Fewer than three points enclose no area.
    if (def.vertices.size() < 3) return raw;

    // Scale: the part with its outline fits maxSize.
    const Box source = boxOf(def.vertices);
    const float fullWidth = source.width() + 2.f * def.outlineThickness;
    const float fullHeight = source.height() + 2.f * def.outlineThickness;
    // Also keeps the division by `larger` below from meeting zero.
    if (fullWidth <= 0.f || fullHeight <= 0.f) return raw;
    float s = 1.f;
    const float larger = std::max(fullWidth, fullHeight);
    // Only ever shrinks. A 180 by 80 box with outline 10 counts as 200 by 100, so maxSize 100
    // gives s = 0.5.
    if (def.maxSize > 0 && larger > static_cast<float>(def.maxSize)) s = static_cast<float>(def.maxSize) / larger;
    raw.scaleFactor = s;

    // Centre the scaled polygon on the origin; the image is its box rounded up to even sides.
    const Vec2 shift = source.center() * s;
    const std::vector<Vec2> poly = placed(def.vertices, s, shift);
    const float boxWidth = source.width() * s, boxHeight = source.height() * s;
    // Halves are rounded up, then doubled: a width of 45 gives 22.5, then 23, so 46 pixels.
    const float halfW = std::ceil(boxWidth / 2.f), halfH = std::ceil(boxHeight / 2.f);
    // Compared as floats before the casts below, since converting a float that is out of int range
    // is undefined.
    if (halfW * 2.f > PartSettings::MaxTextureSide || halfH * 2.f > PartSettings::MaxTextureSide) {
        eng::Log::Warn(PartSettings::LogPartTooLarge, partIdName(def.partId), PartSettings::LogPartTooLargeEnd,
                       halfW * 2.f, "x", halfH * 2.f);
        return raw;
    }
    const int width = 2 * static_cast<int>(halfW), height = 2 * static_cast<int>(halfH);
    // Catches a polygon with no width or height, which passes the earlier test because that one
    // includes the outline.
    if (width < 1 || height < 1) return raw;
    raw.width = width;
    raw.height = height;
    raw.pixels.assign(static_cast<size_t>(width) * height, Color32{0, 0, 0, 0});
    // Pixel 0 and the last pixel lie equally far from the origin: at width 46 the centre is 22.5,
    // so samples run from -22.5 to 22.5 in steps of one.
    const Vec2 centre{(width - 1) / 2.f, (height - 1) / 2.f};
    auto sample = [&centre](int x, int y) { return Vec2{x - centre.x, y - centre.y}; };
    auto pixel = [&raw](int x, int y) -> Color32& { return raw.pixels[static_cast<size_t>(y) * raw.width + x]; };

    eng::render::RowCrossings rows;
    // Sub-shapes, later ones over earlier ones.
    for (const SubShapeDefinition& sub : def.subShapes) {
        if (!sub.enabled || sub.vertices.size() < 3) continue;
        // Uses the part's scale and shift rather than its own box centre, so the sub-shape keeps
        // its position relative to the outline.
        const std::vector<Vec2> shape = placed(sub.vertices, s, shift);
        const Box b = boxOf(shape);
        // Bounds are widened to whole pixels and clamped to the image, so a sub-shape reaching
        // past the part's box is cut off there and no index leaves the buffer.
        const int x0 = std::max(0, static_cast<int>(std::floor(b.min.x + centre.x)));
        const int x1 = std::min(width - 1, static_cast<int>(std::ceil(b.max.x + centre.x)));
        const int y0 = std::max(0, static_cast<int>(std::floor(b.min.y + centre.y)));
        const int y1 = std::min(height - 1, static_cast<int>(std::ceil(b.max.y + centre.y)));
        const Color32 c = Color32::From(sub.fillColor);
        for (int y = y0; y <= y1; ++y) {
            rows.reset(shape, sample(0, y).y);
            for (int x = x0; x <= x1; ++x)
                if (rows.inside(sample(x, y).x)) pixel(x, y) = c;
        }
    }

    // The visible edges: vertex i - 1 to vertex i, the closing edge included.
    std::vector<EdgeSegment> edges;
    if (def.hasOutlineAndShade) {
        const int n = static_cast<int>(poly.size());
        for (int i = 0; i < n; ++i) {
            // Adding n keeps the remainder from going negative: for n = 4 and i = 0 the previous
            // vertex is 3.
            const int prev = (i + n - 1) % n;
            if (!hidden(def, prev, i)) edges.push_back(EdgeSegment::between(poly[static_cast<size_t>(prev)], poly[static_cast<size_t>(i)]));
        }
    }
    // Thickness and bands shrink with the part. Distances are compared squared to avoid a root per
    // pixel: with outline 9, shade 4 and s = 1 the limits are 81 and 169, so 80 is outline, 81 is
    // shade and 169 is fill.
    const float o = def.outlineThickness * s, band = (def.outlineThickness + def.shadeWidth) * s;
    const float o2 = o * o, band2 = band * band;
    const Color32 fill = Color32::From(def.fillColor);
    const Color32 shade = Color32::From(def.shadeColor);
    const Color32 outline = Color32::From(atlas.outlineColor);
    // An edge farther than both bands (with a margin for rounding) cannot change a pixel.
    NearEdges near(std::move(edges), std::max(o, band) + EdgeReachMargin);

    for (int y = 0; y < height; ++y) {
        // The crossings were last set for a sub-shape or another row, so they are rebuilt from the
        // part's polygon before any inside test.
        rows.reset(poly, sample(0, y).y);
        near.row(sample(0, y).y);
        for (int x = 0; x < width; ++x) {
            const Vec2 p = sample(x, y);
            // Leaves outside pixels as they are, including sub-shape paint that lies beyond the
            // polygon but within the image.
            if (!rows.inside(p.x)) continue;
            const float d2 = near.distanceSqr(p);
            Color32& px = pixel(x, y);
            Color32 c;
            // The order of tests sets the layering: the outline covers sub-shapes, while painted
            // sub-shape pixels stay above shade, gradient and fill.
            if (def.hasOutlineAndShade && d2 < o2) c = outline;
            else if (px.a != 0) continue;
            else if (def.hasOutlineAndShade && d2 < band2) c = shade;
            else if (def.useLinearGradient) c = Color32::From(gradientColor(def, p, boxWidth, boxHeight));
            else c = fill;
            // A fully transparent colour leaves the pixel unchanged, so a transparent outline does
            // not erase a sub-shape beneath it.
            if (c.a > 0) px = c;
        }
    }
    trim(raw);
    return raw;
}

GeneratedAtlas PartSpriteGenerator::GenerateAtlas(const AtlasDefinition* atlas) {
    GeneratedAtlas out;
    if (!atlas || atlas->parts.empty()) return out;
    std::vector<RawPart> drawn;
    for (const PartDefinition& def : atlas->parts) {
        RawPart raw = GenerateRawPartPixels(def, *atlas);
        if (raw.hasPixels()) drawn.push_back(std::move(raw));
    }
    if (drawn.empty()) return out;
    // Tallest first suits the row packing; the stable sort keeps atlas order among equal heights,
    // so the layout is repeatable.
    std::stable_sort(drawn.begin(), drawn.end(), [](const RawPart& a, const RawPart& b) { return a.height > b.height; });

    const Packing packing = pack(drawn);
    if (packing.leftOut > 0) {
        std::string names;
        for (size_t i = 0; i < drawn.size(); ++i)
            if (!packing.placed[i]) names += (names.empty() ? "" : ", ") + std::string(partIdName(drawn[i].partDef.partId));
        eng::Log::Warn(PartSettings::LogAtlasFull, atlas->address, PartSettings::LogAtlasFullEnd, names);
    }
    // Nothing was placed, so no texture is created and the result stays empty.
    if (packing.width <= 0 || packing.height <= 0) return out;

    std::vector<Color32> pixels(static_cast<size_t>(packing.width) * packing.height, Color32{0, 0, 0, 0});
    for (size_t i = 0; i < drawn.size(); ++i) {
        if (!packing.placed[i]) continue;
        const RawPart& raw = drawn[i];
        const int px = static_cast<int>(packing.places[i].x), py = static_cast<int>(packing.places[i].y);
        // Copied row by row because part and atlas differ in width: row y of the part starts at
        // (py + y) * packing.width + px.
        for (int y = 0; y < raw.height; ++y)
            std::copy_n(raw.pixels.begin() + static_cast<std::ptrdiff_t>(y) * raw.width, raw.width,
                        pixels.begin() + static_cast<std::ptrdiff_t>(py + y) * packing.width + px);
    }
    out.texture = eng::render::Texture::Create(packing.width, packing.height, eng::render::TextureFormat::RGBA4444,
                                               atlas->filterMode);
    out.texture->setName(atlas->address + std::string(PartSettings::AtlasTextureSuffix));
    out.texture->SetPixels(pixels);

    for (size_t i = 0; i < drawn.size(); ++i) {
        if (!packing.placed[i]) continue;
        const RawPart& raw = drawn[i];
        const eng::render::Rect block{packing.places[i].x, packing.places[i].y, static_cast<float>(raw.width),
                                      static_cast<float>(raw.height)};
        // The block is the trimmed image, so the centre pivot refers to the painted area.
        auto sprite = eng::render::Sprite::Create(out.texture, block, {0.5f, 0.5f}, pixelsPerUnit(raw));
        sprite->setName(spriteName(raw.partDef.partId));
        out.sprites[raw.partDef.partId] = std::move(sprite);
    }
    return out;
}

// Gives the part a texture of its own with point filtering, whatever filter mode the atlas asks
// for; the atlas still supplies the outline colour.
eng::render::SpritePtr PartSpriteGenerator::GenerateSinglePart(const PartDefinition& definition,
                                                               const AtlasDefinition& atlas) {
    const RawPart raw = GenerateRawPartPixels(definition, atlas);
    if (!raw.hasPixels()) return nullptr;
    auto texture = eng::render::Texture::Create(raw.width, raw.height, eng::render::TextureFormat::RGBA4444,
                                                eng::render::FilterMode::Point);
    texture->setName(spriteName(definition.partId));
    texture->SetPixels(raw.pixels);
    auto sprite = eng::render::Sprite::Create(texture, {0.5f, 0.5f}, pixelsPerUnit(raw));
    sprite->setName(spriteName(definition.partId));
    return sprite;
}

}  // namespace characters::parts
