#pragma once
// Building blocks for atlases of metal fighters: a part shaded as lit metal, and a flat sub-shape.
#include "characters/parts/PartDefinition.h"
#include "content/atlas/AtlasShapes.h"
#include "engine/math/Color.h"

namespace content::AtlasParts {

// How a metal atlas draws its parts: band widths in pixels, a vertical light-to-dark gradient.
struct MetalFinish {
    int pixelsPerUnit = 100;
    int outline = 4;
    int shade = 4;
    eng::Color light{1.f, 1.f, 1.f, 1.f};
    eng::Color dark{0.72f, 0.72f, 0.72f, 1.f};
    eng::Color shadeColour{0.62f, 0.62f, 0.62f, 1.f};
};

characters::parts::PartDefinition metalPart(characters::parts::PartId id, AtlasShapes::Points vertices,
                                            const MetalFinish& finish);
characters::parts::SubShapeDefinition subShape(const char* name, eng::Color colour, AtlasShapes::Points vertices);

}  // namespace content::AtlasParts
