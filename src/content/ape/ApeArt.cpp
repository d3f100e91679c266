#include "content/ape/ApeArt.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "content/creature/Canvas.h"
#include "engine/math/Color.h"
#include "engine/render/ShapePainter.h"

namespace content::ApeArt {

namespace {

using creature::Canvas;
using eng::Color;
using eng::Vec2;
using eng::render::Paint;
using eng::render::Rect;
using eng::render::ShapePainter;

// Shades of a tinted piece: the fur, its shadow, its lines, a highlight and the dark of eyes,
// nostrils and mouth.
const Color kFill{0.92f, 0.92f, 0.92f, 1.f};
const Color kShade{0.7f, 0.7f, 0.7f, 1.f};
const Color kLine{0.32f, 0.32f, 0.32f, 1.f};
const Color kLight{1.f, 1.f, 1.f, 1.f};
const Color kDark{0.12f, 0.1f, 0.1f, 1.f};
const Color kStrand{0.62f, 0.62f, 0.62f, 0.8f};
const Color kSheen{1.f, 1.f, 1.f, 0.55f};
constexpr float kOutline = 2.f;

// A small fixed sequence of numbers in [0, 1), the same every run, for the fur's strands.
class Strands {
public:
    explicit Strands(uint32_t seed) : s_(seed) {}
    float next() {
        s_ = s_ * 1664525u + 1013904223u;
        return static_cast<float>((s_ >> 8) & 0xFFFFu) / 65536.f;
    }

private:
    uint32_t s_;
};

// Fur over a box: short strands hanging down, each drawn on both sides of the middle so the
// piece reads the same from either side.
void fur(Canvas& c, Rect box, int count, uint32_t seed, float length = 5.f) {
    Strands r(seed);
    for (int i = 0; i < count; ++i) {
        const float x = box.x + r.next() * box.width * 0.5f;
        const float y = box.y + length + r.next() * (box.height - length);
        const float lean = (r.next() - 0.5f) * 2.5f;
        const Color& colour = i % 4 == 0 ? kSheen : kStrand;
        for (float side : {-1.f, 1.f}) {
            const float sx = side < 0.f ? x : c.w - x;
            c.p.line({sx, y}, {sx + lean * side, y - length}, 1.2f, colour);
        }
    }
}

// A rounded furry plate over the whole box, lit from the top, with its outline.
void plate(Canvas& c, float radius) {
    const Rect r{0.f, 0.f, c.w, c.h};
    c.p.fillRoundedBox(r, radius, Paint::linear({0.f, c.h}, {0.f, 0.f}, kFill, kShade));
    c.p.strokeRoundedBox({1.f, 1.f, c.w - 2.f, c.h - 2.f}, radius, kOutline, kLine);
}

}  // namespace

SpritePtr head(Vec2 size) {
    return Canvas::later(size, PixelsPerUnit, [](Canvas& c) {
        const float w = c.w, h = c.h;
        // Seen along its length: the face looks out of the top, the skull rounds off below; the
        // sides are alike, as either can be the crown.
        c.p.fillRoundedBox({0.f, 0.f, w, h}, std::min(w, h) * 0.42f, Paint::radial({w * 0.5f, h * 0.55f}, w * 0.7f, kFill, kShade));
        fur(c, {3.f, 3.f, w - 6.f, h - 6.f}, 18, 11u, 4.f);
        // The crown ridges along both sides, and the jaw line toward the face.
        for (float side : {-1.f, 1.f}) {
            const float x = w * 0.5f + side * w * 0.3f;
            c.p.line({x, h * 0.18f}, {w * 0.5f + side * w * 0.36f, h * 0.72f}, 1.6f, kLine);
        }
        c.p.line({w * 0.3f, h - 5.f}, {w * 0.7f, h - 5.f}, 1.4f, kShade);
        c.p.strokeRoundedBox({1.f, 1.f, w - 2.f, h - 2.f}, std::min(w, h) * 0.42f, kOutline, kLine);
    });
}

SpritePtr chest(Vec2 size) {
    return Canvas::later(size, PixelsPerUnit, [](Canvas& c) {
        const float w = c.w, h = c.h;
        // Broad shoulders over a narrower waist.
        std::vector<Vec2> outline = {{w * 0.14f, 0.f}, {w * 0.86f, 0.f}, {w - 1.f, h * 0.62f}, {w - 6.f, h - 2.f},
                                     {6.f, h - 2.f}, {1.f, h * 0.62f}};
        c.p.fillPolygon(outline, Paint::linear({0.f, h}, {0.f, 0.f}, kFill, kShade));
        fur(c, {4.f, 4.f, w - 8.f, h - 8.f}, 34, 23u, 6.f);
        // The two pectorals, lighter, and the line between them.
        for (float side : {-1.f, 1.f}) {
            const Vec2 at{w * 0.5f + side * w * 0.2f, h * 0.55f};
            c.p.fillEllipse(at, {w * 0.19f, h * 0.22f}, Paint::radial(at + Vec2{0.f, h * 0.08f}, w * 0.22f, kLight, kFill));
            c.p.line({w * 0.5f + side * w * 0.36f, h * 0.38f}, {w * 0.5f + side * w * 0.06f, h * 0.34f}, 1.4f, kShade);
        }
        c.p.line({w * 0.5f, h * 0.75f}, {w * 0.5f, h * 0.32f}, 1.4f, kLine);
        c.p.strokePolygon(outline, kOutline, kLine);
    });
}

SpritePtr belly(Vec2 size) {
    return Canvas::later(size, PixelsPerUnit, [](Canvas& c) {
        plate(c, 10.f);
        const float w = c.w, h = c.h;
        fur(c, {3.f, 3.f, w - 6.f, h - 6.f}, 14, 37u, 4.f);
        // The bare belly in the middle.
        c.p.fillEllipse({w * 0.5f, h * 0.5f}, {w * 0.3f, h * 0.38f}, Paint::radial({w * 0.5f, h * 0.6f}, w * 0.32f, kLight, kFill));
        c.p.line({w * 0.5f, h * 0.42f}, {w * 0.5f, h * 0.3f}, 1.2f, kShade);
    });
}

SpritePtr pelvis(Vec2 size) {
    return Canvas::later(size, PixelsPerUnit, [](Canvas& c) {
        plate(c, 12.f);
        const float w = c.w, h = c.h;
        fur(c, {3.f, 3.f, w - 6.f, h - 6.f}, 22, 41u, 5.f);
        // The saddle of longer fur across the hips.
        c.p.line({5.f, h * 0.55f}, {w - 5.f, h * 0.55f}, 1.6f, kShade);
        for (float side : {-1.f, 1.f}) c.p.fillCircle({w * 0.5f + side * w * 0.3f, h * 0.3f}, std::min(w, h) * 0.14f, kShade);
    });
}

SpritePtr upperArm(Vec2 size) {
    return Canvas::later(size, PixelsPerUnit, [](Canvas& c) {
        const float w = c.w, h = c.h;
        c.p.fillRoundedBox({0.f, 0.f, w, h}, w * 0.48f, Paint::linear({0.f, h}, {w, 0.f}, kFill, kShade));
        fur(c, {2.f, 2.f, w - 4.f, h - 4.f}, 16, 53u, 6.f);
        // The shoulder's round at the top.
        c.p.strokeCircle({w * 0.5f, h - w * 0.5f}, w * 0.34f, 1.4f, kShade);
        c.p.strokeRoundedBox({1.f, 1.f, w - 2.f, h - 2.f}, w * 0.48f, kOutline, kLine);
    });
}

SpritePtr forearm(Vec2 size) {
    return Canvas::later(size, PixelsPerUnit, [](Canvas& c) {
        const float w = c.w, h = c.h;
        // The forearm over the upper two thirds, the fist in the lower third: three knuckled
        // fingers, one per block column.
        c.p.fillRoundedBox({w * 0.06f, h / 3.f - 3.f, w * 0.88f, h * 2.f / 3.f + 3.f}, w * 0.42f,
                           Paint::linear({0.f, h}, {w, 0.f}, kFill, kShade));
        fur(c, {w * 0.1f, h * 0.4f, w * 0.8f, h * 0.56f}, 14, 67u, 6.f);
        c.p.strokeRoundedBox({w * 0.06f + 1.f, h / 3.f - 2.f, w * 0.88f - 2.f, h * 2.f / 3.f + 1.f}, w * 0.42f, kOutline, kLine);
        const float fw = w / 3.f;
        c.p.fillRoundedBox({1.f, 1.f, w - 2.f, h / 3.f + 2.f}, 6.f, Paint::linear({0.f, h / 3.f}, {0.f, 0.f}, kLight, kShade));
        for (int f = 0; f < 3; ++f) {
            const float x0 = fw * static_cast<float>(f);
            c.p.fillRoundedBox({x0 + 1.5f, 2.f, fw - 3.f, h * 0.2f}, fw * 0.4f, kFill);
            c.p.strokeRoundedBox({x0 + 1.5f, 2.f, fw - 3.f, h * 0.2f}, fw * 0.4f, 1.2f, kLine);
            c.p.fillCircle({x0 + fw * 0.5f, h * 0.17f}, 1.3f, kShade);
        }
        c.p.strokeRoundedBox({1.f, 1.f, w - 2.f, h / 3.f + 2.f}, 6.f, kOutline, kLine);
    });
}

SpritePtr thigh(Vec2 size) {
    return Canvas::later(size, PixelsPerUnit, [](Canvas& c) {
        const float w = c.w, h = c.h;
        c.p.fillRoundedBox({0.f, 0.f, w, h}, w * 0.45f, Paint::linear({0.f, h}, {w, 0.f}, kFill, kShade));
        fur(c, {2.f, 2.f, w - 4.f, h - 4.f}, 12, 71u, 5.f);
        c.p.strokeRoundedBox({1.f, 1.f, w - 2.f, h - 2.f}, w * 0.45f, kOutline, kLine);
    });
}

SpritePtr foot(Vec2 size) {
    return Canvas::later(size, PixelsPerUnit, [](Canvas& c) {
        const float w = c.w, h = c.h;
        // The shin above, the broad bare foot with its toes below.
        c.p.fillRoundedBox({w * 0.12f, h * 0.38f, w * 0.76f, h * 0.62f}, w * 0.34f, Paint::linear({0.f, h}, {w, 0.f}, kFill, kShade));
        fur(c, {w * 0.15f, h * 0.45f, w * 0.7f, h * 0.5f}, 10, 83u, 5.f);
        c.p.strokeRoundedBox({w * 0.12f + 1.f, h * 0.38f + 1.f, w * 0.76f - 2.f, h * 0.62f - 2.f}, w * 0.34f, kOutline, kLine);
        c.p.fillRoundedBox({0.f, 0.f, w, h * 0.45f}, 7.f, Paint::linear({0.f, h * 0.45f}, {0.f, 0.f}, kLight, kShade));
        c.p.strokeRoundedBox({1.f, 1.f, w - 2.f, h * 0.45f - 2.f}, 7.f, kOutline, kLine);
        const float tw = w / 4.f;
        for (int t = 1; t < 4; ++t) c.p.line({tw * static_cast<float>(t), 2.f}, {tw * static_cast<float>(t), h * 0.16f}, 1.2f, kLine);
    });
}

SpritePtr face() {
    // In the face's own units: x from -0.2 (behind the head's middle) to 1.5 (the muzzle's
    // tip), y from -1.15 to 1.45; the pivot is the face's origin.
    constexpr float x0 = -0.2f, x1 = 1.5f, y0 = -1.15f, y1 = 1.45f;
    constexpr float ppu = FacePixelsPerUnit;
    auto paint = [](ShapePainter& p) {
        auto at = [&](float x, float y) { return Vec2{(x - x0) * ppu, (y - y0) * ppu}; };
        auto len = [&](float u) { return u * ppu; };
        // The bare face from brow to chin.
        const Vec2 cheek = at(-0.1f, -0.95f);
        p.fillRoundedBox({cheek.x, cheek.y, len(1.15f), len(2.15f)}, len(0.5f), Paint::linear(at(0.f, 1.2f), at(0.f, -0.9f), kFill, kShade));
        p.strokeRoundedBox({cheek.x, cheek.y, len(1.15f), len(2.15f)}, len(0.5f), 1.6f, kLine);
        // The eye's socket under a heavy brow ridge.
        p.fillEllipse(at(0.64f, 0.96f), {len(0.3f), len(0.26f)}, kShade);
        p.fillEllipse(at(0.62f, 1.26f), {len(0.55f), len(0.17f)}, Paint::linear(at(0.f, 1.43f), at(0.f, 1.1f), kLight, kFill));
        p.line(at(0.12f, 1.12f), at(1.12f, 1.14f), 1.8f, kLine);
        // The muzzle juts forward under the eyes, lighter than the face.
        const Vec2 snout = at(0.88f, -0.42f);
        p.fillEllipse(snout, {len(0.6f), len(0.62f)}, Paint::radial(at(1.f, -0.25f), len(0.7f), kLight, kFill));
        p.strokeCircle(snout, len(0.6f), 1.6f, kLine);
        // Nostrils at the muzzle's top, and its crease.
        p.fillEllipse(at(1.24f, -0.02f), {len(0.1f), len(0.07f)}, kDark);
        p.fillEllipse(at(1.04f, 0.02f), {len(0.09f), len(0.065f)}, kDark);
        p.line(at(1.38f, -0.3f), at(0.7f, -0.25f), 1.5f, kShade);
    };
    return ShapePainter::DeferredSprite(Canvas::pixels(x1 - x0, ppu), Canvas::pixels(y1 - y0, ppu), ppu, paint,
                                        {-x0 / (x1 - x0), -y0 / (y1 - y0)});
}

SpritePtr eye() {
    const float d = FacePixelsPerUnit * 0.46f;
    const int n = std::max(6, static_cast<int>(std::lround(d)));
    const float r = static_cast<float>(n) * 0.5f;
    ShapePainter p(n, n);
    p.fillCircle({r, r}, r - 0.5f, kLight);
    p.fillCircle({r, r}, r * 0.5f, kShade);
    p.fillCircle({r, r}, r * 0.3f, kDark);
    p.strokeCircle({r, r}, r - 0.9f, 1.3f, kDark);
    return p.toSprite(FacePixelsPerUnit);
}

SpritePtr mouth() {
    const int w = std::max(8, static_cast<int>(std::lround(FacePixelsPerUnit * 0.62f)));
    const int h = std::max(4, static_cast<int>(std::lround(FacePixelsPerUnit * 0.3f)));
    const float fw = static_cast<float>(w), fh = static_cast<float>(h);
    ShapePainter p(w, h);
    p.fillEllipse({fw * 0.5f, fh * 0.5f}, {fw * 0.5f - 0.5f, fh * 0.5f - 0.5f}, kDark);
    // A row of teeth through the middle, the same either way up.
    p.fillRect({fw * 0.16f, fh * 0.36f, fw * 0.68f, fh * 0.28f}, kLight);
    for (int t = 1; t < 4; ++t) {
        const float x = fw * (0.16f + 0.17f * static_cast<float>(t));
        p.line({x, fh * 0.36f}, {x, fh * 0.64f}, 1.f, kShade);
    }
    return p.toSprite(FacePixelsPerUnit);
}

}  // namespace content::ApeArt
