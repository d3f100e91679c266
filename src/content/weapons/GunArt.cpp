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
