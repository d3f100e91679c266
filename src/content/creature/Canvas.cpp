#include "content/creature/Canvas.h"

#include <algorithm>
#include <cmath>

namespace content::creature {

int Canvas::pixels(float units, float ppu) { return std::max(4, static_cast<int>(std::lround(units * ppu))); }

Canvas::Canvas(eng::Vec2 size, float ppu)
    : p(pixels(size.x, ppu), pixels(size.y, ppu)),
      w(static_cast<float>(pixels(size.x, ppu))),
      h(static_cast<float>(pixels(size.y, ppu))),
      pixelsPerUnit(ppu) {}

}  // namespace content::creature
