/*
 * Draws the pictures of the kaiju's parts from simple shapes, mostly in neutral greys that leave
 * the hue to a tint. The body parts hand Canvas::later a drawing function that captures nothing
 * and takes its measures from the canvas, while the small fixed pictures are painted directly at
 * their own pixel size. Coordinates are pixels with y pointing up, so h is the top edge. Later
 * shapes cover earlier ones, which makes the order of the calls within each picture matter.
 */
#include "content/kaiju/KaijuArt.h"

#include <algorithm>
#include <cmath>

#include "content/creature/Canvas.h"
#include "content/creature/JetArt.h"
#include "content/creature/PlateShades.h"
#include "engine/math/Color.h"
#include "engine/render/ShapePainter.h"

namespace content::KaijuArt {

namespace {

using creature::Canvas;
using eng::Color;
using eng::Vec2;
using eng::render::Paint;
using eng::render::Rect;
using eng::render::ShapePainter;

// Shades of a tinted piece: the body, its shadow, its lines and a highlight.
const Color kFill{0.93f, 0.93f, 0.93f, 1.f};
const Color kShade{0.74f, 0.74f, 0.74f, 1.f};
const Color kLine{0.36f, 0.36f, 0.36f, 1.f};
const Color kLight{1.f, 1.f, 1.f, 1.f};
const Color kDark{0.18f, 0.18f, 0.2f, 1.f};
// Outlines of rounded boxes are inset by 1, half of this width; change the two together.
constexpr float kOutline = 2.f;
// Rounded plates lit from the left-top, with their rivets.
const creature::PlateShades kPlating{kFill, kShade, kLine, kLight, kOutline, 2.2f, 1.f};

}  // namespace

SpritePtr head(Vec2 size) {
    return Canvas::later(size, PixelsPerUnit, [](Canvas& c) {
        const float w = c.w, h = c.h;
        // The snout points up; the head is the same on both sides, since it turns to either side.
        std::vector<Vec2> outline = {{2.f, 0.f}, {w - 2.f, 0.f}, {w - 1.f, h * 0.55f}, {w * 0.82f, h - 2.f},
                                     {w * 0.18f, h - 2.f}, {1.f, h * 0.55f}};
        // The light runs from the top left corner to the bottom right, as on the plates of the
        // other parts.
        c.p.fillPolygon(outline, Paint::linear({0.f, h}, {w, 0.f}, kLight, kShade));
        c.p.strokePolygon(outline, kOutline, kLine);
        // Brow ridges and jaw seams on both sides, a row of teeth along each seam.
        for (float side : {-1.f, 1.f}) {
            // The seams run from 0.2 and 0.8 of the width up to 0.28 and 0.72, closing in toward
            // the snout.
            const float x = w * 0.5f + side * w * 0.3f;
            c.p.line({x, h * 0.25f}, {w * 0.5f + side * w * 0.22f, h * 0.9f}, 1.5f, kLine);
            for (int t = 0; t < 4; ++t) {
                const float y = h * (0.5f + 0.11f * static_cast<float>(t));
                const float edge = side < 0.f ? 2.5f : w - 2.5f;
                // Subtracting side * 5 turns both rows inward: on the left the tip lies at 2.5 + 5
                // = 7.5, on the right at w - 7.5.
                c.p.fillPolygon({{edge, y}, {edge, y + 5.f}, {edge - side * 5.f, y + 2.5f}}, kLight);
            }
        }
        // Nostrils at the snout and the armoured neck ring.
        c.p.fillCircle({w * 0.38f, h - 7.f}, 1.8f, kDark);
        c.p.fillCircle({w * 0.62f, h - 7.f}, 1.8f, kDark);
        c.p.fillRect({3.f, 3.f, w - 6.f, 4.f}, kShade);
        // Lies on the ring's upper edge, since the ring covers y from 3 to 7.
        c.p.line({3.f, 7.f}, {w - 3.f, 7.f}, 1.2f, kLine);
    });
}

SpritePtr cabin(Vec2 size) {
    return Canvas::later(size, PixelsPerUnit, [](Canvas& c) {
        kPlating.plate(c, 10.f);
        const float w = c.w, h = c.h;
        // One seam marks off the lower third of the plate, and the next splits that third into two
        // halves.
        c.p.line({6.f, h * 0.34f}, {w - 6.f, h * 0.34f}, 1.5f, kLine);
        c.p.line({w * 0.5f, 6.f}, {w * 0.5f, h * 0.34f}, 1.5f, kLine);
        for (float x : {7.f, w - 7.f})
            for (float y : {7.f, h - 7.f}) kPlating.rivet(c, {x, y});
        // Armour ridges across the top.
        for (int i = 0; i < 3; ++i) {
            // The ridges lie at fixed distances of 12, 17 and 22 pixels from the top. They stay
            // clear of the seam at 0.34 of the height only while the plate is taller than about 33
            // pixels.
            const float y = h - 12.f - 5.f * static_cast<float>(i);
            c.p.line({w * 0.2f, y}, {w * 0.8f, y}, 1.2f, kShade);
        }
    });
}

SpritePtr seats(Vec2 size) {
    return Canvas::later(size, PixelsPerUnit, [](Canvas& c) {
        kPlating.plate(c, 7.f);
        const float w = c.w, h = c.h;
        // The two seats in the middle column, one above the other.
        const float sw = w / 3.f;
        // Row 0 is the lower seat. On a canvas of 60 by 60 its dark recess covers y from 3 to 27,
        // the cushion 5 to 21 and the light strip 21 to 24. The cushion keeps a positive size only
        // if the canvas is wider than 30 and higher than 28 pixels.
        for (int row = 0; row < 2; ++row) {
            const float y0 = static_cast<float>(row) * h * 0.5f;
            c.p.fillRoundedBox({sw + 3.f, y0 + 3.f, sw - 6.f, h * 0.5f - 6.f}, 3.f, kDark);
            c.p.fillRoundedBox({sw + 5.f, y0 + 5.f, sw - 10.f, h * 0.5f - 14.f}, 2.f, kShade);
            c.p.fillRect({sw + 5.f, y0 + h * 0.5f - 9.f, sw - 10.f, 3.f}, kLight);
        }
        // The dividing line is drawn in two pieces that leave out the middle column, so it does
        // not cross the seats.
        c.p.line({4.f, h * 0.5f}, {sw, h * 0.5f}, 1.2f, kLine);
        c.p.line({w - sw, h * 0.5f}, {w - 4.f, h * 0.5f}, 1.2f, kLine);
    });
}

SpritePtr pelvis(Vec2 size) {
    return Canvas::later(size, PixelsPerUnit, [](Canvas& c) {
        kPlating.plate(c, 9.f);
        const float w = c.w, h = c.h;
        c.p.line({6.f, h * 0.5f}, {w - 6.f, h * 0.5f}, 1.5f, kLine);
        // Taking the smaller side keeps the disc between 0.12 and 0.44 of the height, below the
        // seam at half height, however wide the plate is.
        c.p.fillCircle({w * 0.5f, h * 0.28f}, std::min(w, h) * 0.16f, kShade);
        c.p.strokeCircle({w * 0.5f, h * 0.28f}, std::min(w, h) * 0.16f, 1.5f, kLine);
        for (float x : {6.f, w - 6.f}) kPlating.rivet(c, {x, h - 7.f});
    });
}

SpritePtr limb(Vec2 size) {
    return Canvas::later(size, PixelsPerUnit, [](Canvas& c) {
        // Follows the narrower side, so slim and thick limbs get ends of the same proportion.
        kPlating.plate(c, std::min(c.w, c.h) * 0.45f);
        const float w = c.w, h = c.h;
        // The joint disc is placed by the width, not the height, so it keeps its distance from the
        // top on a longer limb. At 20 by 50 pixels it sits at {10, 40} with a radius of 5.6. The
        // limb must be higher than half its width, or the centre drops below the canvas.
        c.p.fillCircle({w * 0.5f, h - w * 0.5f}, w * 0.28f, kShade);
        c.p.strokeCircle({w * 0.5f, h - w * 0.5f}, w * 0.28f, 1.5f, kLine);
        c.p.line({w * 0.3f, h * 0.2f}, {w * 0.3f, h * 0.6f}, 1.2f, kShade);
    });
}

SpritePtr hand(Vec2 size) {
    return Canvas::later(size, PixelsPerUnit, [](Canvas& c) {
        const float w = c.w, h = c.h;
        // Forearm above, three claws in the bottom third.
        c.p.fillRoundedBox({0.f, h / 3.f, w, h * 2.f / 3.f}, w * 0.4f, Paint::linear({0.f, h}, {w, 0.f}, kLight, kShade));
        c.p.strokeRoundedBox({1.f, h / 3.f + 1.f, w - 2.f, h * 2.f / 3.f - 2.f}, w * 0.4f, kOutline, kLine);
        const float fw = w / 3.f;
        for (int f = 0; f < 3; ++f) {
            const float x0 = fw * static_cast<float>(f);
            // The base reaches 2 pixels into the forearm, so no gap shows between them. With w =
            // 30 the first claw spans x from 1 to 9 and has its tip at 5, one pixel above the
            // bottom.
            std::vector<Vec2> claw = {{x0 + 1.f, h / 3.f + 2.f}, {x0 + fw - 1.f, h / 3.f + 2.f}, {x0 + fw * 0.5f, 1.f}};
            c.p.fillPolygon(claw, kLight);
            c.p.strokePolygon(claw, 1.2f, kLine);
        }
        c.p.line({w * 0.2f, h * 0.42f}, {w * 0.8f, h * 0.42f}, 1.2f, kLine);
    });
}

SpritePtr foot(Vec2 size) {
    return Canvas::later(size, PixelsPerUnit, [](Canvas& c) {
        const float w = c.w, h = c.h;
        // The shin above and the boot with its three jet nozzles in the bottom half.
        c.p.fillRoundedBox({w * 0.12f, h * 0.45f, w * 0.76f, h * 0.55f}, w * 0.3f, Paint::linear({0.f, h}, {w, 0.f}, kLight, kShade));
        c.p.strokeRoundedBox({w * 0.12f + 1.f, h * 0.45f + 1.f, w * 0.76f - 2.f, h * 0.55f - 2.f}, w * 0.3f, kOutline, kLine);
        // The boot reaches up to 0.52 of the height and the shin down to 0.45. It is drawn second
        // so that it hides the shin's lower end.
        c.p.fillRoundedBox({0.f, 0.f, w, h * 0.52f}, 6.f, Paint::linear({0.f, h * 0.5f}, {w, 0.f}, kFill, kShade));
        c.p.strokeRoundedBox({1.f, 1.f, w - 2.f, h * 0.52f - 2.f}, 6.f, kOutline, kLine);
        const float nw = w / 3.f;
        for (int n = 0; n < 3; ++n) {
            // The nozzles are centred in equal thirds: for w = 60 at 10, 30 and 50, each 12.8 wide
            // with 7.2 between them.
            const float cx = nw * (static_cast<float>(n) + 0.5f);
            c.p.fillRoundedBox({cx - nw * 0.32f, 2.f, nw * 0.64f, h * 0.2f}, 2.f, kDark);
            c.p.fillRect({cx - nw * 0.2f, 3.f, nw * 0.4f, 2.f}, kShade);
        }
    });
}

SpritePtr tailPiece(Vec2 size) {
    return Canvas::later(size, PixelsPerUnit, [](Canvas& c) {
        const float w = c.w, h = c.h;
        // Wide at the root (bottom), narrower toward the tip (top).
        std::vector<Vec2> outline = {{1.f, 0.f}, {w - 1.f, 0.f}, {w * 0.85f, h - 1.f}, {w * 0.15f, h - 1.f}};
        c.p.fillPolygon(outline, Paint::linear({0.f, h}, {w, 0.f}, kLight, kShade));
        c.p.strokePolygon(outline, kOutline, kLine);
        // Starting at 1 and stopping before 3 puts the rings at one and two thirds of the height,
        // with none on the ends where pieces meet.
        for (int i = 1; i < 3; ++i) {
            const float y = h * static_cast<float>(i) / 3.f;
            // The inset keeps the rings within the narrowing outline: for w = 30 the left edge at
            // two thirds of the height is near 3.4 and the line starts at 3.6.
            c.p.line({w * 0.12f, y}, {w * 0.88f, y}, 1.2f, kLine);
        }
    });
}

SpritePtr eye() {
    ShapePainter p(14, 14);
    p.fillCircle({7.f, 7.f}, 6.5f, Color{1.f, 0.85f, 0.2f, 1.f});
    // Taller than wide, which gives a slit pupil; the small highlight drawn last sits up and to
    // the left of it.
    p.fillEllipse({7.f, 7.f}, {1.6f, 5.f}, kDark);
    p.strokeCircle({7.f, 7.f}, 6.f, 1.2f, kDark);
    p.fillCircle({5.f, 9.5f}, 1.2f, kLight);
    return p.toSprite(PixelsPerUnit);
}

SpritePtr visor() {
    ShapePainter p(24, 24);
    // The rim is this larger disc showing around the glass drawn over it, 11.5 - 9 = 2.5 pixels
    // wide.
    p.fillCircle({12.f, 12.f}, 11.5f, kLine);
    // The gradient is centred up and to the left of the glass, so the far lower right lies beyond
    // its radius of 11 and is fully shaded.
    p.fillCircle({12.f, 12.f}, 9.f, Paint::radial({9.f, 15.f}, 11.f, kLight, kShade));
    p.fillEllipse({8.5f, 15.f}, {3.f, 1.8f}, Color{1.f, 1.f, 1.f, 0.9f});
    return p.toSprite(PixelsPerUnit);
}

SpritePtr decal() {
    ShapePainter p(10, 16);
    for (int i = 0; i < 3; ++i) {
        // Three slanted stripes at y = 3, 8 and 13; the highest ends at 14, which leaves room for
        // its thickness in the 16 pixel canvas.
        const float y = 3.f + 5.f * static_cast<float>(i);
        p.line({2.f, y - 2.f}, {8.f, y + 1.f}, 2.f, Color{0.15f, 0.15f, 0.15f, 0.85f});
    }
    return p.toSprite(PixelsPerUnit);
}

SpritePtr spike() {
    ShapePainter p(16, 20);
    std::vector<Vec2> s = {{1.f, 1.f}, {15.f, 1.f}, {8.f, 19.f}};
    // Shaded from base to tip instead of across, so both flanks look alike.
    p.fillPolygon(s, Paint::linear({0.f, 0.f}, {0.f, 20.f}, kShade, kLight));
    p.strokePolygon(s, 1.2f, kLine);
    return p.toSprite(PixelsPerUnit);
}

// The second colour has no opacity, so the glow can fade out without a visible edge.
SpritePtr glow() { return creature::JetArt::glow(PixelsPerUnit, Color{1.f, 0.85f, 0.4f, 0.9f}, Color{1.f, 0.35f, 0.05f, 0.f}); }

SpritePtr flare() {
    ShapePainter p(40, 40);
    // The gradient reaches zero opacity at radius 20, so at the disc's edge of 19.5 only about
    // 0.025 is left and no rim shows.
    p.fillCircle({20.f, 20.f}, 19.5f, Paint::radial({20.f, 20.f}, 20.f, Color{1.f, 1.f, 1.f, 1.f}, Color{0.3f, 0.9f, 1.f, 0.f}));
    p.fillCircle({20.f, 20.f}, 6.f, kLight);
    return p.toSprite(PixelsPerUnit);
}

SpritePtr indicator() {
    ShapePainter p(16, 16);
    // Unlike the flare, the outer colour keeps some opacity: at the edge of 7.5 about 0.16
    // remains, so the disc's border stays faintly visible.
    p.fillCircle({8.f, 8.f}, 7.5f, Paint::radial({8.f, 8.f}, 8.f, Color{0.85f, 1.f, 1.f, 1.f}, Color{0.2f, 0.8f, 1.f, 0.1f}));
    return p.toSprite(PixelsPerUnit);
}

}  // namespace content::KaijuArt
