#pragma once
#include <cstdint>

#include "engine/math/Color.h"

namespace eng::render {

// How a drawn colour combines with what is already on screen.
enum class BlendMode { Normal, Additive };

// How a texture is sampled between its pixels.
enum class FilterMode { Point, Bilinear };

// A pixel size on screen or of an image.
struct PixelSize {
    int width = 0;
    int height = 0;
    constexpr bool operator==(const PixelSize&) const = default;
};

// A rectangle of the screen in pixels (origin top-left, y down) that drawing is cut to.
struct ClipRect {
    int x = 0, y = 0, width = 0, height = 0;
    constexpr bool operator==(const ClipRect&) const = default;
};

// One corner of a drawn triangle, already in screen pixels (x right, y down), with texture
// coordinates 0..1 from the top-left of the texture as the back ends store it.
struct RenderVertex {
    float x = 0.f, y = 0.f;
    Color32 color{};
    float u = 0.f, v = 0.f;
};

}  // namespace eng::render
