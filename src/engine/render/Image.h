#pragma once
#include <cstddef>
#include <vector>

#include "engine/math/Color.h"

namespace eng::render {

// A plain RGBA8 picture with its rows from the top, as a frame is read back from the screen.
struct Image {
    int width = 0;
    int height = 0;
    std::vector<Color32> pixels;

    bool empty() const { return width <= 0 || height <= 0; }
    Color32 at(int x, int y) const { return pixels[static_cast<size_t>(y) * width + x]; }
};

}  // namespace eng::render
