#include "content/snake/SnakeArt.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "content/creature/Canvas.h"
#include "engine/math/Color.h"
#include "engine/render/ShapePainter.h"

namespace content::SnakeArt {

namespace {

using creature::Canvas;
using eng::Color;
using eng::Vec2;
using eng::render::Paint;
using eng::render::Rect;
using eng::render::ShapePainter;

// Shades of a tinted piece: the scales, their shadow, their lines and a highlight.
const Color kFill{0.94f, 0.94f, 0.94f, 1.f};
const Color kShade{0.72f, 0.72f, 0.72f, 1.f};
const Color kDeep{0.55f, 0.55f, 0.55f, 1.f};
const Color kLine{0.32f, 0.32f, 0.32f, 1.f};
const Color kLight{1.f, 1.f, 1.f, 1.f};
const Color kDark{0.14f, 0.14f, 0.16f, 1.f};
constexpr float kOutline = 2.f;

// Lit from both flanks toward the spine, so the piece reads the same mirrored.
Paint flank(const Canvas& c) { return Paint::radial({c.w * 0.5f, c.h * 0.5f}, std::max(c.w, c.h) * 0.75f, kLight, kShade); }

// The spine's chain of diamonds between two heights of the picture.
void spine(Canvas& c, float from, float to, int count) {
    const float step = (to - from) / static_cast<float>(count);
    const float half = std::min(c.w * 0.26f, step * 0.6f);
    for (int i = 0; i < count; ++i) {
        const float y0 = from + step * static_cast<float>(i);
        const float cy = y0 + step * 0.5f;
        std::vector<Vec2> diamond = {{c.w * 0.5f, y0 + 1.f}, {c.w * 0.5f + half, cy}, {c.w * 0.5f, y0 + step - 1.f}, {c.w * 0.5f - half, cy}};
        c.p.fillPolygon(diamond, kDeep);
        c.p.strokePolygon(diamond, 1.2f, kLine);
        c.p.fillCircle({c.w * 0.5f, cy}, std::max(1.f, half * 0.3f), kLight);
    }
}

// Rows of scale arcs down both flanks.
void scales(Canvas& c, float from, float to) {
    const float r = std::max(2.5f, c.w * 0.09f);
    for (float y = from + r; y < to - r * 0.5f; y += r * 1.6f)
        for (float x : {c.w * 0.13f, c.w * 0.87f}) {
            c.p.line({x - r, y}, {x, y - r * 0.8f}, 1.1f, kShade);
            c.p.line({x, y - r * 0.8f}, {x + r, y}, 1.1f, kShade);
        }
}

}  // namespace

SpritePtr head(Vec2 size) {
    return Canvas::later(size, PixelsPerUnit, [](Canvas& c) {
        const float w = c.w, h = c.h;
        // The broad back of the skull at the top, the snout at the bottom.
        std::vector<Vec2> outline = {{w * 0.14f, h - 1.f}, {w * 0.86f, h - 1.f}, {w - 1.f, h * 0.62f}, {w * 0.84f, h * 0.14f},
                                     {w * 0.5f, 1.f},        {w * 0.16f, h * 0.14f}, {1.f, h * 0.62f}};
        c.p.fillPolygon(outline, flank(c));
        c.p.strokePolygon(outline, kOutline, kLine);
        // The jaw seams down both sides to the snout, a fang at each end.
        for (float side : {-1.f, 1.f}) {
            const float x = w * 0.5f + side * w * 0.36f;
            c.p.line({x, h * 0.6f}, {w * 0.5f + side * w * 0.12f, h * 0.1f}, 1.5f, kLine);
            const float fx = w * 0.5f + side * w * 0.2f;
            c.p.fillPolygon({{fx - 2.f, h * 0.22f}, {fx + 2.f, h * 0.22f}, {fx, h * 0.12f}}, kLight);
        }
        // Head plates along the middle, brow ridges and the nostrils at the snout.
        c.p.fillRoundedBox({w * 0.36f, h * 0.5f, w * 0.28f, h * 0.36f}, 4.f, kShade);
        c.p.strokeRoundedBox({w * 0.36f, h * 0.5f, w * 0.28f, h * 0.36f}, 4.f, 1.2f, kLine);
        c.p.line({w * 0.5f, h * 0.5f}, {w * 0.5f, h * 0.86f}, 1.f, kLine);
        for (float side : {-1.f, 1.f}) c.p.line({w * 0.5f + side * w * 0.18f, h * 0.7f}, {w * 0.5f + side * w * 0.42f, h * 0.52f}, 2.f, kDeep);
        c.p.fillCircle({w * 0.42f, h * 0.1f}, 1.6f, kDark);
        c.p.fillCircle({w * 0.58f, h * 0.1f}, 1.6f, kDark);
    });
}

SpritePtr segment(Vec2 size) {
    return Canvas::later(size, PixelsPerUnit, [](Canvas& c) {
        const float w = c.w, h = c.h;
        const Rect r{0.f, 0.f, w, h};
        c.p.fillRoundedBox(r, w * 0.3f, flank(c));
        // The flanks darken toward the edges.
        c.p.fillRoundedBox({1.f, 2.f, w * 0.12f, h - 4.f}, 3.f, kShade);
        c.p.fillRoundedBox({w * 0.88f - 1.f, 2.f, w * 0.12f, h - 4.f}, 3.f, kShade);
        scales(c, 2.f, h - 2.f);
        spine(c, 1.f, h - 1.f, 2);
        c.p.strokeRoundedBox({1.f, 1.f, w - 2.f, h - 2.f}, w * 0.3f, kOutline, kLine);
    });
}

SpritePtr tailEnd(Vec2 size) {
    return Canvas::later(size, PixelsPerUnit, [](Canvas& c) {
        const float w = c.w, h = c.h;
        // Full width where it joins the body (bottom), tapering to the tip (top).
        std::vector<Vec2> outline = {{1.f, 1.f}, {w - 1.f, 1.f}, {w * 0.78f, h * 0.55f}, {w * 0.56f, h * 0.9f}, {w * 0.5f, h - 1.f},
                                     {w * 0.44f, h * 0.9f}, {w * 0.22f, h * 0.55f}};
        c.p.fillPolygon(outline, flank(c));
        c.p.strokePolygon(outline, kOutline, kLine);
        spine(c, 2.f, h * 0.6f, 2);
        // Rings toward the tip.
        for (int i = 0; i < 3; ++i) {
            const float y = h * (0.66f + 0.08f * static_cast<float>(i));
            const float half = w * (0.24f - 0.05f * static_cast<float>(i));
            c.p.line({w * 0.5f - half, y}, {w * 0.5f + half, y}, 1.3f, kLine);
        }
    });
}

SpritePtr eye() {
    // The iris takes the colour set's eye colour; the slit and the rim stay dark.
    ShapePainter p(12, 12);
    p.fillCircle({6.f, 6.f}, 5.6f, kLight);
    p.fillEllipse({6.f, 6.f}, {1.2f, 4.4f}, kDark);
    p.strokeCircle({6.f, 6.f}, 5.2f, 1.2f, kDark);
    p.fillCircle({4.4f, 8.2f}, 1.f, Color{1.f, 1.f, 1.f, 0.9f});
    return p.toSprite(PixelsPerUnit);
}

SpritePtr tongueTip() {
    // A short stem from the top splitting into two prongs that point down (the lash's way).
    ShapePainter p(14, 16);
    p.line({7.f, 15.f}, {7.f, 8.f}, 2.6f, kLight);
    p.line({7.f, 8.5f}, {2.5f, 1.f}, 2.2f, kLight);
    p.line({7.f, 8.5f}, {11.5f, 1.f}, 2.2f, kLight);
    return p.toSprite(PixelsPerUnit);
}

SpritePtr tongueReady() {
    ShapePainter p(14, 14);
    p.fillCircle({7.f, 7.f}, 6.5f, Paint::radial({7.f, 7.f}, 7.f, Color{1.f, 1.f, 1.f, 0.95f}, Color{1.f, 1.f, 1.f, 0.05f}));
    return p.toSprite(PixelsPerUnit);
}

}  // namespace content::SnakeArt
