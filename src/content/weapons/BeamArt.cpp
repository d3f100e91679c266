/*
 * Paints the beam weapons' pictures from plain shapes, laid from back to front. Each public
 * function passes its painter to WeaponArtCache instead of calling it directly. Positions are in
 * the weapon's own units and go through the canvas's box and at, while corner radii are given
 * straight in canvas units. Most parts are painted twice, a dark shape and then a smaller one on
 * top, so the order of the calls makes the outlines.
 */
#include "content/weapons/BeamArt.h"

#include "content/weapons/ArtCanvas.h"
#include "content/weapons/WeaponArtCache.h"

namespace content::BeamArt {

namespace {
using eng::Color;
using eng::render::Paint;

const Color kCannonBody{0.28f, 0.3f, 0.36f};
const Color kCannonBeam{1.f, 0.25f, 0.2f};
const Color kIceBody{0.62f, 0.78f, 0.88f};
const Color kIceCrystal{0.75f, 0.95f, 1.f};
const Color kSniperBody{0.2f, 0.22f, 0.26f};
const Color kSniperLens{0.75f, 0.35f, 1.f};
const Color kMineBody{0.32f, 0.3f, 0.34f};
const Color kMineLens{1.f, 0.3f, 0.25f};
}  // namespace

namespace {
eng::render::SpritePtr paintCannon() {
    // The bounds are left, right, bottom and top. They must enclose every shape: the emitter ring
    // goes down to -1.35 and the grip up to 0.7.
    ArtCanvas c(-0.4f, 0.4f, -1.4f, 0.8f);
    const Color outline = darker(kCannonBody, 0.3f);
    // The grip round the hinge, the housing with its cell, the wide barrel and its emitter ring.
    c.p.fillRoundedBox(c.box(-0.14f, 0.1f, 0.14f, 0.7f), 4.f, outline);
    // Inset by 0.04 on each side, from 0.14 to 0.1 across, which leaves the outline showing.
    c.p.fillRoundedBox(c.box(-0.1f, 0.14f, 0.1f, 0.62f), 3.f, darker(kCannonBody, 0.6f));
    c.p.fillRoundedBox(c.box(-0.3f, -0.5f, 0.3f, 0.25f), 6.f, outline);
    c.p.fillRoundedBox(c.box(-0.26f, -0.46f, 0.26f, 0.21f), 5.f, kCannonBody);
    c.p.fillRoundedBox(c.box(-0.12f, -0.3f, 0.12f, 0.1f), 4.f, kCannonBeam);
    c.p.fillRect(c.box(-0.2f, -1.2f, 0.2f, -0.5f), outline);
    // Inset on three sides only. The top stays at -0.5, where the housing's own outline already
    // closes the joint.
    c.p.fillRect(c.box(-0.16f, -1.16f, 0.16f, -0.5f), lighter(kCannonBody, 0.15f));
    // The bands reach 0.22 to each side against the barrel's 0.2, so they stand slightly proud of
    // it.
    for (float y : {-0.7f, -0.9f}) c.p.fillRect(c.box(-0.22f, y, 0.22f, y + 0.06f), darker(kCannonBody, 0.45f));
    c.p.fillRoundedBox(c.box(-0.26f, -1.35f, 0.26f, -1.18f), 4.f, outline);
    // A size is not a position, so it is scaled by Ppu rather than passed through at. The centre
    // at -1.27 lies close to MuzzleY, -1.25, where the beam weapons put the shot point; move the
    // two together.
    c.p.fillEllipse(c.at(0.f, -1.27f), {0.14f * ArtCanvas::Ppu, 0.05f * ArtCanvas::Ppu}, kCannonBeam);
    return c.sprite();
}
}  // namespace

eng::render::SpritePtr cannon() { return WeaponArtCache::get(&paintCannon); }

namespace {
eng::render::SpritePtr paintIceGun() {
    ArtCanvas c(-0.42f, 0.42f, -1.4f, 0.8f);
    const Color outline = darker(kIceBody, 0.35f);
    c.p.fillRoundedBox(c.box(-0.14f, 0.1f, 0.14f, 0.7f), 4.f, outline);
    c.p.fillRoundedBox(c.box(-0.1f, 0.14f, 0.1f, 0.62f), 3.f, darker(kIceBody, 0.7f));
    // The cold tank, then the barrel with its fins.
    c.p.fillRoundedBox(c.box(-0.3f, -0.45f, 0.3f, 0.25f), 9.f, outline);
    // The shade runs from light on the left to dark on the right, which makes the flat box look
    // like a round tank.
    c.p.fillRoundedBox(c.box(-0.26f, -0.41f, 0.26f, 0.21f), 8.f,
                       Paint::linear(c.at(-0.26f, 0.f), c.at(0.26f, 0.f), lighter(kIceBody, 0.4f), darker(kIceBody, 0.8f)));
    c.p.fillRoundedBox(c.box(-0.08f, -0.3f, 0.08f, 0.12f), 4.f, kIceCrystal);
    c.p.fillRect(c.box(-0.15f, -1.18f, 0.15f, -0.45f), outline);
    c.p.fillRect(c.box(-0.11f, -1.14f, 0.11f, -0.45f), lighter(kIceBody, 0.2f));
    // Fins 0.07 high at steps of 0.16 leave gaps of 0.09. They come after the barrel so that they
    // cross over it.
    for (float y : {-0.62f, -0.78f, -0.94f}) c.p.fillRoundedBox(c.box(-0.27f, y, 0.27f, y + 0.07f), 3.f, outline);
    // The crystal in the emitter.
    c.p.fillPolygon({c.at(0.f, -1.36f), c.at(0.14f, -1.22f), c.at(0.f, -1.1f), c.at(-0.14f, -1.22f)}, outline);
    // The same diamond drawn smaller, widest at -1.22 in both, so a dark edge is left all round.
    c.p.fillPolygon({c.at(0.f, -1.32f), c.at(0.1f, -1.22f), c.at(0.f, -1.13f), c.at(-0.1f, -1.22f)}, kIceCrystal);
    return c.sprite();
}
}  // namespace

eng::render::SpritePtr iceGun() { return WeaponArtCache::get(&paintIceGun); }

namespace {
eng::render::SpritePtr paintSniper() {
    // Deeper than the other guns' canvases, because the muzzle piece ends at -1.86.
    ArtCanvas c(-0.36f, 0.36f, -1.9f, 0.8f);
    const Color outline = darker(kSniperBody, 0.35f);
    c.p.fillRoundedBox(c.box(-0.13f, 0.1f, 0.13f, 0.7f), 4.f, outline);
    c.p.fillRoundedBox(c.box(-0.09f, 0.14f, 0.09f, 0.62f), 3.f, lighter(kSniperBody, 0.15f));
    // The stock and action, the scope beside the barrel, and the long barrel with its lens.
    c.p.fillRoundedBox(c.box(-0.2f, -0.6f, 0.2f, 0.2f), 5.f, outline);
    c.p.fillRoundedBox(c.box(-0.16f, -0.56f, 0.16f, 0.16f), 4.f, kSniperBody);
    // The scope starts at 0.14, inside the stock's edge at 0.2, so it looks mounted and not
    // floating beside it.
    c.p.fillRoundedBox(c.box(0.14f, -0.55f, 0.32f, 0.05f), 5.f, outline);
    c.p.fillRoundedBox(c.box(0.17f, -0.52f, 0.29f, 0.02f), 4.f, lighter(kSniperBody, 0.25f));
    c.p.fillEllipse(c.at(0.23f, -0.53f), {0.05f * ArtCanvas::Ppu, 0.02f * ArtCanvas::Ppu}, kSniperLens);
    c.p.fillRect(c.box(-0.07f, -1.75f, 0.07f, -0.6f), outline);
    c.p.fillRect(c.box(-0.04f, -1.72f, 0.04f, -0.6f), lighter(kSniperBody, 0.3f));
    // Covers the barrel's end at -1.75. SniperMuzzleY, -1.8, falls inside this piece, so
    // lengthening the barrel means changing that constant too.
    c.p.fillRoundedBox(c.box(-0.11f, -1.86f, 0.11f, -1.7f), 3.f, outline);
    c.p.fillEllipse(c.at(0.f, -1.78f), {0.07f * ArtCanvas::Ppu, 0.05f * ArtCanvas::Ppu}, kSniperLens);
    return c.sprite();
}
}  // namespace

eng::render::SpritePtr sniper() { return WeaponArtCache::get(&paintSniper); }

namespace {
eng::render::SpritePtr paintLaserMine() {
    ArtCanvas c(-0.45f, 0.45f, -0.3f, 0.45f);
    // The base plate, the dome and the lens on top.
    c.p.fillRoundedBox(c.box(-0.42f, -0.26f, 0.42f, -0.06f), 6.f, darker(kMineBody, 0.4f));
    c.p.fillRoundedBox(c.box(-0.39f, -0.23f, 0.39f, -0.09f), 5.f, lighter(kMineBody, 0.2f));
    c.p.fillEllipse(c.at(0.f, -0.06f), {c.len(0.28f), c.len(0.26f)}, darker(kMineBody, 0.35f));
    // The gradient's centre is moved up and to the left of the dome's, so the light seems to come
    // from there.
    c.p.fillEllipse(c.at(0.f, -0.06f), {c.len(0.25f), c.len(0.23f)},
                    Paint::radial(c.at(-0.08f, 0.06f), c.len(0.35f), lighter(kMineBody, 0.35f), darker(kMineBody, 0.7f)));
    c.p.fillRoundedBox(c.box(-0.1f, 0.12f, 0.1f, 0.34f), 4.f, darker(kMineBody, 0.3f));
    // Centred on the top edge of the stem, at 0.34, so that the lens caps it.
    c.p.fillEllipse(c.at(0.f, 0.34f), {c.len(0.12f), c.len(0.06f)}, darker(kMineLens, 0.5f));
    c.p.fillEllipse(c.at(0.f, 0.34f), {c.len(0.09f), c.len(0.04f)}, kMineLens);
    return c.sprite();
}
}  // namespace

eng::render::SpritePtr laserMine() { return WeaponArtCache::get(&paintLaserMine); }

namespace {
eng::render::SpritePtr paintLight() {
    constexpr int n = 24;
    eng::render::ShapePainter p(n, n);
    const eng::Vec2 centre{n / 2.f, n / 2.f};
    // Pure white lets the renderer's tint decide the colour, and alpha falls to zero at the rim so
    // no edge shows.
    p.fillCircle(centre, n / 2.f, Paint::radial(centre, n / 2.f, Color(1.f, 1.f, 1.f, 1.f), Color(1.f, 1.f, 1.f, 0.f)));
    // Pixels per unit come from n: 24 / 0.25 = 96, so the sprite is a quarter unit wide whatever n
    // is.
    return p.toSprite(static_cast<float>(n) / 0.25f);
}
}  // namespace

eng::render::SpritePtr light() { return WeaponArtCache::get(&paintLight); }

}  // namespace content::BeamArt
