#pragma once
#include <cstdint>
#include <vector>

#include "engine/math/Color.h"
#include "engine/render/RenderTypes.h"
#include "engine/render/PixelMath.h"
#include "engine/render/SpanRasterizer.h"

namespace eng::render {

// Copies a part of a picture into a frame, scaled to a rectangle of whole pixels, mirrored,
// tinted and blended as it goes: each frame pixel takes the nearest texel (stepping as SDL's
// scaled copies do, so the two look the same), times the tint, over what lies below. Clear
// texels leave the frame as it was. Nothing is allocated once the column table has grown to
// the widest copy.
class PictureCopier {
public:
    struct Copy {
        // The picture's texels, rows as stored (the first row is the top of the copy unless
        // mirrored), `stride` texels apart, and the part copied.
        const Color32* texels = nullptr;
        int stride = 0;
        ClipRect source;
        bool flipX = false, flipY = false;
        // Where it lands in the frame.
        int x = 0, y = 0, width = 0, height = 0;
        Color32 tint{255, 255, 255, 255};
    };
    // Mode Replace copies the texels (with the tint) over what lies below.
    void copy(const PixelTarget& target, SpanRasterizer::Mode mode, const Copy& c);

private:
    // A texel tinted and weighed for blending: its colour times its strength (with half a step,
    // so sums round), two channels in `rb`, and the share of the frame it keeps (0..256).
    struct Weighed {
        uint32_t rb = 0, g = 0, keep = 256;
    };
    void prepareRow(const Color32* from, int count, const pixel::Tint& tint);

    std::vector<int> columns_;  // frame column -> texel column of the part
    std::vector<Weighed> weighed_;  // the texels of the row being copied
};

}  // namespace eng::render
