/*
 * Wraps an image's pixels in an SDL surface and has SDL_image save it as PNG, logging the reason
 * for a failure.
 */
#include "engine/render/PngWriter.h"

#include <SDL.h>
#include <SDL_image.h>

#include "engine/core/Log.h"

namespace eng::render {

bool WritePng(const std::string& path, const Image& image) {
    // The cast widens the product to size_t before multiplying, so large dimensions do not
    // overflow int.
    if (image.empty() || image.pixels.size() != static_cast<size_t>(image.width) * image.height) {
        Log::Warn("Screenshot: no frame to write to ", path);
        return false;
    }
    // The surface borrows the pixels without copying, so the image must stay unchanged until the
    // surface is freed.
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Color32*>(image.pixels.data()), image.width,
                                                        image.height, 32, image.width * 4, SDL_PIXELFORMAT_RGBA32);
    if (!s) {
        Log::Error("Screenshot: cannot wrap the frame: ", SDL_GetError());
        return false;
    }
    bool ok = IMG_SavePNG(s, path.c_str()) == 0;
    if (!ok) Log::Error("Screenshot: cannot write ", path, ": ", IMG_GetError());
    SDL_FreeSurface(s);
    return ok;
}

}  // namespace eng::render
