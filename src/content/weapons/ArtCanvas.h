#pragma once
// A canvas over a box of a weapon's own space, for the weapons' pictures drawn in code, and the
// colour helpers they share.
#include "content/weapons/WeaponArt.h"
#include "engine/math/Color.h"
#include "engine/math/Vec2.h"
#include "engine/render/ShapePainter.h"
#include "engine/render/Sprite.h"

namespace content {

inline eng::Color darker(const eng::Color& c, float f) { return {c.r * f, c.g * f, c.b * f, c.a}; }
inline eng::Color lighter(const eng::Color& c, float f) {
    return {c.r + (1.f - c.r) * f, c.g + (1.f - c.g) * f, c.b + (1.f - c.b) * f, c.a};
}

// The box [left, right] x [bottom, top] of the weapon's space, at the weapons' pixel density.
struct ArtCanvas {
    static constexpr float Ppu = WeaponArt::PixelsPerUnit;
    float left, right, bottom, top;
    eng::render::ShapePainter p;
    ArtCanvas(float l, float r, float b, float t)
        : left(l), right(r), bottom(b), top(t), p(static_cast<int>((r - l) * Ppu), static_cast<int>((t - b) * Ppu)) {}
    eng::Vec2 at(float x, float y) const { return {(x - left) * Ppu, (y - bottom) * Ppu}; }
    eng::Vec2 at(eng::Vec2 v) const { return at(v.x, v.y); }
    float len(float units) const { return units * Ppu; }
    eng::render::Rect box(float x0, float y0, float x1, float y1) const {
        const eng::Vec2 a = at(x0, y0);
        return {a.x, a.y, len(x1 - x0), len(y1 - y0)};
    }
    // The sprite, its pivot at the weapon's origin.
    eng::render::SpritePtr sprite() const {
        return p.toSprite(Ppu, {(0.f - left) / (right - left), (0.f - bottom) / (top - bottom)});
    }
};

}  // namespace content
