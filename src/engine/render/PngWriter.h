#pragma once
#include <string>

#include "engine/render/Image.h"

namespace eng::render {

// Writes the picture as a PNG file (SDL_image); false with a logged reason on failure.
bool WritePng(const std::string& path, const Image& image);

}  // namespace eng::render
