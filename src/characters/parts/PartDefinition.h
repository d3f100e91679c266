#pragma once
#include <vector>

#include "characters/parts/Edge.h"
#include "characters/parts/GradientMode.h"
#include "characters/parts/PartId.h"
#include "characters/parts/SubShapeDefinition.h"
#include "engine/math/Color.h"
#include "engine/math/Vec2.h"

namespace characters::parts {

// One body-part picture as a polygon: its outline in pixels (in order), how its inside is
// coloured and at what resolution it is shown. The outline and shade bands lie inside the
// polygon along its visible edges.
struct PartDefinition {
    PartId partId = PartId::None;
    std::vector<eng::Vec2> vertices;
    // Edges drawn without outline or shade (where a piece meets the next one).
    std::vector<Edge> hiddenEdges;
    bool hasOutlineAndShade = true;
    eng::Color fillColor{1.f, 1.f, 1.f, 1.f};
    eng::Color shadeColor{0.8f, 0.8f, 0.8f, 1.f};
    int outlineThickness = 9;  // pixels
    int shadeWidth = 4;        // pixels inside the outline
    int pixelsPerUnit = 25;    // before any shrinking to maxSize
    // Largest size in pixels (outline included); 0: no limit. A larger part is drawn smaller and
    // keeps its size in the world.
    int maxSize = 0;
    bool useLinearGradient = false;
    GradientMode gradientMode = GradientMode::LightToDark;
    eng::Color gradientLightColor{1.f, 1.f, 1.f, 1.f};
    eng::Color gradientDarkColor{0.5f, 0.5f, 0.5f, 1.f};
    eng::Vec2 gradientDirection{0.f, 1.f};
    std::vector<SubShapeDefinition> subShapes;
};

}  // namespace characters::parts
