#include "engine/render/WindowBackend.h"

#include <SDL.h>

#include <algorithm>

#include "engine/core/Log.h"

namespace eng::render {

WindowBackend::WindowBackend(const std::string& title, PixelSize size, bool vsync) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        Log::Error("Render: cannot start SDL video: ", SDL_GetError());
        return;
    }
    videoStarted_ = true;
    window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                               std::clamp(size.width, 64, 8192), std::clamp(size.height, 64, 8192),
                               SDL_WINDOW_RESIZABLE);
    if (!window_) {
        Log::Error("Render: cannot open the window: ", SDL_GetError());
        return;
    }
    // SDL's software renderer draws into the window's surface, which SDL shows on X11 through an
    // OpenGL texture unless told otherwise: without a GPU that is the rasteriser again, costing
    // more than the frame. A window drawn in software is shown directly (a choice set here only
    // as a default, so SDL_FRAMEBUFFER_ACCELERATION still decides).
    const char* driver = SDL_GetHint(SDL_HINT_RENDER_DRIVER);
    if (driver && SDL_strcasecmp(driver, "software") == 0)
        SDL_SetHintWithPriority(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0", SDL_HINT_DEFAULT);
    Uint32 flags = SDL_RENDERER_ACCELERATED | (vsync ? SDL_RENDERER_PRESENTVSYNC : 0);
    SDL_Renderer* r = SDL_CreateRenderer(window_, -1, flags);
    if (!r) {
        Log::Info("Render: no accelerated renderer (", SDL_GetError(), "), using software");
        SDL_SetHintWithPriority(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0", SDL_HINT_DEFAULT);
        r = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
    }
    if (!r) {
        Log::Error("Render: cannot make a renderer for the window: ", SDL_GetError());
        return;
    }
    adoptRenderer(r);
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(r, &info) == 0) {
        const char* video = SDL_GetCurrentVideoDriver();
        Log::Info("Render: SDL renderer '", info.name ? info.name : "?", "' (",
                  (info.flags & SDL_RENDERER_ACCELERATED) ? "accelerated" : "not accelerated",
                  (info.flags & SDL_RENDERER_PRESENTVSYNC) ? ", vsync" : "", ") on video driver '", video ? video : "?", "'");
    }
    SDL_AddEventWatch(&WindowBackend::watchEvents, this);
}

WindowBackend::~WindowBackend() {
    SDL_DelEventWatch(&WindowBackend::watchEvents, this);
    releaseRenderer();
    if (window_) SDL_DestroyWindow(window_);
    if (videoStarted_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

// Runs while SDL gathers events, whoever reads them afterwards; only flags are set here and the
// window is changed at the start of the next frame.
int WindowBackend::watchEvents(void* self, SDL_Event* event) {
    auto* w = static_cast<WindowBackend*>(self);
    if (event->type == SDL_KEYDOWN && event->key.keysym.sym == SDLK_F11 && !event->key.repeat) {
        w->toggleFullscreen_ = true;
    } else if (event->type == SDL_QUIT) {
        w->closeRequested_ = true;
    } else if (event->type == SDL_WINDOWEVENT && event->window.event == SDL_WINDOWEVENT_CLOSE &&
               w->window_ && event->window.windowID == SDL_GetWindowID(w->window_)) {
        w->closeRequested_ = true;
    }
    return 1;
}

PixelSize WindowBackend::outputSize() const {
    int w = 0, h = 0;
    if (renderer()) SDL_GetRendererOutputSize(renderer(), &w, &h);
    return {w, h};
}

void WindowBackend::beginFrame(const Color& clear) {
    if (toggleFullscreen_) {
        toggleFullscreen_ = false;
        setFullscreen(!isFullscreen());
    }
    SdlRendererBackend::beginFrame(clear);
}

void WindowBackend::setFullscreen(bool on) {
    if (!window_) return;
    if (SDL_SetWindowFullscreen(window_, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0) {
        Log::Warn("Render: cannot switch full screen: ", SDL_GetError());
    }
}

bool WindowBackend::isFullscreen() const {
    return window_ && (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
}

void WindowBackend::present() { SDL_RenderPresent(renderer()); }

SDL_Surface* WindowBackend::frameSurface() {
    // SDL's software renderer draws a window into the window's own surface.
    return window_ && softwareRenderer() ? SDL_GetWindowSurface(window_) : nullptr;
}

}  // namespace eng::render
