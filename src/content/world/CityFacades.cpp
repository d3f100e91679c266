/*
 * Paints building fronts and their neon outlines as sprites. A caller first takes a palette for
 * the kind and variant, then passes it to paint, which returns a sprite of known size whose
 * drawing is put off to a callback; that callback picks the painter for the kind. The painters
 * work on a grid of 30-pixel cells, 1.5 units each, with y growing upward and row 0 at the street.
 * Later shapes cover earlier ones, so the order of the drawing calls matters.
 */
#include "content/world/CityFacades.h"

#include <algorithm>
#include <vector>

#include "engine/render/ShapePainter.h"

namespace content::CityFacades {

namespace {

using eng::Color;
using eng::Vec2;
using eng::render::Paint;
using eng::render::Rect;
using eng::render::ShapePainter;

Color rgb(int r, int g, int b) { return Color::FromBytes(static_cast<uint8_t>(r), static_cast<uint8_t>(g), static_cast<uint8_t>(b)); }
Color shade(const Color& c, float k) { return Color(c.r * k, c.g * k, c.b * k, c.a); }

constexpr float C = static_cast<float>(CellPixels);

// A window in a cell whose lower-left pixel is (x, y): frame, glass fading down, a mullion.
void window(ShapePainter& p, float x, float y, const FacadePalette& f, float inset, bool cross) {
    // The inset leaves a strip of wall round the frame: 5 makes a 20-pixel frame with 17 pixels of
    // glass, 3 makes 24 and 21.
    const Rect frame{x + inset, y + inset, C - 2.f * inset, C - 2.f * inset};
    p.fillRect(frame, f.trim);
    const Rect glass{frame.x + 1.5f, frame.y + 1.5f, frame.width - 3.f, frame.height - 3.f};
    p.fillRect(glass, Paint::linear({0.f, glass.y + glass.height}, {0.f, glass.y}, f.glassTop, f.glassBottom));
    // A sky reflection across the upper corner.
    p.line({glass.x + 2.f, glass.y + glass.height - 2.f}, {glass.x + 6.f, glass.y + glass.height - 6.f}, 1.5f,
           Color(1.f, 1.f, 1.f, 0.35f));
    // The bars go on last, so that they cover the reflection.
    if (cross) {
        p.line({glass.x + glass.width * 0.5f, glass.y}, {glass.x + glass.width * 0.5f, glass.y + glass.height}, 1.f, f.trim);
        p.line({glass.x, glass.y + glass.height * 0.55f}, {glass.x + glass.width, glass.y + glass.height * 0.55f}, 1.f, f.trim);
    }
}

void door(ShapePainter& p, float x, float y, const FacadePalette& f) {
    // The frame shows 2 pixels at each side of the door and 3 above it, but none below, since the
    // door stands on the ground.
    p.fillRect({x + 5.f, y, C - 10.f, C - 4.f}, f.trim);
    p.fillRect({x + 7.f, y, C - 14.f, C - 7.f}, f.accent);
    p.fillCircle({x + C - 9.5f, y + 8.f}, 1.f, f.trim);
}

void officeTower(ShapePainter& p, int columns, int rows, const FacadePalette& f) {
    const float w = C * static_cast<float>(columns), h = C * static_cast<float>(rows);
    p.fillRect({0.f, 0.f, w, h}, Paint::linear({0.f, 0.f}, {w, 0.f}, f.wall, shade(f.wall, 0.8f)));
    // Floor slabs between the rows, piers between the columns.
    for (int r = 0; r < rows; ++r) p.fillRect({0.f, C * static_cast<float>(r), w, 2.f}, shade(f.wall, 0.7f));
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < columns; ++c) {
            const float x = C * static_cast<float>(c), y = C * static_cast<float>(r);
            // Integer halving puts the door in the middle column, or just right of the middle:
            // column 1 of 3, column 2 of 4. Windows are lifted 2 pixels to clear the floor slab.
            if (r == 0 && c == columns / 2) door(p, x, y, f);
            else window(p, x, y + 2.f, f, 3.f, false);
        }
    // Parapet and roof plant along the top row.
    p.fillRect({0.f, h - 3.f, w, 3.f}, f.trim);
    p.fillRect({w * 0.2f, h - 6.f, w * 0.15f, 3.f}, shade(f.trim, 0.8f));
}

void brickHouse(ShapePainter& p, int columns, int rows, const FacadePalette& f) {
    const float w = C * static_cast<float>(columns), h = C * static_cast<float>(rows);
    p.fillRect({0.f, 0.f, w, h}, f.wall);
    // Courses of bricks: a mortar line every 4 pixels, joints staggered course by course.
    const Color mortar = shade(f.wall, 0.72f);
    for (int k = 0; k * 4 < static_cast<int>(h); ++k) {
        const float y = static_cast<float>(k * 4);
        p.fillRect({0.f, y, w, 1.f}, mortar);
        // Bricks are 8 pixels long, so starting the odd courses at 4 shifts their joints by half a
        // brick.
        for (float x = (k % 2) ? 4.f : 0.f; x < w; x += 8.f) p.fillRect({x, y, 1.f, 4.f}, mortar);
    }
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < columns; ++c) {
            const float x = C * static_cast<float>(c), y = C * static_cast<float>(r);
            // The door belongs to the second column, so a house one column wide shows windows
            // alone.
            if (r == 0 && c == 1) {
                door(p, x, y, f);
                continue;
            }
            window(p, x, y, f, 5.f, true);
            // The sill is a pixel wider than the frame at each side and ends at y + 5, where the
            // frame begins.
            p.fillRect({x + 4.f, y + 3.f, C - 8.f, 2.f}, shade(f.trim, 0.9f));  // sill
        }
    // Cornice.
    p.fillRect({0.f, h - 4.f, w, 4.f}, f.accent);
    // A dark line under the cornice. The top row's frames end 5 pixels below the roof, so the two
    // bands touch them without covering them.
    p.fillRect({0.f, h - 5.f, w, 1.f}, shade(f.accent, 0.6f));
}

void shop(ShapePainter& p, int columns, int rows, const FacadePalette& f) {
    const float w = C * static_cast<float>(columns), h = C * static_cast<float>(rows);
    p.fillRect({0.f, 0.f, w, h}, f.wall);
    // Upper floors: plain windows.
    for (int r = 2; r < rows; ++r)
        for (int c = 0; c < columns; ++c) window(p, C * static_cast<float>(c), C * static_cast<float>(r), f, 5.f, true);
    // The sign band.
    p.fillRect({0.f, C + 6.f, w, C - 8.f}, f.accent);
    p.strokeRoundedBox({2.f, C + 8.f, w - 4.f, C - 12.f}, 2.f, 1.5f, f.trim);
    for (int c = 0; c < columns; ++c) p.fillCircle({C * (static_cast<float>(c) + 0.5f), C + 6.f + (C - 8.f) * 0.5f}, 3.f, f.glassTop);
    // Striped awning.
    for (int k = 0; k * 6 < static_cast<int>(w); ++k)
        p.fillRect({static_cast<float>(k * 6), C + 1.f, 6.f, 5.f}, (k % 2) ? f.trim : f.accent);
    // The shop front and its door.
    p.fillRect({2.f, 0.f, w - C - 2.f, C}, f.trim);
    // The front stops one cell short of the right edge to leave room for the door; the glass is
    // set in by 2 pixels, so that the trim shows round it as a frame.
    p.fillRect({4.f, 2.f, w - C - 6.f, C - 4.f}, Paint::linear({0.f, C}, {0.f, 0.f}, f.glassTop, f.glassBottom));
    door(p, w - C, 0.f, f);
}

void waterTower(ShapePainter& p, int columns, int rows, const FacadePalette& f) {
    const float w = C * static_cast<float>(columns), h = C * static_cast<float>(rows);
    // Half the rows, rounded down but at least one, go to the legs and the rest to the tank: 5
    // rows give 60 pixels of legs and 90 above them.
    const float legs = C * static_cast<float>(std::max(rows / 2, 1));
    // The pump house and steel legs below.
    p.fillRect({0.f, 0.f, w, legs}, shade(f.wall, 0.55f));
    p.fillRect({0.f, 0.f, w, 10.f}, f.trim);
    for (float x : {2.f, w - 5.f}) p.fillRect({x, 0.f, 3.f, legs}, f.accent);
    p.line({4.f, 10.f}, {w - 4.f, legs - 2.f}, 2.f, f.accent);
    p.line({w - 4.f, 10.f}, {4.f, legs - 2.f}, 2.f, f.accent);
    p.fillRect({0.f, legs - 3.f, w, 3.f}, f.accent);
    // The wooden tank: staves and hoops, and its roof.
    const float top = h - 6.f;
    p.fillRect({1.f, legs, w - 2.f, top - legs}, Paint::linear({0.f, 0.f}, {w, 0.f}, f.wall, shade(f.wall, 0.75f)));
    for (float x = 5.f; x < w - 2.f; x += 5.f) p.fillRect({x, legs, 1.f, top - legs}, shade(f.wall, 0.6f));
    // The hoops span the full width while the tank is a pixel narrower at each side, so they stand
    // out from it.
    for (float y = legs + 6.f; y < top; y += 12.f) p.fillRect({0.f, y, w, 2.f}, f.trim);
    // The roof is 6 pixels high and narrows to 4 at its tip; it takes its colour from glassBottom,
    // as a water tower has no windows.
    p.fillPolygon({{0.f, top}, {w, top}, {w * 0.5f + 2.f, h}, {w * 0.5f - 2.f, h}}, f.glassBottom);
}

}  // namespace

FacadePalette palette(BuildingKind kind, int variant) {
    // Entries follow the field order of FacadePalette: wall, trim, glassTop, glassBottom, accent.
    // Adding one to a list changes n below, and so which palette a wrapped variant lands on.
    static const std::vector<FacadePalette> towers = {
        {rgb(150, 160, 172), rgb(70, 78, 90), rgb(150, 200, 235), rgb(40, 80, 120), rgb(60, 130, 160)},
        {rgb(196, 182, 160), rgb(92, 80, 66), rgb(250, 220, 140), rgb(130, 90, 40), rgb(110, 90, 70)},
        {rgb(88, 96, 112), rgb(40, 44, 54), rgb(120, 230, 220), rgb(20, 70, 90), rgb(40, 120, 130)},
    };
    static const std::vector<FacadePalette> houses = {
        {rgb(168, 74, 52), rgb(236, 230, 214), rgb(170, 210, 230), rgb(60, 90, 120), rgb(90, 60, 44)},
        {rgb(120, 66, 58), rgb(220, 210, 180), rgb(250, 230, 170), rgb(150, 100, 40), rgb(60, 80, 70)},
        {rgb(186, 120, 80), rgb(250, 246, 236), rgb(160, 200, 220), rgb(50, 70, 100), rgb(40, 70, 110)},
    };
    static const std::vector<FacadePalette> shops = {
        {rgb(226, 214, 190), rgb(250, 250, 246), rgb(200, 230, 240), rgb(90, 130, 150), rgb(210, 60, 60)},
        {rgb(180, 200, 190), rgb(246, 246, 240), rgb(250, 240, 190), rgb(170, 130, 60), rgb(40, 120, 80)},
        {rgb(210, 190, 210), rgb(250, 244, 250), rgb(200, 220, 250), rgb(80, 90, 150), rgb(230, 150, 40)},
    };
    static const std::vector<FacadePalette> tanks = {
        {rgb(150, 104, 66), rgb(60, 60, 66), rgb(0, 0, 0), rgb(92, 66, 48), rgb(80, 84, 92)},
        {rgb(124, 126, 130), rgb(50, 52, 58), rgb(0, 0, 0), rgb(180, 60, 50), rgb(66, 70, 78)},
    };
    const std::vector<FacadePalette>* list = &towers;
    switch (kind) {
        case BuildingKind::OfficeTower: list = &towers; break;
        case BuildingKind::BrickHouse: list = &houses; break;
        case BuildingKind::Shop: list = &shops; break;
        case BuildingKind::WaterTower: list = &tanks; break;
    }
    const int n = static_cast<int>(list->size());
    // A negative number's remainder is negative in C++, so n is added and the remainder taken
    // again: with n = 3, variant -1 gives -1, then 2, the last palette, and variant 4 gives 1.
    return (*list)[static_cast<size_t>(((variant % n) + n) % n)];
}

// The size is fixed here while the drawing waits, as buildBuilding reads it straight away to place
// the building. The lambda holds copies because the caller's colours may be gone when it runs.
eng::render::SpritePtr paint(BuildingKind kind, int columns, int rows, const FacadePalette& colours) {
    // Clamped before the capture, so that the picture's size and the painter's loops agree on the
    // same grid.
    columns = std::max(columns, 1);
    rows = std::max(rows, 1);
    // Painted when first drawn: a street's façades cost nothing until they are on screen.
    return ShapePainter::DeferredSprite(CellPixels * columns, CellPixels * rows, PixelsPerUnit,
                                        [kind, columns, rows, colours](ShapePainter& p) {
                                            switch (kind) {
                                                case BuildingKind::OfficeTower: officeTower(p, columns, rows, colours); break;
                                                case BuildingKind::BrickHouse: brickHouse(p, columns, rows, colours); break;
                                                case BuildingKind::Shop: shop(p, columns, rows, colours); break;
                                                case BuildingKind::WaterTower: waterTower(p, columns, rows, colours); break;
                                            }
                                        });
}

eng::render::SpritePtr neonOutline(int columns, int rows, const eng::Color& glow) {
    // Room for the glow on each side of the façade: 6 pixels, or 0.3 units. With the same scale
    // and centre as the façade, the outline fits round it.
    constexpr int margin = 6;
    const int w = CellPixels * std::max(columns, 1) + 2 * margin, h = CellPixels * std::max(rows, 1) + 2 * margin;
    return ShapePainter::DeferredSprite(w, h, PixelsPerUnit, [w, h, glow](ShapePainter& p) {
        // The box lies 3 pixels in from the picture's edge, halfway across the margin and so
        // outside the façade; these numbers must change along with margin.
        const Rect box{3.f, 3.f, static_cast<float>(w - 6), static_cast<float>(h - 6)};
        p.strokeRoundedBox(box, 4.f, 5.f, Color(glow.r, glow.g, glow.b, 0.3f));
        // The narrow bright line goes over the wide faint one, which still shows beside it as a
        // halo.
        p.strokeRoundedBox(box, 4.f, 2.f, glow);
    });
}

}  // namespace content::CityFacades
