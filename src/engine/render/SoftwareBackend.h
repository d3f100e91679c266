#pragma once
#include "engine/render/SdlRendererBackend.h"

struct SDL_Surface;

namespace eng::render {

// SDL's software renderer drawing into an off-screen surface: frames with no window, for
// headless runs and their screenshots.
class SoftwareBackend final : public SdlRendererBackend {
public:
    // A frame without coverage (every pixel opaque, as on a screen) unless `keepCoverage`: then
    // what is drawn over the transparent clear colour keeps its coverage, for pictures drawn
    // over other things later.
    explicit SoftwareBackend(PixelSize size, bool keepCoverage = false);
    ~SoftwareBackend() override;

    const char* name() const override { return "software"; }
    PixelSize outputSize() const override { return size_; }

private:
    void present() override;
    SDL_Surface* frameSurface() override { return surface_; }

    PixelSize size_;
    SDL_Surface* surface_ = nullptr;
};

}  // namespace eng::render
