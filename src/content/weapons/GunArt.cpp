#include "content/weapons/GunArt.h"

#include <initializer_list>
#include <vector>

#include "content/weapons/WeaponArt.h"
#include "content/weapons/WeaponArtCache.h"
#include "engine/render/ShapePainter.h"
#include "engine/render/Texture.h"

namespace content::GunArt {

namespace {
using eng::Color;
using eng::Vec2;
using eng::render::Paint;
using eng::render::Rect;
constexpr float kPpu = WeaponArt::PixelsPerUnit;

Color darker(const Color& c, float f) { return {c.r * f, c.g * f, c.b * f, c.a}; }

// A picture over a box of the gun's own space: places and sizes are given in units, the sprite's
// pivot is the gun's origin.
class GunCanvas {
public:
    GunCanvas(float left, float right, float bottom, float top)
        : left_(left), right_(right), bottom_(bottom), top_(top),
          p_(static_cast<int>((right - left) * kPpu), static_cast<int>((top - bottom) * kPpu)) {}

    Vec2 at(float x, float y) const { return {(x - left_) * kPpu, (y - bottom_) * kPpu}; }
    Rect box(float x, float y, float width, float height) const {
        return {(x - left_) * kPpu, (y - bottom_) * kPpu, width * kPpu, height * kPpu};
    }
    void polygon(std::initializer_list<Vec2> units, const Paint& paint) {
        std::vector<Vec2> points;
        points.reserve(units.size());
        for (Vec2 u : units) points.push_back(at(u.x, u.y));
        p_.fillPolygon(points, paint);
    }
    // A rounded box in its outline colour, its inside `inset` pixels in and shaded across from
    // `light` to `dark`.
    void framed(const Rect& r, float radius, float inset, const Color& outline, const Color& light, const Color& dark) {
        p_.fillRoundedBox(r, radius, outline);
        p_.fillRoundedBox({r.x + inset, r.y + inset, r.width - 2.f * inset, r.height - 2.f * inset}, radius - inset + 1.f,
                          Paint::linear({r.x, 0.f}, {r.x + r.width, 0.f}, light, dark));
    }
    // The short grip of the small guns, swept back to the left of the barrel.
    void shortGrip(const Color& colour) { polygon({{-0.04f, 0.62f}, {-0.36f, 0.16f}, {-0.2f, 0.1f}, {0.08f, 0.5f}}, colour); }
    eng::render::ShapePainter& painter() { return p_; }
    eng::render::SpritePtr sprite() const {
        return p_.toSprite(kPpu, {(0.f - left_) / (right_ - left_), (0.f - bottom_) / (top_ - bottom_)});
    }
    // The picture laid on its side, the barrel along the sprite's x and the grip toward its +y
    // (the drawing's x and y swapped). Shown on an object turned a quarter back, it stands as the
    // gun's other face (its grip to the right of the barrel, hanging below a barrel that points
    // right), and a vertical flip mirrors it across the barrel to the face `sprite` shows.
    eng::render::SpritePtr turnedSprite() const {
        const int w = p_.width(), h = p_.height();
        const std::vector<eng::Color32> upright = p_.pixels();
        std::vector<eng::Color32> turned(upright.size());
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) turned[static_cast<size_t>(x * h + y)] = upright[static_cast<size_t>(y * w + x)];
        return eng::render::Sprite::Create(eng::render::Texture::FromPixels(h, w, std::move(turned)),
                                           {(0.f - bottom_) / (top_ - bottom_), (0.f - left_) / (right_ - left_)}, kPpu);
    }

private:
    float left_, right_, bottom_, top_;
    eng::render::ShapePainter p_;
};

GunCanvas smallGun() { return GunCanvas(Left, Right, Bottom, Top); }
}  // namespace

namespace {
GunCanvas drawGun(const Color& body, const Color& trim) {
    GunCanvas c = smallGun();
    const Color outline = darker(body, 0.3f);
    // The grip, swept back to the left of the barrel.
    c.polygon({{-0.05f, 0.72f}, {-0.4f, 0.12f}, {-0.2f, 0.07f}, {0.08f, 0.55f}}, outline);
    c.polygon({{-0.06f, 0.67f}, {-0.35f, 0.15f}, {-0.22f, 0.12f}, {0.04f, 0.56f}}, darker(body, 0.6f));
    // The body and the barrel.
    c.framed(c.box(-0.14f, 0.4f, 0.38f, 0.55f), 6.f, 2.f, outline, body, darker(body, 0.7f));
    const Rect barrel = c.box(-0.08f, 0.9f, 0.22f, 0.66f);
    c.framed(barrel, 4.f, 2.f, outline, darker(body, 1.15f), darker(body, 0.75f));
    // A stripe along the body and the muzzle ring.
    c.painter().fillRect(c.box(-0.1f, 0.62f, 0.3f, 0.07f), trim);
    c.painter().fillRoundedBox({barrel.x - 2, c.at(0.f, 1.47f).y, barrel.width + 4, 0.09f * kPpu}, 3.f, trim);
    return c;
}
eng::render::SpritePtr paintGun(const Color& body, const Color& trim) { return drawGun(body, trim).sprite(); }
eng::render::SpritePtr paintTurnedGun(const Color& body, const Color& trim) { return drawGun(body, trim).turnedSprite(); }
}  // namespace

eng::render::SpritePtr gun(const Color& body, const Color& trim) { return WeaponArtCache::get(&paintGun, body, trim); }
eng::render::SpritePtr turnedGun(const Color& body, const Color& trim) {
    return WeaponArtCache::get(&paintTurnedGun, body, trim);
}

namespace {
eng::render::SpritePtr paintBlaster(const Color& body, const Color& glowColour) {
    GunCanvas c = smallGun();
    const Color outline = darker(body, 0.3f);
    // A short grip, a fat housing with cooling fins and a flared emitter.
    c.shortGrip(darker(body, 0.5f));
    c.framed(c.box(-0.2f, 0.36f, 0.44f, 0.8f), 12.f, 3.f, outline, body, darker(body, 0.65f));
    for (float y : {0.55f, 0.7f, 0.85f}) c.painter().fillRect(c.box(-0.17f, y, 0.38f, 0.04f), darker(body, 0.45f));
    c.polygon({{-0.14f, 1.14f}, {0.18f, 1.14f}, {0.24f, 1.56f}, {-0.2f, 1.56f}}, outline);
    c.painter().fillCircle(c.at(0.02f, 1.0f), 0.07f * kPpu, glowColour);
    c.painter().fillEllipse(c.at(0.02f, 1.5f), {0.18f * kPpu, 0.05f * kPpu}, glowColour);
    return c.sprite();
}
}  // namespace

eng::render::SpritePtr blaster(const Color& body, const Color& glowColour) { return WeaponArtCache::get(&paintBlaster, body, glowColour); }

namespace {
eng::render::SpritePtr paintFlameThrower(const Color& tank, const Color& nozzle) {
    GunCanvas c = smallGun();
    const Color outline = darker(tank, 0.3f);
    // A fuel tank on the grip side, a long pipe and a wide nozzle with a pilot flame.
    c.shortGrip(darker(nozzle, 0.5f));
    c.framed(c.box(-0.4f, 0.5f, 0.24f, 0.6f), 10.f, 3.f, outline, tank, darker(tank, 0.6f));
    c.framed(c.box(-0.08f, 0.35f, 0.2f, 1.0f), 4.f, 2.f, outline, nozzle, nozzle);
    c.polygon({{-0.12f, 1.3f}, {0.16f, 1.3f}, {0.22f, 1.56f}, {-0.18f, 1.56f}}, outline);
    c.painter().fillCircle(c.at(0.02f, 1.58f) - Vec2{0.f, 3.f}, 0.05f * kPpu, Color(1.f, 0.6f, 0.15f, 0.9f));
    return c.sprite();
}
}  // namespace

eng::render::SpritePtr flameThrower(const Color& tank, const Color& nozzle) { return WeaponArtCache::get(&paintFlameThrower, tank, nozzle); }

namespace {
GunCanvas drawRiffle(const Color& body, const Color& glowColour) {
    GunCanvas c(RiffleLeft, RiffleRight, RiffleBottom, RiffleTop);
    const Color outline = darker(body, 0.3f);
    // The stock below the grip (the hinge at y 2), the pistol grip to the left.
    c.polygon({{-0.16f, 0.55f}, {0.2f, 0.55f}, {0.16f, 1.95f}, {-0.1f, 1.95f}}, outline);
    c.polygon({{-0.12f, 0.6f}, {0.16f, 0.6f}, {0.12f, 1.9f}, {-0.07f, 1.9f}}, darker(body, 0.55f));
    c.polygon({{-0.06f, 2.25f}, {-0.4f, 1.8f}, {-0.26f, 1.72f}, {0.06f, 2.05f}}, darker(body, 0.45f));
    // The receiver with the cell window, the long barrel with its cooling rings and the emitter.
    c.framed(c.box(-0.15f, 1.9f, 0.36f, 0.9f), 8.f, 3.f, outline, body, darker(body, 0.65f));
    c.painter().fillRoundedBox(c.box(-0.07f, 2.1f, 0.2f, 0.5f), 5.f, darker(glowColour, 0.6f));
    c.painter().fillRoundedBox(c.box(-0.04f, 2.15f, 0.14f, 0.4f), 4.f, glowColour);
    const Rect barrel = c.box(-0.06f, 2.75f, 0.16f, 1.25f);
    c.framed(barrel, 3.f, 2.f, outline, darker(body, 1.2f), darker(body, 0.75f));
    for (float y : {2.95f, 3.25f, 3.55f}) c.painter().fillRect(c.box(-0.09f, y, 0.22f, 0.06f), darker(body, 0.4f));
    c.polygon({{-0.1f, 3.95f}, {0.14f, 3.95f}, {0.1f, 4.15f}, {-0.06f, 4.15f}}, outline);
    c.painter().fillEllipse(c.at(0.02f, 4.1f), {0.06f * kPpu, 0.04f * kPpu}, glowColour);
    return c;
}
eng::render::SpritePtr paintRiffle(const Color& body, const Color& glowColour) { return drawRiffle(body, glowColour).sprite(); }
eng::render::SpritePtr paintTurnedRiffle(const Color& body, const Color& glowColour) {
    return drawRiffle(body, glowColour).turnedSprite();
}
}  // namespace

eng::render::SpritePtr riffle(const Color& body, const Color& glowColour) { return WeaponArtCache::get(&paintRiffle, body, glowColour); }
eng::render::SpritePtr turnedRiffle(const Color& body, const Color& glowColour) {
    return WeaponArtCache::get(&paintTurnedRiffle, body, glowColour);
}

namespace {
eng::render::SpritePtr paintBar(float width, float height) {
    const int w = static_cast<int>(width * kPpu) > 2 ? static_cast<int>(width * kPpu) : 2;
    const int h = static_cast<int>(height * kPpu) > 2 ? static_cast<int>(height * kPpu) : 2;
    eng::render::ShapePainter p(w, h);
    p.fillRect({0, 0, static_cast<float>(w), static_cast<float>(h)}, Color::white());
    return p.toSprite(kPpu);
}
}  // namespace

eng::render::SpritePtr bar(float width, float height) { return WeaponArtCache::get(&paintBar, width, height); }

namespace {
eng::render::SpritePtr paintGlow() {
    constexpr int n = 32;
    eng::render::ShapePainter p(n, n);
    const Vec2 c{n / 2.f, n / 2.f};
    p.fillCircle(c, n / 2.f, Paint::radial(c, n / 2.f, Color(1.f, 1.f, 1.f, 0.9f), Color(1.f, 1.f, 1.f, 0.f)));
    return p.toSprite(static_cast<float>(n));
}
}  // namespace

eng::render::SpritePtr glow() { return WeaponArtCache::get(&paintGlow); }

namespace {
eng::render::SpritePtr paintRay() {
    constexpr int w = 4, h = 100;
    eng::render::ShapePainter p(w, h);
    p.fillRect({0, 0, static_cast<float>(w), static_cast<float>(h)},
               Paint::linear({0, 0}, {0, static_cast<float>(h)}, Color(1.f, 1.f, 1.f, 0.5f), Color(1.f, 1.f, 1.f, 0.f)));
    return p.toSprite(static_cast<float>(h), {0.5f, 0.f});
}
}  // namespace

eng::render::SpritePtr ray() { return WeaponArtCache::get(&paintRay); }

}  // namespace content::GunArt
