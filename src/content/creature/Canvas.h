#pragma once
#include <functional>

#include "engine/math/Vec2.h"
#include "engine/render/ShapePainter.h"
#include "engine/render/Sprite.h"

namespace content::creature {

// A picture of a creature's body piece drawn in code: a painter sized to the piece's box (in
// world units, at so many pixels per unit, never under four pixels a side) and its width and
// height in pixels.
struct Canvas {
    eng::render::ShapePainter p;
    float w, h;
    float pixelsPerUnit;

    Canvas(eng::Vec2 size, float pixelsPerUnit);
    eng::render::SpritePtr sprite() const { return p.toSprite(pixelsPerUnit); }
    // The sprite of a canvas of this size that `paint` paints the first time its picture is
    // needed (when it is first drawn): a fighter's pieces cost nothing to build until shown.
    static eng::render::SpritePtr later(eng::Vec2 size, float pixelsPerUnit, std::function<void(Canvas&)> paint);

    // Pixels for a length in world units, at least four.
    static int pixels(float units, float pixelsPerUnit);
};

}  // namespace content::creature
