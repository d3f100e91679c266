/*
 * Paints the rocket and remote weapons' pictures in code and serves them through WeaponArtCache.
 * Each painter opens an ArtCanvas whose bounds are in weapon units, then layers shapes from back
 * to front: a dark silhouette, a slightly smaller shaded fill that leaves the dark edge showing,
 * and the details last. Positions and scaled lengths pass through at(), box() and len(), while
 * corner radii and line widths are given to the painter unconverted. The public functions only
 * pair a painter with its colours.
 */
#include "content/weapons/RocketArt.h"

#include "content/weapons/ArtCanvas.h"
#include "content/weapons/WeaponArtCache.h"

namespace content::RocketArt {

namespace {
using eng::Color;
using eng::Vec2;
using eng::render::Paint;
const Color kMetal(0.6f, 0.62f, 0.66f);
const Color kDark(0.18f, 0.18f, 0.2f);
}  // namespace

namespace {
// The canvas leaves a margin of 0.02 beyond the fins at 0.3 and the warhead's tip at -0.82; a
// shape moved further out needs wider bounds or it is cut off.
eng::render::SpritePtr paintMissile(const Color& body, const Color& stripe) {
    ArtCanvas c(-0.32f, 0.32f, -0.84f, 0.64f);
    // Fins either side of the tail, the nozzle on top.
    c.p.fillPolygon({c.at(-0.12f, 0.2f), c.at(-0.3f, 0.55f), c.at(-0.12f, 0.5f)}, darker(stripe, 0.8f));
    // The same fin with the sign of x turned, so an edit to one side has to be repeated on the
    // other.
    c.p.fillPolygon({c.at(0.12f, 0.2f), c.at(0.3f, 0.55f), c.at(0.12f, 0.5f)}, darker(stripe, 0.8f));
    c.p.fillPolygon({c.at(-0.08f, 0.5f), c.at(0.08f, 0.5f), c.at(0.11f, 0.62f), c.at(-0.11f, 0.62f)}, kDark);
    // Painted after the fins so that it covers their roots: they start at x 0.12, just inside its
    // edge at 0.13.
    c.p.fillRoundedBox(c.box(-0.13f, -0.5f, 0.13f, 0.52f), 8.f, darker(body, 0.45f));
    // Inset by 0.02 on each side, which leaves the darker box showing as an outline. The gradient
    // runs from light at the left to dark at the right, so the flat box looks round.
    c.p.fillRoundedBox(c.box(-0.11f, -0.48f, 0.11f, 0.5f), 7.f,
                       Paint::linear(c.at(-0.11f, 0.f), c.at(0.11f, 0.f), lighter(body, 0.35f), darker(body, 0.7f)));
    // The bands are as wide as the inner fill, not the outer box, so the outline stays unbroken
    // beside them.
    for (float y : {0.3f, -0.25f}) c.p.fillRect(c.box(-0.11f, y, 0.11f, y + 0.07f), stripe);
    // The warhead.
    c.p.fillPolygon({c.at(-0.13f, -0.48f), c.at(0.13f, -0.48f), c.at(0.f, -0.82f)}, darker(stripe, 0.6f));
    // The smaller triangle stops 0.06 short of the outer one's tip, leaving a dark rim that is
    // thickest at the point.
    c.p.fillPolygon({c.at(-0.1f, -0.49f), c.at(0.1f, -0.49f), c.at(0.f, -0.76f)},
                    Paint::linear(c.at(-0.1f, 0.f), c.at(0.1f, 0.f), lighter(stripe, 0.3f), darker(stripe, 0.8f)));
    return c.sprite();
}
}  // namespace

// The painter depends on nothing but its arguments and fixed constants. That must stay so, or a
// cached picture could differ from a fresh one of the same colours.
eng::render::SpritePtr missile(const Color& body, const Color& stripe) { return WeaponArtCache::get(&paintMissile, body, stripe); }

namespace {
eng::render::SpritePtr paintMiniMissile() {
    ArtCanvas c(-0.1f, 0.1f, -0.27f, 0.27f);
    // White and greys alone are used, so a tint multiplied over the picture keeps the shading.
    const Color white(1.f, 1.f, 1.f);
    c.p.fillPolygon({c.at(-0.05f, 0.12f), c.at(-0.09f, 0.25f), c.at(-0.04f, 0.22f)}, Color(0.8f, 0.8f, 0.8f));
    c.p.fillPolygon({c.at(0.05f, 0.12f), c.at(0.09f, 0.25f), c.at(0.04f, 0.22f)}, Color(0.8f, 0.8f, 0.8f));
    c.p.fillRoundedBox(c.box(-0.045f, -0.16f, 0.045f, 0.24f), 3.f,
                       Paint::linear(c.at(-0.045f, 0.f), c.at(0.045f, 0.f), white, Color(0.7f, 0.7f, 0.7f)));
    c.p.fillPolygon({c.at(-0.045f, -0.15f), c.at(0.045f, -0.15f), c.at(0.f, -0.26f)}, Color(0.85f, 0.85f, 0.85f));
    return c.sprite();
}
}  // namespace

eng::render::SpritePtr miniMissile() { return WeaponArtCache::get(&paintMiniMissile); }

namespace {
eng::render::SpritePtr paintPod(const Color& body) {
    ArtCanvas c(-0.42f, 0.42f, -0.45f, 0.62f);
    // The handle on top, the box with its four tube mouths below.
    c.p.fillRoundedBox(c.box(-0.06f, 0.3f, 0.06f, 0.6f), 4.f, kDark);
    // The box reaches up to 0.34 and the handle down to 0.3, so the overlap hides the handle's
    // foot and leaves no gap.
    c.p.fillRoundedBox(c.box(-0.4f, -0.42f, 0.4f, 0.34f), 8.f, darker(body, 0.4f));
    c.p.fillRoundedBox(c.box(-0.37f, -0.39f, 0.37f, 0.31f), 7.f,
                       Paint::linear(c.at(-0.37f, 0.f), c.at(0.37f, 0.f), lighter(body, 0.25f), darker(body, 0.7f)));
    // The tube centres are 0.18 apart, and RocketTemplates::pod() places the loaded missiles at
    // the same x values. Change both together.
    for (float x : {-0.27f, -0.09f, 0.09f, 0.27f}) {
        c.p.fillRoundedBox(c.box(x - 0.07f, -0.42f, x + 0.07f, 0.28f), 4.f, darker(body, 0.3f));
        c.p.fillEllipse(c.at(x, -0.4f), {c.len(0.065f), c.len(0.03f)}, kDark);
    }
    return c.sprite();
}
}  // namespace

eng::render::SpritePtr pod(const Color& body) { return WeaponArtCache::get(&paintPod, body); }

namespace {
eng::render::SpritePtr paintFist(const Color& body) {
    ArtCanvas c(-0.36f, 0.36f, -0.42f, 0.66f);
    const Color shade = darker(body, 0.45f);
    // The nozzle cuff and the wrist band.
    c.p.fillPolygon({c.at(-0.14f, 0.46f), c.at(0.14f, 0.46f), c.at(0.2f, 0.64f), c.at(-0.2f, 0.64f)}, kDark);
    // The band overlaps the cuff between 0.46 and 0.48, which hides the joint.
    c.p.fillRoundedBox(c.box(-0.22f, 0.2f, 0.22f, 0.48f), 6.f, kMetal);
    c.p.line(c.at(-0.2f, 0.33f), c.at(0.2f, 0.33f), 3.f, darker(kMetal, 0.6f));
    // The back of the hand and the thumb.
    c.p.fillRoundedBox(c.box(-0.3f, -0.2f, 0.3f, 0.24f), 12.f, shade);
    // The bright centre lies up and to the left of the middle, so the hand seems lit from that
    // side.
    c.p.fillRoundedBox(c.box(-0.27f, -0.17f, 0.27f, 0.21f), 11.f,
                       Paint::radial(c.at(-0.08f, 0.08f), c.len(0.45f), lighter(body, 0.3f), darker(body, 0.75f)));
    // The thumb comes after the hand because it lies over the hand's right edge, from 0.18 out to
    // 0.34.
    c.p.fillRoundedBox(c.box(0.18f, -0.12f, 0.34f, 0.12f), 7.f, shade);
    c.p.fillRoundedBox(c.box(0.2f, -0.1f, 0.32f, 0.1f), 6.f, body);
    // The four knuckles: the striking face.
    for (float x : {-0.21f, -0.07f, 0.07f, 0.21f}) {
        // Neighbours are 0.14 apart and the rims 0.17 across, so each new rim cuts slightly into
        // the knuckle before it and draws the line between them.
        c.p.fillCircle(c.at(x, -0.25f), c.len(0.085f), shade);
        c.p.fillCircle(c.at(x, -0.25f), c.len(0.07f), lighter(body, 0.15f));
    }
    return c.sprite();
}
}  // namespace

eng::render::SpritePtr fist(const Color& body) { return WeaponArtCache::get(&paintFist, body); }

namespace {
eng::render::SpritePtr paintRemote(const Color& body) {
    ArtCanvas c(-0.22f, 0.22f, -0.62f, 0.6f);
    // The antenna points down, where the beacon leaves.
    c.p.line(c.at(0.08f, -0.3f), c.at(0.08f, -0.6f), 3.f, kDark);
    c.p.fillCircle(c.at(0.08f, -0.6f), 3.f, Color(1.f, 0.3f, 0.2f));
    // The casing begins at -0.34, below the antenna's upper end at -0.3, so the two join.
    c.p.fillRoundedBox(c.box(-0.17f, -0.34f, 0.17f, 0.58f), 9.f, darker(body, 0.4f));
    c.p.fillRoundedBox(c.box(-0.15f, -0.32f, 0.15f, 0.56f), 8.f,
                       Paint::linear(c.at(-0.15f, 0.f), c.at(0.15f, 0.f), lighter(body, 0.25f), darker(body, 0.7f)));
    // A little screen and a keypad.
    c.p.fillRoundedBox(c.box(-0.1f, 0.3f, 0.1f, 0.48f), 3.f, Color(0.2f, 0.45f, 0.3f));
    // Two rows of three keys. The space from here up to the screen at 0.3 stays empty for the
    // button, which is a separate picture centred at y 0.08.
    for (float y : {-0.22f, -0.12f})
        for (float x : {-0.07f, 0.f, 0.07f}) c.p.fillCircle(c.at(x, y), 2.5f, darker(body, 0.35f));
    return c.sprite();
}
}  // namespace

eng::render::SpritePtr remote(const Color& body) { return WeaponArtCache::get(&paintRemote, body); }

namespace {
eng::render::SpritePtr paintButton() {
    ArtCanvas c(-0.1f, 0.1f, -0.1f, 0.1f);
    // Neutral greys again, since the renderer's colour supplies the hue.
    c.p.fillCircle(c.at(0.f, 0.f), c.len(0.09f), Color(0.3f, 0.3f, 0.3f));
    c.p.fillCircle(c.at(0.f, 0.f), c.len(0.07f), Paint::radial(c.at(-0.02f, 0.02f), c.len(0.1f), Color(1.f, 1.f, 1.f), Color(0.75f, 0.75f, 0.75f)));
    return c.sprite();
}
}  // namespace

eng::render::SpritePtr button() { return WeaponArtCache::get(&paintButton); }

namespace {
eng::render::SpritePtr paintBeacon() {
    ArtCanvas c(-0.16f, 0.16f, -0.16f, 0.2f);
    c.p.fillRoundedBox(c.box(-0.14f, -0.14f, 0.14f, 0.08f), 6.f, kDark);
    c.p.fillRoundedBox(c.box(-0.12f, -0.12f, 0.12f, 0.06f), 5.f, kMetal);
    // The gradient is a little longer than the lamp's radius, 0.08 against 0.07, so the rim stops
    // just short of the full red.
    c.p.fillCircle(c.at(0.f, 0.1f), c.len(0.07f), Paint::radial(c.at(0.f, 0.1f), c.len(0.08f), Color(1.f, 0.85f, 0.8f), Color(1.f, 0.15f, 0.1f)));
    return c.sprite();
}
}  // namespace

eng::render::SpritePtr beacon() { return WeaponArtCache::get(&paintBeacon); }

namespace {
eng::render::SpritePtr paintTeleporter(const Color& body, const Color& glow) {
    ArtCanvas c(-0.24f, 0.24f, -0.5f, 0.62f);
    c.p.fillRoundedBox(c.box(-0.07f, 0.2f, 0.07f, 0.6f), 4.f, kDark);
    c.p.fillRoundedBox(c.box(-0.2f, -0.3f, 0.2f, 0.26f), 9.f, darker(body, 0.4f));
    c.p.fillRoundedBox(c.box(-0.18f, -0.28f, 0.18f, 0.24f), 8.f,
                       Paint::linear(c.at(-0.18f, 0.f), c.at(0.18f, 0.f), lighter(body, 0.3f), darker(body, 0.7f)));
    for (float y : {0.12f, 0.f, -0.12f}) c.p.line(c.at(-0.14f, y), c.at(0.14f, y), 2.f, glow);
    // The lens the pod leaves from.
    c.p.fillEllipse(c.at(0.f, -0.34f), {c.len(0.19f), c.len(0.1f)}, darker(body, 0.35f));
    // The inner ellipse is palest at its centre and reaches the plain glow colour at its ends; the
    // dark ellipse behind remains as the lens's frame.
    c.p.fillEllipse(c.at(0.f, -0.34f), {c.len(0.15f), c.len(0.07f)}, Paint::radial(c.at(0.f, -0.34f), c.len(0.15f), lighter(glow, 0.6f), glow));
    return c.sprite();
}
}  // namespace

eng::render::SpritePtr teleporter(const Color& body, const Color& glow) { return WeaponArtCache::get(&paintTeleporter, body, glow); }

namespace {
eng::render::SpritePtr paintTeleportPod(const Color& glow) {
    ArtCanvas c(-0.5f, 0.5f, -0.5f, 0.5f);
    const Vec2 o = c.at(0.f, 0.f);
    // The halo reaches zero opacity at radius 0.48, inside the canvas edge at 0.5, so no square
    // border shows.
    c.p.fillCircle(o, c.len(0.48f), Paint::radial(o, c.len(0.48f), Color(glow.r, glow.g, glow.b, 0.8f), Color(glow.r, glow.g, glow.b, 0.f)));
    c.p.fillCircle(o, c.len(0.26f), Paint::radial(o, c.len(0.26f), Color(1.f, 1.f, 1.f, 1.f), lighter(glow, 0.3f)));
    // The ring lies at 0.34, clear of the opaque core that ends at 0.26, and is painted last so
    // the halo does not dull it.
    c.p.strokeCircle(o, c.len(0.34f), 3.f, Color(1.f, 1.f, 1.f, 0.6f));
    return c.sprite();
}
}  // namespace

eng::render::SpritePtr teleportPod(const Color& glow) { return WeaponArtCache::get(&paintTeleportPod, glow); }

}  // namespace content::RocketArt
