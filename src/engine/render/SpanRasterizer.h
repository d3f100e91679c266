#pragma once
#include <cstdint>

#include "engine/render/RenderTypes.h"

namespace eng::render {

// The pixels of a 32-bit frame: 0xAARRGGBB words, rows from the top, `pitch` words apart.
struct PixelTarget {
    uint32_t* pixels = nullptr;
    int width = 0, height = 0, pitch = 0;
    // The top byte holds coverage; otherwise it is left as it stands.
    bool keepsCoverage = false;
    // Drawing is cut to this rectangle (and to the frame).
    ClipRect clip;
};

// Fills plain-coloured triangles row by row straight into a frame. A pixel is shaded when its
// centre lies inside a triangle, once: of two triangles sharing an edge, only one takes the
// pixels on it, so a blended mesh shows no seams. Colours are interpolated between the corners.
// Only the rows and spans a triangle covers are visited, and nothing is allocated. Textured
// triangles sample their picture at the nearest texel.
class SpanRasterizer {
public:
    // Replace: the colour covers what lies below. Blend: mixed in by its alpha. Add: its colour,
    // times its alpha, added.
    enum class Mode { Replace, Blend, Add };

    static void fillTriangles(const PixelTarget& target, Mode mode, const RenderVertex* vertices, int vertexCount,
                              const int* indices, int indexCount);

    // A picture's texels, rows as stored (texture place v = 0 at the first row).
    struct Texels {
        const Color32* pixels = nullptr;
        int width = 0, height = 0;
    };
    // Textured triangles: each pixel takes the texel nearest its texture place, times the
    // corners' colour (interpolated like a plain triangle's). Clear texels leave the frame.
    static void fillTexturedTriangles(const PixelTarget& target, Mode mode, const Texels& texels,
                                      const RenderVertex* vertices, int vertexCount, const int* indices, int indexCount);
};

}  // namespace eng::render
