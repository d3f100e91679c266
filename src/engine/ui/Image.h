#pragma once
#include "engine/ui/Graphic.h"

namespace eng::ui {

// A coloured rectangle, or a sprite drawn in the rectangle: stretched (simple), repeated at its
// own size (tiled), or partly drawn (filled: horizontally, vertically or as a radial wipe).
class Image : public Graphic {
public:
    enum class Type { Simple, Tiled, Filled };
    enum class FillMethod { Horizontal, Vertical, Radial360 };

    Type type = Type::Simple;
    FillMethod fillMethod = FillMethod::Horizontal;
    // Horizontal: 0 from the left, 1 from the right; vertical: 0 from the bottom, 1 from the
    // top; radial: 0 bottom, 1 right, 2 top, 3 left.
    int fillOrigin = 0;
    float fillAmount = 1.f;
    bool fillClockwise = true;
    bool preserveAspect = false;
    // Canvas units per sprite pixel for tiling (1: a sprite pixel is one canvas unit).
    float pixelsPerUnitMultiplier = 1.f;
};

}  // namespace eng::ui
