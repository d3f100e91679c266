/*
 * Fills in part definitions for metal atlases: metalPart spreads one shared finish over a part,
 * while subShape makes a flat-coloured detail with a name.
 */
#include "content/atlas/MetalPart.h"

#include <utility>

namespace content::AtlasParts {

characters::parts::PartDefinition metalPart(characters::parts::PartId id, AtlasShapes::Points vertices,
                                            const MetalFinish& finish) {
    characters::parts::PartDefinition def;
    def.partId = id;
    // The outline is taken by value and moved, so a caller passing a temporary avoids a copy of
    // the points.
    def.vertices = std::move(vertices);
    def.outlineThickness = finish.outline;
    def.shadeWidth = finish.shade;
    def.shadeColor = finish.shadeColour;
    def.pixelsPerUnit = finish.pixelsPerUnit;
    def.useLinearGradient = true;
    def.gradientMode = characters::parts::GradientMode::DarkToLight;
    def.gradientLightColor = finish.light;
    def.gradientDarkColor = finish.dark;
    // The gradient runs along +y, the vertical axis of the outlines.
    def.gradientDirection = {0.f, 1.f};
    return def;
}

characters::parts::SubShapeDefinition subShape(const char* name, eng::Color colour, AtlasShapes::Points vertices) {
    characters::parts::SubShapeDefinition s;
    s.name = name;
    s.fillColor = colour;
    s.vertices = std::move(vertices);
    return s;
}

}  // namespace content::AtlasParts
