/*
 * Paints the sprites of the bombs, grenades, mines, orb and knife, and of effects such as the
 * glow, shrapnel and black hole. Each public function passes its painter and colours to
 * WeaponArtCache::get. Most painters draw on an ArtCanvas in the weapon's units; the glow and the
 * black hole are painted straight in pixels on a square ShapePainter. Shapes are laid from back to
 * front, so moving a call changes what is hidden.
 */
#include "content/weapons/ThrownArt.h"

#include <cmath>
#include <vector>

#include "content/weapons/ArtCanvas.h"
#include "content/weapons/WeaponArtCache.h"
#include "engine/math/Mathf.h"
#include "engine/render/ShapePainter.h"

namespace content::ThrownArt {

namespace {

using eng::Color;
using eng::Vec2;
using eng::render::Paint;
using eng::render::Rect;

using Canvas = ArtCanvas;

// A shaded ball: rim, body lit from the upper left, and a shine.
void ball(Canvas& c, Vec2 centre, float radius, const Color& body) {
    const Vec2 o = c.at(centre);
    // The full disc in a dark shade; the body painted over it is 3 smaller in radius, and the ring
    // left showing is the rim.
    c.p.fillCircle(o, c.len(radius), darker(body, 0.35f));
    const Vec2 light = c.at(centre.x - radius * 0.35f, centre.y + radius * 0.35f);
    // The light sits 0.35 radii left and up, about 0.5 radii from the centre, so the far edge of
    // the ball is nearly 1.5 radii from it. A gradient of that length reaches its darkest shade
    // just there.
    c.p.fillCircle(o, c.len(radius) - 3.f, Paint::radial(light, c.len(radius * 1.5f), lighter(body, 0.35f), darker(body, 0.6f)));
    c.p.fillEllipse(c.at(centre.x - radius * 0.4f, centre.y + radius * 0.45f), {c.len(radius * 0.22f), c.len(radius * 0.12f)},
                    Color(1.f, 1.f, 1.f, 0.55f));
}

}  // namespace

namespace {
eng::render::SpritePtr paintBomb(const Color& body) {
    // The range is taller above than below to make room for the fuse, whose glowing end reaches y
    // 0.65.
    Canvas c(-0.46f, 0.46f, -0.46f, 0.66f);
    // The fuse: a cap and a bent cord to its glowing end.
    c.p.line(c.at(0.f, 0.34f), c.at(0.05f, 0.5f), c.len(0.06f), Color(0.55f, 0.45f, 0.3f));
    c.p.line(c.at(0.05f, 0.5f), c.at(0.13f, 0.58f), c.len(0.05f), Color(0.55f, 0.45f, 0.3f));
    c.p.fillCircle(c.at(0.14f, 0.6f), c.len(0.05f), Color(1.f, 0.75f, 0.2f));
    // The cap hides the cord's lower end, and the ball, painted next and reaching y 0.4, hides
    // most of the cap.
    c.p.fillRoundedBox(c.box(-0.12f, 0.28f, 0.12f, 0.42f), 4.f, darker(body, 0.5f));
    ball(c, {0.f, 0.f}, 0.4f, body);
    return c.sprite();
}
}  // namespace

eng::render::SpritePtr bomb(const Color& body) { return WeaponArtCache::get(&paintBomb, body); }

namespace {
eng::render::SpritePtr paintBombIcon() {
    Canvas c(-0.2f, 0.2f, -0.2f, 0.2f);
    // A four-pointed star: reads as a spark on the fire bomb and a flake on the ice bomb.
    const Color white(1.f, 1.f, 1.f, 0.95f);
    std::vector<Vec2> star;
    // Eight corners 45 degrees apart, alternating between an outer radius of 0.18 and an inner one
    // of 0.06. Corner 0 is at (0.18, 0), corner 1 at about (0.042, 0.042), so the four long points
    // lie on the axes.
    for (int i = 0; i < 8; ++i) {
        const float a = static_cast<float>(i) * eng::Mathf::PI / 4.f;
        const float r = i % 2 == 0 ? 0.18f : 0.06f;
        star.push_back(c.at(r * std::cos(a), r * std::sin(a)));
    }
    c.p.fillPolygon(star, white);
    return c.sprite();
}
}  // namespace

eng::render::SpritePtr bombIcon() { return WeaponArtCache::get(&paintBombIcon); }

namespace {
eng::render::SpritePtr paintGrenade(const Color& body) {
    Canvas c(-0.4f, 0.4f, -0.45f, 0.62f);
    const Color metal(0.62f, 0.62f, 0.6f);
    // The lever along the right side, the ring over the top.
    c.p.strokeCircle(c.at(-0.12f, 0.5f), c.len(0.08f), c.len(0.03f), metal);
    c.p.fillRoundedBox(c.box(-0.1f, 0.28f, 0.1f, 0.44f), 4.f, darker(metal, 0.8f));
    c.p.fillPolygon({c.at(0.06f, 0.44f), c.at(0.16f, 0.42f), c.at(0.3f, 0.05f), c.at(0.22f, 0.02f)}, metal);
    // The body goes over the neck and the lever's lower end, so both seem to come from behind it.
    // The lit ellipse that follows is 0.03 smaller each way and leaves a dark outline.
    c.p.fillEllipse(c.at(0.f, -0.05f), {c.len(0.3f), c.len(0.36f)}, darker(body, 0.35f));
    c.p.fillEllipse(c.at(0.f, -0.05f), {c.len(0.27f), c.len(0.33f)},
                    Paint::radial(c.at(-0.1f, 0.08f), c.len(0.45f), lighter(body, 0.3f), darker(body, 0.6f)));
    // The ribs.
    for (float y : {-0.25f, -0.05f, 0.15f}) c.p.line(c.at(-0.24f, y), c.at(0.24f, y), 3.f, darker(body, 0.45f));
    c.p.line(c.at(0.f, -0.36f), c.at(0.f, 0.26f), 3.f, darker(body, 0.45f));
    return c.sprite();
}
}  // namespace

eng::render::SpritePtr grenade(const Color& body) { return WeaponArtCache::get(&paintGrenade, body); }

namespace {
eng::render::SpritePtr paintMine(const Color& body, const Color& rim) {
    Canvas c(-0.5f, 0.5f, -0.3f, 0.42f);
    // Spikes round the dome, a flat base plate below it.
    for (int i = 0; i < 5; ++i) {
        // The angles are 0.12, 0.31, 0.5, 0.69 and 0.88 of a half turn: symmetric about straight
        // up, with the outer spikes about 22 degrees above the horizontal.
        const float a = eng::Mathf::PI * (0.12f + 0.19f * static_cast<float>(i));
        const Vec2 d{std::cos(a), std::sin(a)};
        // Each spike starts 0.2 from the origin, inside the dome painted next, so only its outer
        // part shows.
        c.p.line(c.at(d * 0.2f), c.at(d * 0.38f), c.len(0.06f), darker(rim, 0.7f));
    }
    c.p.fillEllipse(c.at(0.f, -0.08f), {c.len(0.32f), c.len(0.3f)}, darker(body, 0.35f));
    c.p.fillEllipse(c.at(0.f, -0.08f), {c.len(0.29f), c.len(0.27f)},
                    Paint::radial(c.at(-0.1f, 0.05f), c.len(0.4f), lighter(body, 0.3f), darker(body, 0.65f)));
    // The plate passes in front of the dome, its top edge level with the dome's centre at y -0.08.
    c.p.fillRoundedBox(c.box(-0.46f, -0.26f, 0.46f, -0.08f), 6.f, darker(rim, 0.5f));
    c.p.fillRoundedBox(c.box(-0.43f, -0.23f, 0.43f, -0.11f), 5.f, rim);
    return c.sprite();
}
}  // namespace

eng::render::SpritePtr mine(const Color& body, const Color& rim) { return WeaponArtCache::get(&paintMine, body, rim); }

namespace {
eng::render::SpritePtr paintBlowerMine(const Color& body, const Color& fan) {
    Canvas c(-0.5f, 0.5f, -0.32f, 0.42f);
    c.p.fillRoundedBox(c.box(-0.42f, -0.3f, 0.42f, 0.12f), 8.f, darker(body, 0.4f));
    c.p.fillRoundedBox(c.box(-0.39f, -0.27f, 0.39f, 0.09f), 7.f,
                       Paint::linear(c.at(-0.4f, 0.f), c.at(0.4f, 0.f), lighter(body, 0.2f), darker(body, 0.7f)));
    // The grille: a wide mouth with blades, open upward.
    c.p.fillPolygon({c.at(-0.3f, 0.1f), c.at(0.3f, 0.1f), c.at(0.46f, 0.38f), c.at(-0.46f, 0.38f)}, darker(fan, 0.45f));
    // Blades fan out because the top x is scaled more than the bottom one: the outermost runs from
    // 0.255 to 0.39, inside the mouth's slanted side.
    for (float x : {-0.3f, -0.15f, 0.f, 0.15f, 0.3f}) c.p.line(c.at(x * 0.85f, 0.12f), c.at(x * 1.3f, 0.36f), 3.f, fan);
    c.p.fillCircle(c.at(0.f, -0.09f), c.len(0.08f), fan);
    return c.sprite();
}
}  // namespace

eng::render::SpritePtr blowerMine(const Color& body, const Color& fan) { return WeaponArtCache::get(&paintBlowerMine, body, fan); }

namespace {
eng::render::SpritePtr paintOrb(const Color& glowColour) {
    Canvas c(-0.5f, 0.5f, -0.5f, 0.5f);
    const Vec2 o = c.at(0.f, 0.f);
    // Fades to the same colour with alpha 0, so the hue holds while the glow thins out.
    c.p.fillCircle(o, c.len(0.48f), Paint::radial(o, c.len(0.48f), glowColour, Color(glowColour.r, glowColour.g, glowColour.b, 0.f)));
    // Covers the glow's middle, leaving it visible only as a halo between 0.33 and 0.48.
    c.p.fillCircle(o, c.len(0.33f), Color(0.06f, 0.02f, 0.1f));
    // Centred on radius 0.3 and 0.04 wide, so it covers 0.28 to 0.32 and stays just inside the
    // dark disc's edge.
    c.p.strokeCircle(o, c.len(0.3f), c.len(0.04f), lighter(glowColour, 0.3f));
    c.p.fillCircle(c.at(-0.12f, 0.12f), c.len(0.06f), Color(1.f, 1.f, 1.f, 0.45f));
    return c.sprite();
}
}  // namespace

eng::render::SpritePtr orb(const Color& glowColour) { return WeaponArtCache::get(&paintOrb, glowColour); }

namespace {
eng::render::SpritePtr paintKnife(const Color& blade, const Color& handle) {
    Canvas c(-0.2f, 0.2f, -0.98f, 0.8f);
    // The nozzle at the top, the handle, the guard, the blade to its point.
    c.p.fillPolygon({c.at(-0.07f, 0.62f), c.at(0.07f, 0.62f), c.at(0.1f, 0.78f), c.at(-0.1f, 0.78f)},
                    Color(0.35f, 0.35f, 0.38f));
    // Overlaps the nozzle's narrow end by 0.02, so no gap opens between them.
    c.p.fillRoundedBox(c.box(-0.07f, 0.12f, 0.07f, 0.64f), 5.f, darker(handle, 0.5f));
    c.p.fillRoundedBox(c.box(-0.05f, 0.14f, 0.05f, 0.62f), 4.f, handle);
    for (float y : {0.25f, 0.38f, 0.51f}) c.p.line(c.at(-0.05f, y), c.at(0.05f, y), 2.f, darker(handle, 0.6f));
    c.p.fillRoundedBox(c.box(-0.17f, 0.06f, 0.17f, 0.13f), 3.f, Color(0.45f, 0.45f, 0.48f));
    c.p.fillPolygon({c.at(-0.1f, 0.07f), c.at(0.1f, 0.07f), c.at(0.07f, -0.6f), c.at(0.f, -0.95f), c.at(-0.06f, -0.6f)},
                    darker(blade, 0.55f));
    // The lit blade is a little narrower than the dark one beneath, and its point stops at -0.9
    // against -0.95, so the dark edge runs right round the tip.
    c.p.fillPolygon({c.at(-0.08f, 0.06f), c.at(0.08f, 0.06f), c.at(0.055f, -0.6f), c.at(0.f, -0.9f), c.at(-0.045f, -0.6f)},
                    Paint::linear(c.at(-0.08f, 0.f), c.at(0.08f, 0.f), lighter(blade, 0.4f), darker(blade, 0.8f)));
    c.p.line(c.at(0.f, 0.f), c.at(0.f, -0.75f), 1.5f, Color(1.f, 1.f, 1.f, 0.5f));
    return c.sprite();
}
}  // namespace

eng::render::SpritePtr knife(const Color& blade, const Color& handle) { return WeaponArtCache::get(&paintKnife, blade, handle); }

namespace {
eng::render::SpritePtr paintGlow() {
    constexpr int n = 48;
    eng::render::ShapePainter p(n, n);
    const Vec2 o{n / 2.f, n / 2.f};
    // The disc's radius is 23 and the gradient reaches zero at 24, so the edge is almost clear and
    // leaves no visible ring.
    p.fillCircle(o, n / 2.f - 1.f, Paint::radial(o, n / 2.f, Color(1.f, 1.f, 1.f, 1.f), Color(1.f, 1.f, 1.f, 0.f)));
    // The side in pixels is also what toSprite gets, so resolution and sprite scale change
    // together when `n` does.
    return p.toSprite(static_cast<float>(n));
}
}  // namespace

eng::render::SpritePtr glow() { return WeaponArtCache::get(&paintGlow); }

namespace {
eng::render::SpritePtr paintShrapnel() {
    Canvas c(-0.1f, 0.1f, -0.1f, 0.1f);
    // Four uneven corners, so that the piece looks like a torn splinter once it spins.
    c.p.fillPolygon({c.at(-0.09f, -0.03f), c.at(0.02f, -0.08f), c.at(0.09f, 0.02f), c.at(-0.01f, 0.08f)},
                    Color(1.f, 0.8f, 0.4f));
    c.p.fillCircle(c.at(0.f, 0.f), c.len(0.035f), Color(1.f, 1.f, 0.85f));
    return c.sprite();
}
}  // namespace

eng::render::SpritePtr shrapnel() { return WeaponArtCache::get(&paintShrapnel); }

namespace {
eng::render::SpritePtr paintBlackHole() {
    constexpr int n = 128;
    eng::render::ShapePainter p(n, n);
    const Vec2 o{n / 2.f, n / 2.f};
    p.fillCircle(o, n / 2.f - 1.f, Paint::radial(o, n / 2.f, Color(0.55f, 0.2f, 0.85f, 0.9f), Color(0.3f, 0.05f, 0.5f, 0.f)));
    // Swirl arms and the dark core.
    for (int i = 0; i < 3; ++i) {
        // Three arms, a third of a turn apart.
        const float a0 = static_cast<float>(i) * 2.f * eng::Mathf::PI / 3.f;
        std::vector<Vec2> arm;
        for (int k = 0; k <= 8; ++k) {
            const float t = static_cast<float>(k) / 8.f;
            const float a = a0 + t * 2.2f;
            // Along an arm the radius grows from 0.18 to 0.46 of the side, 23 to 59 pixels at 128,
            // while the angle advances 2.2 radians, about 126 degrees. Nine points make the curve,
            // and it ends inside the outer glow's radius of 63.
            const float r = n * (0.18f + 0.28f * t);
            arm.push_back({o.x + r * std::cos(a), o.y + r * std::sin(a)});
        }
        p.strokePolygon(arm, 4.f, Color(0.85f, 0.6f, 1.f, 0.7f), false);
    }
    // Painted after the arms: at 0.2 of the side, 25.6 pixels, it covers their starts at 23, so
    // they seem to come out from under the core.
    p.fillCircle(o, n * 0.2f, Color(0.02f, 0.f, 0.04f, 1.f));
    p.strokeCircle(o, n * 0.2f, 3.f, Color(0.95f, 0.8f, 1.f, 0.9f));
    return p.toSprite(static_cast<float>(n));
}
}  // namespace

eng::render::SpritePtr blackHole() { return WeaponArtCache::get(&paintBlackHole); }

}  // namespace content::ThrownArt
