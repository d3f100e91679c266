/*
 * Paints the robot's body pieces, small fittings and effect marks as sprites. The larger pieces
 * take a size and are laid out in shares of it, with fixed widths for lines and rivets, while the
 * small ones use a fixed canvas. Plates stay near white and grey so that a tint can colour them.
 * Shapes are painted over the ones before them, so the order of calls is the order of layers.
 * Coordinates start at the bottom left, with y pointing up.
 */
#include "content/robot/RobotArt.h"

#include <algorithm>
#include <vector>

#include "content/creature/Canvas.h"
#include "content/creature/JetArt.h"
#include "content/creature/PlateShades.h"
#include "engine/math/Color.h"
#include "engine/render/ShapePainter.h"

namespace content::RobotArt {

namespace {

using creature::Canvas;
using eng::Color;
using eng::Vec2;
using eng::render::Paint;
using eng::render::Rect;
using eng::render::ShapePainter;

// Shades of a tinted piece: the plate, its shadow, its seams and a highlight; glass and dark
// metal keep their own colours.
const Color kFill{0.94f, 0.94f, 0.94f, 1.f};
const Color kShade{0.72f, 0.72f, 0.74f, 1.f};
const Color kLine{0.32f, 0.32f, 0.35f, 1.f};
const Color kLight{1.f, 1.f, 1.f, 1.f};
const Color kDark{0.16f, 0.17f, 0.2f, 1.f};
const Color kGlass{0.35f, 0.55f, 0.7f, 1.f};
// Shared by the plating and the outlines drawn by hand on the fist and boot. Those outlines are
// inset by 1, half of this width, so the insets have to follow a change here.
constexpr float kOutline = 2.f;
// Plates with bevelled corners lit from the top left, with their rivets.
const creature::PlateShades kPlating{kFill, kShade, kLine, kLight, kOutline, 2.f, 0.9f};

// The gradient runs from the top left corner to the bottom right, so shapes filled with it are lit
// from the same side as the plates.
Paint litPlate(const Canvas& c) { return Paint::linear({0.f, c.h}, {c.w, 0.f}, kLight, kShade); }

// Horizontal seams at the given shares of the height.
void seams(Canvas& c, std::initializer_list<float> at) {
    // Seams stop 4 short of both sides, which keeps them off the outline.
    for (float s : at) c.p.line({4.f, c.h * s}, {c.w - 4.f, c.h * s}, 1.3f, kLine);
}

}  // namespace

// The painting function captures nothing and reads its measures from the canvas, so it does not
// depend on this call's variables; the other sized pieces work the same way.
SpritePtr head(Vec2 size) {
    return Canvas::later(size, PixelsPerUnit, [](Canvas& c) {
        const float w = c.w, h = c.h;
        kPlating.plate(c, 9.f);
        // The brow over the visor slot, the chin vents and an antenna stub on top.
        c.p.fillRect({5.f, h * 0.62f, w - 10.f, 3.f}, kShade);
        c.p.line({5.f, h * 0.62f}, {w - 5.f, h * 0.62f}, 1.2f, kLine);
        for (int i = 0; i < 3; ++i) {
            const float x = w * (0.3f + 0.2f * static_cast<float>(i));
            c.p.line({x, 5.f}, {x, h * 0.22f}, 1.6f, kLine);
        }
        // Centred, since 44% plus half of 12% is the middle of the width; it ends 1 below the top
        // edge.
        c.p.fillRoundedBox({w * 0.44f, h - 6.f, w * 0.12f, 5.f}, 2.f, kLine);
        kPlating.rivet(c, {6.f, h * 0.35f});
        kPlating.rivet(c, {w - 6.f, h * 0.35f});
    });
}

SpritePtr cabin(Vec2 size) {
    return Canvas::later(size, PixelsPerUnit, [](Canvas& c) {
        const float w = c.w, h = c.h;
        kPlating.plate(c, 10.f);
        // The inner two columns of the middle rows: the window above, the seats below.
        const float x0 = w * 0.25f, iw = w * 0.5f;
        // On an 80 by 80 canvas the inner columns run from 20 to 60, and the window is a 36 by 16
        // box starting at (22, 42), 2 inside its cell on each side.
        c.p.fillRoundedBox({x0 + 2.f, h * 0.5f + 2.f, iw - 4.f, h * 0.25f - 4.f}, 4.f,
                           Paint::linear({x0, h * 0.75f}, {x0 + iw, h * 0.5f}, Color::Lerp(kGlass, kLight, 0.4f), kGlass));
        c.p.strokeRoundedBox({x0 + 2.f, h * 0.5f + 2.f, iw - 4.f, h * 0.25f - 4.f}, 4.f, 1.5f, kLine);
        c.p.line({x0 + 6.f, h * 0.7f}, {x0 + 12.f, h * 0.56f}, 1.5f, Color{1.f, 1.f, 1.f, 0.7f});
        for (int s = 0; s < 2; ++s) {
            const float sx = x0 + static_cast<float>(s) * iw * 0.5f;
            c.p.fillRoundedBox({sx + 3.f, h * 0.25f + 2.f, iw * 0.5f - 6.f, h * 0.25f - 4.f}, 3.f, kDark);
            // The cushion takes 12 off the cell's height, so the canvas must be taller than 48 for
            // any of it to remain; at 80 it is 8 high.
            c.p.fillRoundedBox({sx + 5.f, h * 0.25f + 4.f, iw * 0.5f - 10.f, h * 0.25f - 12.f}, 2.f, kShade);
            c.p.fillRect({sx + 5.f, h * 0.5f - 7.f, iw * 0.5f - 10.f, 3.f}, kLight);
        }
        // The armour around them.
        seams(c, {0.25f, 0.75f});
        // Together with the two seams, these uprights close the frame around the window and seats.
        c.p.line({x0, h * 0.25f}, {x0, h * 0.75f}, 1.3f, kLine);
        c.p.line({x0 + iw, h * 0.25f}, {x0 + iw, h * 0.75f}, 1.3f, kLine);
        for (float x : {7.f, w - 7.f})
            for (float y : {7.f, h - 7.f}) kPlating.rivet(c, {x, y});
    });
}

SpritePtr belly(Vec2 size) {
    return Canvas::later(size, PixelsPerUnit, [](Canvas& c) {
        kPlating.plate(c, 7.f);
        // A flexible band: three ribs across.
        seams(c, {0.3f, 0.55f, 0.8f});
    });
}

SpritePtr pelvis(Vec2 size) {
    return Canvas::later(size, PixelsPerUnit, [](Canvas& c) {
        const float w = c.w, h = c.h;
        kPlating.plate(c, 9.f);
        c.p.line({6.f, h * 0.55f}, {w - 6.f, h * 0.55f}, 1.5f, kLine);
        // Measured by the shorter side, so the disc keeps its proportion on a wide or a tall
        // pelvis.
        c.p.fillCircle({w * 0.5f, h * 0.3f}, std::min(w, h) * 0.15f, kShade);
        c.p.strokeCircle({w * 0.5f, h * 0.3f}, std::min(w, h) * 0.15f, 1.5f, kLine);
        for (float x : {6.f, w - 6.f}) kPlating.rivet(c, {x, h - 6.f});
    });
}

SpritePtr upperArm(Vec2 size) {
    return Canvas::later(size, PixelsPerUnit, [](Canvas& c) {
        const float w = c.w, h = c.h;
        // A radius of 45% of the shorter side makes the ends almost half circles: a 20 by 40 arm
        // gets 9, where 10 would be a full half circle.
        kPlating.plate(c, std::min(w, h) * 0.45f);
        // The shoulder joint at the top.
        c.p.fillCircle({w * 0.5f, h - w * 0.5f}, w * 0.3f, kShade);
        c.p.strokeCircle({w * 0.5f, h - w * 0.5f}, w * 0.3f, 1.5f, kLine);
        c.p.line({w * 0.3f, h * 0.15f}, {w * 0.3f, h * 0.55f}, 1.2f, kShade);
    });
}

SpritePtr fist(Vec2 size) {
    return Canvas::later(size, PixelsPerUnit, [](Canvas& c) {
        const float w = c.w, h = c.h;
        // The forearm in the top two thirds, its elbow at the top.
        c.p.fillRoundedBox({0.f, h / 3.f, w, h * 2.f / 3.f}, w * 0.35f, litPlate(c));
        c.p.strokeRoundedBox({1.f, h / 3.f + 1.f, w - 2.f, h * 2.f / 3.f - 2.f}, w * 0.35f, kOutline, kLine);
        c.p.fillCircle({w * 0.5f, h - w * 0.45f}, w * 0.22f, kShade);
        c.p.line({w * 0.2f, h * 0.42f}, {w * 0.8f, h * 0.42f}, 1.4f, kLine);
        // Three square fingers.
        const float fw = w / 3.f;
        for (int f = 0; f < 3; ++f) {
            const float x0 = fw * static_cast<float>(f);
            // The fingers reach up to h / 3 + 2, which is 2 past the forearm's lower edge, and are
            // painted after it, so no gap shows between them.
            c.p.fillRoundedBox({x0 + 1.f, 1.f, fw - 2.f, h / 3.f + 1.f}, 3.f, kFill);
            c.p.strokeRoundedBox({x0 + 1.f, 1.f, fw - 2.f, h / 3.f + 1.f}, 3.f, 1.2f, kLine);
            c.p.line({x0 + 3.f, h / 6.f}, {x0 + fw - 3.f, h / 6.f}, 1.f, kShade);
        }
    });
}

SpritePtr leg(Vec2 size) {
    return Canvas::later(size, PixelsPerUnit, [](Canvas& c) {
        const float w = c.w, h = c.h;
        kPlating.plate(c, std::min(w, h) * 0.4f);
        // The joint's centre lies half a width below the top, in the middle of the rounded end: on
        // a 20 by 40 leg that is (10, 30) with a radius of 6.
        c.p.fillCircle({w * 0.5f, h - w * 0.5f}, w * 0.3f, kShade);
        c.p.strokeCircle({w * 0.5f, h - w * 0.5f}, w * 0.3f, 1.5f, kLine);
        seams(c, {0.35f});
        // This plate covers 10 to 28% of the height, so it stays clear of the seam at 35%.
        c.p.fillRoundedBox({w * 0.25f, h * 0.1f, w * 0.5f, h * 0.18f}, 3.f, kShade);
    });
}

SpritePtr boot(Vec2 size) {
    return Canvas::later(size, PixelsPerUnit, [](Canvas& c) {
        const float w = c.w, h = c.h;
        // The upper boot, narrower, and the sole with three nozzles.
        c.p.fillRoundedBox({w * 0.1f, h * 0.45f, w * 0.65f, h * 0.55f}, 6.f, litPlate(c));
        c.p.strokeRoundedBox({w * 0.1f + 1.f, h * 0.45f + 1.f, w * 0.65f - 2.f, h * 0.55f - 2.f}, 6.f, kOutline, kLine);
        // The sole rises to 52% of the height and the upper starts at 45%, so the sole covers the
        // upper's lower edge. It takes the full width while the upper ends at 75%, which leaves
        // the toe out on the right.
        c.p.fillRoundedBox({0.f, 0.f, w, h * 0.52f}, 6.f, Paint::linear({0.f, h * 0.5f}, {w, 0.f}, kFill, kShade));
        c.p.strokeRoundedBox({1.f, 1.f, w - 2.f, h * 0.52f - 2.f}, 6.f, kOutline, kLine);
        const float nw = w / 3.f;
        for (int n = 0; n < 3; ++n) {
            // Nozzles sit in the middle of three equal columns: on a boot 60 wide the centres are
            // 10, 30 and 50, and each nozzle is 12 wide.
            const float cx = nw * (static_cast<float>(n) + 0.5f);
            c.p.fillRoundedBox({cx - nw * 0.3f, 2.f, nw * 0.6f, h * 0.16f}, 2.f, kDark);
        }
    });
}

SpritePtr visor() {
    // Facing right: the glass reaches the front edge.
    ShapePainter p(20, 10);
    p.fillRoundedBox({0.f, 0.f, 20.f, 10.f}, 4.f, kLight);
    // Inset by 2 from the white box beneath, which leaves a bright rim around the glass.
    p.fillRoundedBox({2.f, 2.f, 16.f, 6.f}, 3.f, Paint::linear({2.f, 8.f}, {18.f, 2.f}, kLight, kShade));
    p.line({12.f, 7.f}, {16.f, 3.f}, 1.2f, Color{1.f, 1.f, 1.f, 0.9f});
    return p.toSprite(PixelsPerUnit);
}

SpritePtr neck() {
    ShapePainter p(16, 12);
    p.fillRoundedBox({0.f, 0.f, 16.f, 12.f}, 3.f, kDark);
    // Lines at 4 and 8 split the height of 12 into three equal rings.
    for (int i = 1; i < 3; ++i) p.line({1.f, 4.f * static_cast<float>(i)}, {15.f, 4.f * static_cast<float>(i)}, 1.2f, kLine);
    return p.toSprite(PixelsPerUnit);
}

SpritePtr bootCap() {
    ShapePainter p(16, 6);
    p.fillRoundedBox({0.f, 0.f, 16.f, 6.f}, 2.5f, kFill);
    p.strokeRoundedBox({0.5f, 0.5f, 15.f, 5.f}, 2.5f, 1.f, kLine);
    return p.toSprite(PixelsPerUnit);
}

SpritePtr stripe() {
    ShapePainter p(20, 8);
    for (int i = 0; i < 3; ++i) {
        // The stripes start at 2, 8 and 14, each 3 wide with a gap of 3, and lean 3 to the right.
        // The last one's top corner lands on 20, exactly the canvas edge.
        const float x = 2.f + 6.f * static_cast<float>(i);
        p.fillPolygon({{x, 0.f}, {x + 3.f, 0.f}, {x + 6.f, 8.f}, {x + 3.f, 8.f}}, Color{0.12f, 0.12f, 0.14f, 0.8f});
    }
    return p.toSprite(PixelsPerUnit);
}

SpritePtr bolt() {
    ShapePainter p(10, 14);
    // The points follow the outline in order, with (5, 6) and (5, 8) as the inner corners of the
    // zigzag; another order would make the edges cross.
    p.fillPolygon({{6.f, 14.f}, {1.f, 6.f}, {5.f, 6.f}, {3.f, 0.f}, {9.f, 8.f}, {5.f, 8.f}}, Color{1.f, 0.85f, 0.2f, 0.95f});
    return p.toSprite(PixelsPerUnit);
}

SpritePtr glow() { return creature::JetArt::glow(PixelsPerUnit, Color{0.6f, 0.9f, 1.f, 0.9f}, Color{0.1f, 0.4f, 1.f, 0.f}); }

SpritePtr rocketMark() {
    ShapePainter p(16, 16);
    // The fourth point, (8, 8), notches the base and turns the triangle into an arrowhead. The
    // outline below repeats the same points, so the two must change together.
    p.fillPolygon({{2.f, 4.f}, {8.f, 14.f}, {14.f, 4.f}, {8.f, 8.f}}, Paint::solid(Color{1.f, 0.35f, 0.1f, 1.f}));
    p.strokePolygon({{2.f, 4.f}, {8.f, 14.f}, {14.f, 4.f}, {8.f, 8.f}}, 1.f, Paint::solid(Color{0.3f, 0.08f, 0.02f, 1.f}));
    return p.toSprite(PixelsPerUnit);
}

SpritePtr slamRing() {
    ShapePainter p(64, 64);
    p.fillCircle({32.f, 32.f}, 31.f, Paint::radial({32.f, 32.f}, 32.f, Color{1.f, 0.95f, 0.8f, 0.15f}, Color{1.f, 0.7f, 0.3f, 0.f}));
    // The line covers radii 26 to 30, inside the canvas's half width of 32, so it is not cut off.
    // The slam blasts and the repulse wave both use this picture, so a change shows in both.
    p.strokeCircle({32.f, 32.f}, 28.f, 4.f, Paint::solid(Color{1.f, 0.85f, 0.5f, 0.85f}));
    return p.toSprite(PixelsPerUnit);
}

}  // namespace content::RobotArt
