#pragma once
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vec2.h"
#include "engine/render/Sprite.h"

namespace characters::parts {

// Simple test shapes from a polygon, apart from any atlas.
class ShapeFactory {
public:
    // A sprite of the polygon (points in pixels) in a texture of its box rounded up plus `margin`
    // pixels on every side: outside transparent, inside within `margin` of an edge `edgeColor`,
    // the rest opaque white. Null for fewer than 3 points.
    static eng::render::SpritePtr CreateSpriteFromPolygon(const std::vector<eng::Vec2>& points, int margin,
                                                          eng::Color edgeColor = eng::Color::black(),
                                                          float pixelsPerUnit = 100.f);
};

}  // namespace characters::parts
