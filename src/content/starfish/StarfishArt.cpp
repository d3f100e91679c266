/*
 * Paints four small sprites from circles on canvases just large enough to hold them, building a
 * new sprite at each call.
 */
#include "content/starfish/StarfishArt.h"

#include "engine/render/ShapePainter.h"

namespace content::StarfishArt {

namespace {

using eng::Color;
using eng::render::Paint;
using eng::render::ShapePainter;
using eng::render::SpritePtr;

// The same scale as the atlas, so the 60-pixel flash is 0.6 units across before its template
// scales it.
constexpr float kPixelsPerUnit = 100.f;

}  // namespace

SpritePtr glint() {
    ShapePainter p(14, 14);
    p.fillCircle({7.f, 7.f}, 6.5f, Paint::radial({7.f, 7.f}, 7.f, Color{1.f, 1.f, 1.f, 1.f}, Color{1.f, 1.f, 1.f, 0.6f}));
    return p.toSprite(kPixelsPerUnit);
}

SpritePtr marker() {
    ShapePainter p(40, 40);
    p.strokeCircle({20.f, 20.f}, 16.f, 4.f, Paint(Color{1.f, 1.f, 1.f, 0.85f}));
    p.fillCircle({20.f, 20.f}, 5.f, Paint(Color{1.f, 1.f, 1.f, 0.85f}));
    return p.toSprite(kPixelsPerUnit);
}

SpritePtr flash() {
    ShapePainter p(60, 60);
    // The gradient reaches zero alpha at radius 30, just past the circle's 29.5, so the rim shows
    // no hard edge. The solid core must come second to lie on top.
    p.fillCircle({30.f, 30.f}, 29.5f, Paint::radial({30.f, 30.f}, 30.f, Color{1.f, 1.f, 1.f, 1.f}, Color{1.f, 0.35f, 0.8f, 0.f}));
    p.fillCircle({30.f, 30.f}, 9.f, Paint(Color{1.f, 0.95f, 1.f, 1.f}));
    return p.toSprite(kPixelsPerUnit);
}

SpritePtr readyGlow() {
    ShapePainter p(36, 36);
    p.fillCircle({18.f, 18.f}, 17.5f, Paint::radial({18.f, 18.f}, 18.f, Color{1.f, 0.9f, 1.f, 0.95f}, Color{1.f, 0.3f, 0.75f, 0.f}));
    return p.toSprite(kPixelsPerUnit);
}

}  // namespace content::StarfishArt
