/*
 * Generates polygon outlines as point lists, with arc as the base: circle is a full-turn arc, and
 * roundedBox joins four quarter arcs.
 */
#include "content/atlas/AtlasShapes.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace content::AtlasShapes {

Points arc(eng::Vec2 centre, eng::Vec2 radii, int count, float fromDegrees, float toDegrees) {
    Points out;
    // At least two points, or the open arc's step count below would be zero and divide by zero.
    count = std::max(count, 2);
    const bool fullTurn = std::abs(toDegrees - fromDegrees) >= 360.f;
    // Four points over 0 to 90 degrees take three steps (0, 30, 60, 90); over a full turn they
    // take four (0, 90, 180, 270).
    const int steps = fullTurn ? count : count - 1;
    for (int i = 0; i < count; ++i) {
        const float deg = fromDegrees + (toDegrees - fromDegrees) * static_cast<float>(i) / static_cast<float>(steps);
        const float rad = deg * std::numbers::pi_v<float> / 180.f;
        out.push_back({centre.x + radii.x * std::cos(rad), centre.y + radii.y * std::sin(rad)});
    }
    return out;
}

Points circle(eng::Vec2 centre, float radius, int count) { return arc(centre, {radius, radius}, count); }

Points roundedBox(eng::Vec2 min, eng::Vec2 size, float radius, int perCorner) {
    // A 10 by 4 box asked for radius 5 gets 2, so corners never overlap.
    radius = std::clamp(radius, 0.f, std::min(size.x, size.y) * 0.5f);
    const eng::Vec2 max = min + size;
    const eng::Vec2 corners[4] = {{max.x - radius, min.y + radius},
                                  {max.x - radius, max.y - radius},
                                  {min.x + radius, max.y - radius},
                                  {min.x + radius, min.y + radius}};
    Points out;
    for (int c = 0; c < 4; ++c) {
        // Starts at -90, 0, 90 and 180 degrees, matching the corner order from bottom right
        // counter-clockwise.
        const float from = -90.f + 90.f * c;
        Points corner = arc(corners[c], {radius, radius}, std::max(perCorner, 2), from, from + 90.f);
        out.insert(out.end(), corner.begin(), corner.end());
    }
    return out;
}

Points moved(Points points, eng::Vec2 offset) {
    for (eng::Vec2& p : points) p += offset;
    return points;
}

}  // namespace content::AtlasShapes
