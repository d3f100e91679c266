#pragma once
#include "content/creature/Canvas.h"
#include "engine/math/Color.h"
#include "engine/math/Vec2.h"

namespace content::creature {

// The light shades an armoured creature's pieces are painted in, so its colour set tints them:
// the plate's face, its shadow, its lines and a highlight, the outline's width, and the size of
// a rivet and of its glint (pixels).
struct PlateShades {
    eng::Color fill, shade, line, light;
    float outline;
    float rivetRadius, rivetGlint;

    // A plate over the whole canvas with rounded corners of that radius, lit from the top left:
    // a light rim around a face in the fill shade, and its outline.
    void plate(Canvas& c, float radius) const;
    // A rivet head at a place in the canvas, its glint up and to the left.
    void rivet(Canvas& c, eng::Vec2 at) const;
};

}  // namespace content::creature
