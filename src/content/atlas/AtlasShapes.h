#pragma once
// Polygon outlines for authoring atlases in code, in pixels (y up), counter-clockwise.
#include <vector>

#include "engine/math/Vec2.h"

namespace content::AtlasShapes {

using Points = std::vector<eng::Vec2>;

// `count` points on the ellipse from `fromDegrees` to `toDegrees` (both ends included); a full
// turn (360) leaves the closing point out.
Points arc(eng::Vec2 centre, eng::Vec2 radii, int count, float fromDegrees = 0.f, float toDegrees = 360.f);
Points circle(eng::Vec2 centre, float radius, int count);
// A box from `min` of `size` with its corners rounded by `radius` (`perCorner` points each).
Points roundedBox(eng::Vec2 min, eng::Vec2 size, float radius, int perCorner = 4);
// The points moved by `offset`.
Points moved(Points points, eng::Vec2 offset);

}  // namespace content::AtlasShapes
