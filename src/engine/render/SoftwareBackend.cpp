/*
 * Draws frames into a surface in memory: the constructor makes the surface, builds a software
 * renderer over it and adopts that, and a failure at either step is logged and leaves no renderer
 * adopted.
 */
#include "engine/render/SoftwareBackend.h"

#include <SDL.h>

#include <algorithm>

#include "engine/core/Log.h"

namespace eng::render {

SoftwareBackend::SoftwareBackend(PixelSize size, bool keepCoverage)
    : size_{std::clamp(size.width, 1, 8192), std::clamp(size.height, 1, 8192)} {
    // A screen-like surface has no alpha channel: SDL blends onto it by its fast paths.
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, size_.width, size_.height, 32,
                                              keepCoverage ? SDL_PIXELFORMAT_ARGB8888 : SDL_PIXELFORMAT_RGB888);
    if (!surface_) {
        Log::Error("Render: cannot make a ", size_.width, "x", size_.height, " surface: ", SDL_GetError());
        return;
    }
    SDL_Renderer* r = SDL_CreateSoftwareRenderer(surface_);
    if (!r) {
        Log::Error("Render: cannot make the software renderer: ", SDL_GetError());
        return;
    }
    adoptRenderer(r);
}

// The renderer draws into the surface, so it is released before the surface is freed.
SoftwareBackend::~SoftwareBackend() {
    releaseRenderer();
    if (surface_) SDL_FreeSurface(surface_);
}

void SoftwareBackend::present() { SDL_RenderPresent(renderer()); }

}  // namespace eng::render
