/*
 * Paints the wall tile, bubble, emitter, glove, held shield and shimmer as sprites. Each public
 * function hands its painter and the colours to WeaponArtCache::get, so a painter's result must
 * depend on those colours alone. A painter opens an ArtCanvas with its x and y range in the
 * weapon's units, converts points, lengths and boxes through `at`, `len` and `box`, and returns
 * the canvas's sprite. Later shapes cover earlier ones, so the order of the calls is part of the
 * picture.
 */
#include "content/weapons/ShieldArt.h"

#include <algorithm>

#include "content/weapons/ArtCanvas.h"
#include "content/weapons/WeaponArtCache.h"

namespace content::ShieldArt {

namespace {
using eng::Color;
using eng::Vec2;
using eng::render::Paint;
const Color kDark(0.18f, 0.18f, 0.2f);
}  // namespace

namespace {
eng::render::SpritePtr paintWallTile(const Color& brick) {
    ArtCanvas c(-0.17f, 0.17f, -0.15f, 0.15f);
    const Color mortar(0.78f, 0.76f, 0.72f);
    c.p.fillRect(c.box(-0.17f, -0.15f, 0.17f, 0.15f), mortar);
    for (int row = 0; row < 2; ++row) {
        // The rows start at -0.14 and 0.005; with bricks 0.13 high that leaves a mortar joint of
        // 0.015 between them.
        const float y0 = -0.14f + 0.145f * static_cast<float>(row);
        // Half the 0.17 brick pitch, so the upper row's joints fall over the middle of the lower
        // bricks.
        const float shift = row == 0 ? 0.f : 0.085f;
        for (int i = -1; i < 2; ++i) {
            const float x0 = -0.165f + shift + 0.17f * static_cast<float>(i);
            // The clamp cuts bricks at the tile's edges. In the upper row x0 is -0.25, -0.08 and
            // 0.09: the first brick keeps -0.17 to -0.09, the second is whole, the third keeps
            // 0.09 to 0.17.
            c.p.fillRect(c.box(std::max(x0, -0.17f), y0, std::min(x0 + 0.16f, 0.17f), y0 + 0.13f),
                         Paint::linear(c.at(0.f, y0 + 0.13f), c.at(0.f, y0), lighter(brick, 0.15f), darker(brick, 0.8f)));
        }
    }
    return c.sprite();
}
}  // namespace

eng::render::SpritePtr wallTile(const Color& brick) { return WeaponArtCache::get(&paintWallTile, brick); }

namespace {
eng::render::SpritePtr paintBubble() {
    ArtCanvas c(-0.5f, 0.5f, -0.5f, 0.5f);
    const Vec2 o = c.at(0.f, 0.f);
    // Nearly clear in the middle (alpha 0.08) and denser toward the edge (0.45), so what is inside
    // stays visible. Everything here is white, which lets the renderer's tint decide the colour.
    c.p.fillCircle(o, c.len(0.49f), Paint::radial(o, c.len(0.49f), Color(1.f, 1.f, 1.f, 0.08f), Color(1.f, 1.f, 1.f, 0.45f)));
    c.p.strokeCircle(o, c.len(0.47f), 3.f, Color(1.f, 1.f, 1.f, 0.8f));
    c.p.fillEllipse(c.at(-0.2f, 0.22f), {c.len(0.1f), c.len(0.05f)}, Color(1.f, 1.f, 1.f, 0.7f));
    return c.sprite();
}
}  // namespace

eng::render::SpritePtr bubble() { return WeaponArtCache::get(&paintBubble); }

namespace {
eng::render::SpritePtr paintEmitter(const Color& body, const Color& coil) {
    ArtCanvas c(-0.26f, 0.26f, -0.62f, 0.62f);
    c.p.fillRoundedBox(c.box(-0.07f, 0.2f, 0.07f, 0.6f), 4.f, kDark);
    // A dark box with a lit one inset by 0.02 on each side: the part left showing is the outline.
    // The glove and the held shield use the same trick.
    c.p.fillRoundedBox(c.box(-0.16f, -0.4f, 0.16f, 0.24f), 7.f, darker(body, 0.4f));
    c.p.fillRoundedBox(c.box(-0.14f, -0.38f, 0.14f, 0.22f), 6.f,
                       Paint::linear(c.at(-0.14f, 0.f), c.at(0.14f, 0.f), lighter(body, 0.25f), darker(body, 0.7f)));
    // Five slanted turns, from y 0.14 down to -0.3 in steps of 0.11; the last ends at -0.33, still
    // on the casing, which stops at -0.38.
    for (int i = 0; i < 5; ++i) {
        const float y = 0.14f - 0.11f * static_cast<float>(i);
        c.p.line(c.at(-0.15f, y), c.at(0.15f, y - 0.03f), 4.f, coil);
    }
    c.p.fillRoundedBox(c.box(-0.24f, -0.6f, 0.24f, -0.42f), 5.f, darker(coil, 0.6f));
    c.p.fillRoundedBox(c.box(-0.21f, -0.57f, 0.21f, -0.45f), 4.f, lighter(coil, 0.3f));
    return c.sprite();
}
}  // namespace

eng::render::SpritePtr emitter(const Color& body, const Color& coil) { return WeaponArtCache::get(&paintEmitter, body, coil); }

namespace {
eng::render::SpritePtr paintGlove(const Color& body, const Color& core) {
    ArtCanvas c(-0.32f, 0.32f, -0.3f, 1.5f);
    // The long cuff up to the grip, the palm with its core.
    c.p.fillRoundedBox(c.box(-0.16f, 0.3f, 0.16f, 1.45f), 8.f, darker(body, 0.45f));
    c.p.fillRoundedBox(c.box(-0.13f, 0.33f, 0.13f, 1.42f), 7.f,
                       Paint::linear(c.at(-0.13f, 0.f), c.at(0.13f, 0.f), lighter(body, 0.2f), darker(body, 0.75f)));
    for (float y : {0.6f, 0.9f, 1.2f}) c.p.line(c.at(-0.13f, y), c.at(0.13f, y), 3.f, darker(body, 0.5f));
    // Painted after the cuff, so the palm hides the cuff's lower end, which starts at 0.3, below
    // the palm's top at 0.36.
    c.p.fillRoundedBox(c.box(-0.3f, -0.28f, 0.3f, 0.36f), 12.f, darker(body, 0.4f));
    c.p.fillRoundedBox(c.box(-0.27f, -0.25f, 0.27f, 0.33f), 11.f,
                       Paint::radial(c.at(-0.08f, 0.1f), c.len(0.45f), lighter(body, 0.3f), darker(body, 0.7f)));
    c.p.fillCircle(c.at(0.f, 0.f), c.len(0.13f), Paint::radial(c.at(0.f, 0.f), c.len(0.13f), Color(1.f, 1.f, 1.f), core));
    return c.sprite();
}
}  // namespace

eng::render::SpritePtr glove(const Color& body, const Color& core) { return WeaponArtCache::get(&paintGlove, body, core); }

namespace {
eng::render::SpritePtr paintHeldShield(const Color& body, const Color& rim) {
    ArtCanvas c(-0.3f, 0.3f, -0.1f, 2.1f);
    c.p.fillRoundedBox(c.box(-0.27f, -0.05f, 0.27f, 2.05f), 14.f, darker(rim, 0.6f));
    c.p.fillRoundedBox(c.box(-0.23f, 0.f, 0.23f, 2.f), 12.f,
                       Paint::linear(c.at(-0.23f, 0.f), c.at(0.23f, 0.f), lighter(body, 0.3f), darker(body, 0.7f)));
    c.p.line(c.at(0.f, 0.1f), c.at(0.f, 1.9f), 4.f, rim);
    c.p.line(c.at(-0.2f, 1.f), c.at(0.2f, 1.f), 4.f, rim);
    // The boss comes last to cover the point where the two rim-coloured bars cross.
    c.p.fillCircle(c.at(0.f, 1.f), c.len(0.08f), lighter(rim, 0.3f));
    return c.sprite();
}
}  // namespace

eng::render::SpritePtr heldShield(const Color& body, const Color& rim) { return WeaponArtCache::get(&paintHeldShield, body, rim); }

namespace {
eng::render::SpritePtr paintShimmer() {
    ArtCanvas c(-0.5f, 0.5f, -0.5f, 0.5f);
    // Fades from the top to the bottom, the same way the emitter's field pushes.
    c.p.fillRect(c.box(-0.5f, -0.5f, 0.5f, 0.5f), Paint::linear(c.at(0.f, 0.5f), c.at(0.f, -0.5f), Color(1.f, 1.f, 1.f, 0.35f),
                                                             Color(1.f, 1.f, 1.f, 0.05f)));
    for (float y : {-0.3f, 0.f, 0.3f}) c.p.line(c.at(-0.45f, y), c.at(0.45f, y + 0.05f), 2.f, Color(1.f, 1.f, 1.f, 0.5f));
    return c.sprite();
}
}  // namespace

eng::render::SpritePtr shimmer() { return WeaponArtCache::get(&paintShimmer); }

}  // namespace content::ShieldArt
