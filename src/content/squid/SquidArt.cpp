#include "content/squid/SquidArt.h"

#include <algorithm>
#include <vector>

#include "content/creature/Canvas.h"
#include "engine/math/Color.h"
#include "engine/render/ShapePainter.h"

namespace content::SquidArt {

namespace {

using creature::Canvas;
using eng::Color;
using eng::Vec2;
using eng::render::Paint;
using eng::render::Rect;
using eng::render::ShapePainter;

// Shades of a tinted piece: the skin, its shadow, its lines and a highlight.
const Color kShade{0.74f, 0.74f, 0.74f, 1.f};
const Color kDeep{0.56f, 0.56f, 0.56f, 1.f};
const Color kLine{0.3f, 0.3f, 0.3f, 1.f};
const Color kLight{1.f, 1.f, 1.f, 1.f};
const Color kPale{0.9f, 0.9f, 0.9f, 1.f};
const Color kDark{0.1f, 0.1f, 0.14f, 1.f};
constexpr float kOutline = 2.f;

// Lit in the middle, darker toward both flanks, so the piece reads the same mirrored.
Paint skin(const Canvas& c) { return Paint::radial({c.w * 0.5f, c.h * 0.55f}, std::max(c.w, c.h) * 0.7f, kLight, kShade); }

// Chromatophore spots scattered over a box of the picture.
void spots(Canvas& c, const Rect& area, int count) {
    const float r = std::max(1.5f, std::min(area.width, area.height) * 0.07f);
    for (int i = 0; i < count; ++i) {
        // A fixed scatter, the same in every picture (no random source at drawing time).
        const float fx = 0.15f + 0.7f * static_cast<float>((i * 37) % 11) / 10.f;
        const float fy = 0.15f + 0.7f * static_cast<float>((i * 53) % 7) / 6.f;
        c.p.fillCircle({area.x + area.width * fx, area.y + area.height * fy}, r * (0.7f + 0.1f * static_cast<float>(i % 4)), kDeep);
    }
}

}  // namespace

SpritePtr mantleTip(Vec2 size) {
    return Canvas::later(size, PixelsPerUnit, [](Canvas& c) {
        const float w = c.w, h = c.h;
        // Two fins flare out near the point; the body narrows to a blunt tip.
        std::vector<Vec2> fins = {{1.f, h * 0.3f}, {w * 0.5f, h - 1.f}, {w - 1.f, h * 0.3f}, {w * 0.72f, h * 0.22f},
                                  {w * 0.28f, h * 0.22f}};
        c.p.fillPolygon(fins, kPale);
        c.p.strokePolygon(fins, kOutline, kLine);
        std::vector<Vec2> body = {{w * 0.2f, 1.f}, {w * 0.8f, 1.f}, {w * 0.74f, h * 0.6f}, {w * 0.56f, h * 0.92f},
                                  {w * 0.44f, h * 0.92f}, {w * 0.26f, h * 0.6f}};
        c.p.fillPolygon(body, skin(c));
        c.p.strokePolygon(body, kOutline, kLine);
        c.p.line({w * 0.5f, h * 0.12f}, {w * 0.5f, h * 0.82f}, 1.2f, kShade);
        spots(c, {w * 0.3f, h * 0.1f, w * 0.4f, h * 0.5f}, 4);
    });
}

SpritePtr mantle(Vec2 size) {
    return Canvas::later(size, PixelsPerUnit, [](Canvas& c) {
        const float w = c.w, h = c.h;
        const Rect body{w * 0.08f, 1.f, w * 0.84f, h - 2.f};
        c.p.fillRoundedBox(body, w * 0.2f, skin(c));
        c.p.strokeRoundedBox(body, w * 0.2f, kOutline, kLine);
        c.p.line({w * 0.5f, 3.f}, {w * 0.5f, h - 3.f}, 1.2f, kShade);
        spots(c, {w * 0.14f, h * 0.1f, w * 0.72f, h * 0.8f}, 8);
    });
}

SpritePtr collar(Vec2 size) {
    return Canvas::later(size, PixelsPerUnit, [](Canvas& c) {
        const float w = c.w, h = c.h;
        // The head under the mantle's rim: the rim at the top, the arms' crown at the bottom.
        const Rect head{1.f, 1.f, w - 2.f, h - 2.f};
        c.p.fillRoundedBox(head, h * 0.35f, skin(c));
        c.p.strokeRoundedBox(head, h * 0.35f, kOutline, kLine);
        c.p.fillRoundedBox({w * 0.04f, h * 0.74f, w * 0.92f, h * 0.22f}, h * 0.1f, kShade);
        c.p.strokeRoundedBox({w * 0.04f, h * 0.74f, w * 0.92f, h * 0.22f}, h * 0.1f, 1.2f, kLine);
        // The eye sockets on both flanks (the eye sits in one) and the siphon in the middle.
        for (float x : {w * 0.2f, w * 0.8f}) c.p.fillEllipse({x, h * 0.42f}, {w * 0.11f, h * 0.22f}, kDeep);
        c.p.fillRoundedBox({w * 0.44f, h * 0.08f, w * 0.12f, h * 0.3f}, 3.f, kShade);
    });
}

SpritePtr tentacle(Vec2 size) {
    return Canvas::later(size, PixelsPerUnit, [](Canvas& c) {
        const float w = c.w, h = c.h;
        std::vector<Vec2> outline = {{1.f, h - 1.f}, {w - 1.f, h - 1.f}, {w * 0.82f, 1.f}, {w * 0.18f, 1.f}};
        c.p.fillPolygon(outline, skin(c));
        c.p.strokePolygon(outline, kOutline * 0.8f, kLine);
        // Suckers down the middle.
        const float r = std::max(1.2f, w * 0.14f);
        for (float y = h - r * 2.f; y > r; y -= r * 2.6f) {
            c.p.fillCircle({w * 0.5f, y}, r, kPale);
            c.p.strokeCircle({w * 0.5f, y}, r, 1.f, kDeep);
        }
    });
}

SpritePtr club(Vec2 size) {
    return Canvas::later(size, PixelsPerUnit, [](Canvas& c) {
        const float w = c.w, h = c.h;
        std::vector<Vec2> outline = {{w * 0.2f, h - 1.f}, {w * 0.8f, h - 1.f}, {w - 1.f, h * 0.45f}, {w * 0.5f, 1.f},
                                     {1.f, h * 0.45f}};
        c.p.fillPolygon(outline, skin(c));
        c.p.strokePolygon(outline, kOutline, kLine);
        const float r = std::max(1.2f, w * 0.1f);
        for (int row = 0; row < 3; ++row)
            for (float x : {w * 0.34f, w * 0.66f}) {
                const float y = h * (0.72f - 0.2f * static_cast<float>(row));
                c.p.fillCircle({x, y}, r, kPale);
                c.p.strokeCircle({x, y}, r, 1.f, kDeep);
            }
    });
}

SpritePtr eye() {
    ShapePainter p(16, 16);
    p.fillCircle({8.f, 8.f}, 7.4f, kLight);
    p.strokeCircle({8.f, 8.f}, 7.f, 1.4f, kDark);
    p.fillCircle({9.5f, 8.f}, 4.2f, Color{0.95f, 0.75f, 0.15f, 1.f});
    p.fillEllipse({9.8f, 8.f}, {1.6f, 3.6f}, kDark);
    p.fillCircle({7.6f, 10.6f}, 1.3f, Color{1.f, 1.f, 1.f, 0.9f});
    return p.toSprite(PixelsPerUnit);
}

}  // namespace content::SquidArt
