#pragma once
#include <string>

#include "engine/render/SdlRendererBackend.h"

struct SDL_Window;
union SDL_Event;

namespace eng::render {

// A resizable desktop window drawn by SDL's renderer (accelerated when the machine has it,
// else software). F11 switches between a window and the full screen; closing the window is
// reported through closeRequested().
class WindowBackend final : public SdlRendererBackend {
public:
    WindowBackend(const std::string& title, PixelSize size, bool vsync);
    ~WindowBackend() override;

    const char* name() const override { return "window"; }
    PixelSize outputSize() const override;
    void beginFrame(const Color& clear) override;
    void setFullscreen(bool on) override;
    bool isFullscreen() const override;
    bool closeRequested() const override { return closeRequested_; }

private:
    static int watchEvents(void* self, SDL_Event* event);
    void present() override;
    SDL_Surface* frameSurface() override;

    SDL_Window* window_ = nullptr;
    bool videoStarted_ = false;
    bool toggleFullscreen_ = false;
    bool closeRequested_ = false;
};

}  // namespace eng::render
