/*
 * Paints plates and rivets by layering shapes, where each later shape covers part of the one
 * before, so the order of the calls matters.
 */
#include "content/creature/PlateShades.h"

#include <algorithm>

namespace content::creature {

using eng::render::Paint;

void PlateShades::plate(Canvas& c, float radius) const {
    c.p.fillRoundedBox({0.f, 0.f, c.w, c.h}, radius, Paint::linear({0.f, c.h}, {c.w, 0.f}, light, shade));
    // An outline of 1.5 insets the face 3 pixels on each side, leaving the rim visible; the corner
    // radius shrinks with it but stays at least 1.
    c.p.fillRoundedBox({outline * 2.f, outline * 2.f, c.w - outline * 4.f, c.h - outline * 4.f}, std::max(1.f, radius - 3.f),
                       Paint::linear({0.f, c.h}, {c.w, 0.f}, fill, shade));
    c.p.strokeRoundedBox({1.f, 1.f, c.w - 2.f, c.h - 2.f}, radius, outline, line);
}

void PlateShades::rivet(Canvas& c, eng::Vec2 at) const {
    c.p.fillCircle(at, rivetRadius, line);
    c.p.fillCircle(at + eng::Vec2{-0.6f, 0.6f}, rivetGlint, light);
}

}  // namespace content::creature
