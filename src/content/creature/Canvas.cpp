/*
 * Gives a body piece its pixel-sized painter and postpones the painting, with both routes taking
 * their size from the same rounding so the promised picture and the painted one agree.
 */
#include "content/creature/Canvas.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace content::creature {

// At 40 pixels a unit, 1.28 units round to 51 pixels, while 0.05 units give 2 and are raised to 4.
int Canvas::pixels(float units, float ppu) { return std::max(4, static_cast<int>(std::lround(units * ppu))); }

Canvas::Canvas(eng::Vec2 size, float ppu)
    : p(pixels(size.x, ppu), pixels(size.y, ppu)),
      w(static_cast<float>(pixels(size.x, ppu))),
      h(static_cast<float>(pixels(size.y, ppu))),
      pixelsPerUnit(ppu) {}

eng::render::SpritePtr Canvas::later(eng::Vec2 size, float ppu, std::function<void(Canvas&)> paint) {
    // The closure owns its paint function, because it runs after this call has returned.
    return eng::render::ShapePainter::DeferredSprite(
        pixels(size.x, ppu), pixels(size.y, ppu), ppu, [size, ppu, paint = std::move(paint)](eng::render::ShapePainter& out) {
            Canvas c(size, ppu);
            if (paint) paint(c);
            out = std::move(c.p);
        });
}

}  // namespace content::creature
