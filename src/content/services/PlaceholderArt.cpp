/*
 * Turns an entry's place in a list into a hue, paints a shape in that hue on a fresh square canvas
 * and hands it back as a sprite. The tile and the disc both take their fill from tint, so one
 * index and count give the same colour in either picture.
 */
#include "content/services/PlaceholderArt.h"

#include <cmath>

#include "engine/render/ShapePainter.h"

namespace content::PlaceholderArt {

namespace {
constexpr int kPixels = 64;
constexpr float kPixelsPerUnit = 64.f;

eng::Color fromHue(float h) {
    // Saturation 0.65 and value 0.9: clear colours that keep white marks readable.
    const float s = 0.65f, v = 0.9f;
    const float c = v * s;
    const float hp = std::fmod(h, 1.f) * 6.f;
    // The second-strongest channel, which rises and falls between neighbouring sixths of the
    // wheel. For h = 0.25, hp is 1.5 and x is half of c, so case 1 with m = 0.315 added gives
    // about (0.61, 0.9, 0.32).
    const float x = c * (1.f - std::fabs(std::fmod(hp, 2.f) - 1.f));
    float r = 0, g = 0, b = 0;
    switch (static_cast<int>(hp)) {
        case 0: r = c, g = x; break;
        case 1: r = x, g = c; break;
        case 2: g = c, b = x; break;
        case 3: g = x, b = c; break;
        case 4: r = x, b = c; break;
        default: r = c, b = x; break;
    }
    const float m = v - c;
    return {r + m, g + m, b + m, 1.f};
}
}  // namespace

// An empty list gives hue 0 instead of a division by zero.
eng::Color tint(int index, int count) { return fromHue(count > 0 ? static_cast<float>(index) / count : 0.f); }

eng::render::SpritePtr tile(int index, int count) {
    eng::render::ShapePainter p(kPixels, kPixels);
    p.fillRoundedBox({2.f, 2.f, kPixels - 4.f, kPixels - 4.f}, 10.f, tint(index, count));
    p.strokeCircle({kPixels / 2.f, kPixels / 2.f}, kPixels * 0.28f, 5.f, eng::Color::white());
    return p.toSprite(kPixelsPerUnit);
}

eng::render::SpritePtr disc(int index, int count) {
    eng::render::ShapePainter p(kPixels, kPixels);
    p.fillCircle({kPixels / 2.f, kPixels / 2.f}, kPixels / 2.f - 2.f, tint(index, count));
    p.strokeCircle({kPixels / 2.f, kPixels / 2.f}, kPixels / 2.f - 4.f, 3.f, eng::Color::white());
    return p.toSprite(kPixelsPerUnit);
}

}  // namespace content::PlaceholderArt
