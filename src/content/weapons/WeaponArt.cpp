/*
 * Paints the club and the pick-up bubble and hands them out through WeaponArtCache. The public
 * functions pass a painter and its values to the cache, which runs the painter when it holds no
 * picture for those values. The painters draw in pixels, back to front, and the sprite's scale and
 * pivot bring the result back to weapon space.
 */
#include "content/weapons/WeaponArt.h"

#include "content/weapons/ClubWeapon.h"
#include "content/weapons/WeaponArtCache.h"
#include "engine/render/ShapePainter.h"

namespace content::WeaponArt {

namespace {
using eng::Color;
using eng::Vec2;
using eng::render::Rect;

// The club's canvas in weapon space.
constexpr float kLeft = -0.22f, kRight = 0.22f, kBottom = -1.f, kTop = 0.6f;

Color darker(const Color& c, float f) { return {c.r * f, c.g * f, c.b * f, c.a}; }
}  // namespace

namespace {
// The colours come as three separate values because the cache's key accepts a colour but not a
// ClubColors struct.
eng::render::SpritePtr paintClub(const Color& handleColour, const Color& headColour, const Color& bandColour) {
    const ClubColors colors{handleColour, headColour, bandColour};
    using namespace content::ClubWeapon;
    // 0.44 by 1.6 units at 100 pixels per unit gives a canvas of 44 by 160 pixels.
    const int w = static_cast<int>((kRight - kLeft) * PixelsPerUnit);
    const int h = static_cast<int>((kTop - kBottom) * PixelsPerUnit);
    eng::render::ShapePainter p(w, h);
    // From weapon space to canvas pixels: the weapon's origin lands at (22, 100).
    auto px = [](float x) { return (x - kLeft) * PixelsPerUnit; };
    auto py = [](float y) { return (y - kBottom) * PixelsPerUnit; };
    const Color outline = darker(colors.head, 0.35f);
    // Handle, then the head over its lower end, then the grip band.
    const Rect handle{px(-HandleWidth / 2), py(HandleBottom), HandleWidth * PixelsPerUnit, (HandleTop - HandleBottom) * PixelsPerUnit};
    // The outline is a full box painted first; the fill is inset by two pixels on each side and
    // leaves it showing as a border.
    p.fillRoundedBox(handle, 5.f, outline);
    p.fillRoundedBox({handle.x + 2, handle.y + 2, handle.width - 4, handle.height - 4}, 4.f,
                     eng::render::Paint::linear({handle.x, 0}, {handle.x + handle.width, 0}, colors.handle,
                                                darker(colors.handle, 0.7f)));
    const Rect head{px(-HeadWidth / 2), py(HeadBottom), HeadWidth * PixelsPerUnit, (HeadTop - HeadBottom) * PixelsPerUnit};
    p.fillRoundedBox(head, 12.f, outline);
    p.fillRoundedBox({head.x + 3, head.y + 3, head.width - 6, head.height - 6}, 10.f,
                     eng::render::Paint::linear({head.x, 0}, {head.x + head.width, 0}, colors.head,
                                                darker(colors.head, 0.65f)));
    // Studs on the head.
    for (float y : {-0.5f, -0.75f}) p.fillCircle({px(0.f), py(y)}, 5.f, darker(colors.head, 0.45f));
    p.fillRoundedBox({handle.x, py(0.28f), handle.width, 0.1f * PixelsPerUnit}, 3.f, colors.band);
    // The weapon's origin as a fraction of the canvas: 1 / 1.6 = 0.625 up and 0.22 / 0.44 = 0.5
    // across. Changing the canvas bounds moves the pivot with them, so the club stays in place.
    const float pivotY = (0.f - kBottom) / (kTop - kBottom);
    const float pivotX = (0.f - kLeft) / (kRight - kLeft);
    return p.toSprite(PixelsPerUnit, {pivotX, pivotY});
}
}  // namespace

eng::render::SpritePtr club(const ClubColors& colors) {
    return WeaponArtCache::get(&paintClub, colors.handle, colors.head, colors.band);
}

namespace {
eng::render::SpritePtr paintBubble() {
    constexpr int n = 100;
    eng::render::ShapePainter p(n, n);
    const Vec2 c{n / 2.f, n / 2.f};
    // A radius of 48 on a canvas of 100 leaves a two-pixel margin, so the disc is not cut off at
    // the edge.
    p.fillCircle(c, n / 2.f - 2.f,
                 eng::render::Paint::radial(c, n / 2.f, Color(0.75f, 0.9f, 1.f, 0.12f), Color(0.55f, 0.8f, 1.f, 0.45f)));
    p.strokeCircle(c, n / 2.f - 3.f, 3.f, Color(0.9f, 0.97f, 1.f, 0.85f));
    p.fillEllipse({n * 0.34f, n * 0.7f}, {n * 0.1f, n * 0.06f}, Color(1.f, 1.f, 1.f, 0.7f));
    // 100 pixels at 100 pixels per unit make the picture one unit across.
    return p.toSprite(static_cast<float>(n));
}
}  // namespace

eng::render::SpritePtr bubble() { return WeaponArtCache::get(&paintBubble); }

}  // namespace content::WeaponArt
