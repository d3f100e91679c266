#pragma once
#include <vector>

#include "characters/parts/PartDefinition.h"
#include "engine/math/Color.h"
#include "engine/math/Vec2.h"

namespace characters::parts {

// The drawing of one part before it goes into a texture: `width` x `height` RGBA8 pixels with rows
// from the bottom, trimmed to what is painted. No pixels when nothing could be drawn.
struct RawPart {
    PartDefinition partDef;
    int width = 0;
    int height = 0;
    std::vector<eng::Color32> pixels;
    // The shrink applied to fit maxSize (1 when none).
    float scaleFactor = 1.f;
    // Where the trimmed image's lower-left corner sat in the untrimmed one.
    eng::Vec2 trimOffset{};

    bool hasPixels() const { return !pixels.empty(); }
    eng::Color32 at(int x, int y) const { return pixels[static_cast<size_t>(y) * width + x]; }
};

}  // namespace characters::parts
