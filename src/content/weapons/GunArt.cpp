#include "content/weapons/GunArt.h"

#include "content/weapons/WeaponArt.h"
#include "engine/render/ShapePainter.h"

namespace content::GunArt {

namespace {
using eng::Color;
using eng::render::Paint;
using eng::render::Rect;
constexpr float kPpu = WeaponArt::PixelsPerUnit;

Color darker(const Color& c, float f) { return {c.r * f, c.g * f, c.b * f, c.a}; }
}  // namespace

eng::render::SpritePtr gun(const Color& body, const Color& trim) {
    const int w = static_cast<int>((Right - Left) * kPpu);
    const int h = static_cast<int>((Top - Bottom) * kPpu);
    eng::render::ShapePainter p(w, h);
    auto px = [](float x) { return (x - Left) * kPpu; };
    auto py = [](float y) { return (y - Bottom) * kPpu; };
    const Color outline = darker(body, 0.3f);
    // The grip, swept back to the left of the barrel.
    p.fillPolygon({{px(-0.05f), py(0.72f)}, {px(-0.4f), py(0.12f)}, {px(-0.2f), py(0.07f)}, {px(0.08f), py(0.55f)}},
                  outline);
    p.fillPolygon({{px(-0.06f), py(0.67f)}, {px(-0.35f), py(0.15f)}, {px(-0.22f), py(0.12f)}, {px(0.04f), py(0.56f)}},
                  darker(body, 0.6f));
    // The body and the barrel.
    const Rect frame{px(-0.14f), py(0.4f), 0.38f * kPpu, 0.55f * kPpu};
    p.fillRoundedBox(frame, 6.f, outline);
    p.fillRoundedBox({frame.x + 2, frame.y + 2, frame.width - 4, frame.height - 4}, 5.f,
                     Paint::linear({frame.x, 0}, {frame.x + frame.width, 0}, body, darker(body, 0.7f)));
    const Rect barrel{px(-0.08f), py(0.9f), 0.22f * kPpu, 0.66f * kPpu};
    p.fillRoundedBox(barrel, 4.f, outline);
    p.fillRoundedBox({barrel.x + 2, barrel.y + 2, barrel.width - 4, barrel.height - 4}, 3.f,
                     Paint::linear({barrel.x, 0}, {barrel.x + barrel.width, 0}, darker(body, 1.15f), darker(body, 0.75f)));
    // A stripe along the body and the muzzle ring.
    p.fillRect({px(-0.1f), py(0.62f), 0.3f * kPpu, 0.07f * kPpu}, trim);
    p.fillRoundedBox({barrel.x - 2, py(1.47f), barrel.width + 4, 0.09f * kPpu}, 3.f, trim);
    const float pivotX = (0.f - Left) / (Right - Left);
    const float pivotY = (0.f - Bottom) / (Top - Bottom);
    return p.toSprite(kPpu, {pivotX, pivotY});
}

eng::render::SpritePtr blaster(const Color& body, const Color& glowColour) {
    const int w = static_cast<int>((Right - Left) * kPpu);
    const int h = static_cast<int>((Top - Bottom) * kPpu);
    eng::render::ShapePainter p(w, h);
    auto px = [](float x) { return (x - Left) * kPpu; };
    auto py = [](float y) { return (y - Bottom) * kPpu; };
    const Color outline = darker(body, 0.3f);
    // A short grip, a fat housing with cooling fins and a flared emitter.
    p.fillPolygon({{px(-0.04f), py(0.62f)}, {px(-0.36f), py(0.16f)}, {px(-0.2f), py(0.1f)}, {px(0.08f), py(0.5f)}},
                  darker(body, 0.5f));
    const Rect housing{px(-0.2f), py(0.36f), 0.44f * kPpu, 0.8f * kPpu};
    p.fillRoundedBox(housing, 12.f, outline);
    p.fillRoundedBox({housing.x + 3, housing.y + 3, housing.width - 6, housing.height - 6}, 10.f,
                     Paint::linear({housing.x, 0}, {housing.x + housing.width, 0}, body, darker(body, 0.65f)));
    for (float y : {0.55f, 0.7f, 0.85f})
        p.fillRect({px(-0.17f), py(y), 0.38f * kPpu, 0.04f * kPpu}, darker(body, 0.45f));
    p.fillPolygon({{px(-0.14f), py(1.14f)}, {px(0.18f), py(1.14f)}, {px(0.24f), py(1.56f)}, {px(-0.2f), py(1.56f)}},
                  outline);
    p.fillCircle({px(0.02f), py(1.0f)}, 0.07f * kPpu, glowColour);
    p.fillEllipse({px(0.02f), py(1.5f)}, {0.18f * kPpu, 0.05f * kPpu}, glowColour);
    return p.toSprite(kPpu, {(0.f - Left) / (Right - Left), (0.f - Bottom) / (Top - Bottom)});
}

eng::render::SpritePtr flameThrower(const Color& tank, const Color& nozzle) {
    const int w = static_cast<int>((Right - Left) * kPpu);
    const int h = static_cast<int>((Top - Bottom) * kPpu);
    eng::render::ShapePainter p(w, h);
    auto px = [](float x) { return (x - Left) * kPpu; };
    auto py = [](float y) { return (y - Bottom) * kPpu; };
    const Color outline = darker(tank, 0.3f);
    // A fuel tank on the grip side, a long pipe and a wide nozzle with a pilot flame.
    p.fillPolygon({{px(-0.04f), py(0.62f)}, {px(-0.36f), py(0.16f)}, {px(-0.2f), py(0.1f)}, {px(0.08f), py(0.5f)}},
                  darker(nozzle, 0.5f));
    const Rect fuel{px(-0.4f), py(0.5f), 0.24f * kPpu, 0.6f * kPpu};
    p.fillRoundedBox(fuel, 10.f, outline);
    p.fillRoundedBox({fuel.x + 3, fuel.y + 3, fuel.width - 6, fuel.height - 6}, 8.f,
                     Paint::linear({fuel.x, 0}, {fuel.x + fuel.width, 0}, tank, darker(tank, 0.6f)));
    const Rect pipe{px(-0.08f), py(0.35f), 0.2f * kPpu, 1.0f * kPpu};
    p.fillRoundedBox(pipe, 4.f, outline);
    p.fillRoundedBox({pipe.x + 2, pipe.y + 2, pipe.width - 4, pipe.height - 4}, 3.f, nozzle);
    p.fillPolygon({{px(-0.12f), py(1.3f)}, {px(0.16f), py(1.3f)}, {px(0.22f), py(1.56f)}, {px(-0.18f), py(1.56f)}},
                  outline);
    p.fillCircle({px(0.02f), py(1.58f) - 3.f}, 0.05f * kPpu, Color(1.f, 0.6f, 0.15f, 0.9f));
    return p.toSprite(kPpu, {(0.f - Left) / (Right - Left), (0.f - Bottom) / (Top - Bottom)});
}

eng::render::SpritePtr bar(float width, float height) {
    const int w = static_cast<int>(width * kPpu) > 2 ? static_cast<int>(width * kPpu) : 2;
    const int h = static_cast<int>(height * kPpu) > 2 ? static_cast<int>(height * kPpu) : 2;
    eng::render::ShapePainter p(w, h);
    p.fillRect({0, 0, static_cast<float>(w), static_cast<float>(h)}, Color::white());
    return p.toSprite(kPpu);
}

eng::render::SpritePtr glow() {
    constexpr int n = 32;
    eng::render::ShapePainter p(n, n);
    const eng::Vec2 c{n / 2.f, n / 2.f};
    p.fillCircle(c, n / 2.f, Paint::radial(c, n / 2.f, Color(1.f, 1.f, 1.f, 0.9f), Color(1.f, 1.f, 1.f, 0.f)));
    return p.toSprite(static_cast<float>(n));
}

eng::render::SpritePtr ray() {
    constexpr int w = 4, h = 100;
    eng::render::ShapePainter p(w, h);
    p.fillRect({0, 0, static_cast<float>(w), static_cast<float>(h)},
               Paint::linear({0, 0}, {0, static_cast<float>(h)}, Color(1.f, 1.f, 1.f, 0.5f), Color(1.f, 1.f, 1.f, 0.f)));
    return p.toSprite(static_cast<float>(h), {0.5f, 0.f});
}

}  // namespace content::GunArt
