/*
 * Measures text with SDL_ttf, starting the library and opening fonts only when a width is first
 * needed. Opened fonts are cached by clamped size and weight until destruction. One failure to
 * start or open sets a flag that ends further attempts.
 */
#include "engine/ui/FontMetrics.h"

#include <SDL_ttf.h>

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/render/RenderSettings.h"

namespace eng::ui {

namespace {
constexpr int kMinPixels = 4;
constexpr int kMaxPixels = 512;
}  // namespace

int FontMetrics::clampSize(int pixelSize) { return std::clamp(pixelSize, kMinPixels, kMaxPixels); }

FontMetrics::~FontMetrics() {
    // Fonts must be closed before TTF_Quit shuts the library down.
    for (auto& [key, f] : fonts_)
        if (f) TTF_CloseFont(f);
    if (started_) TTF_Quit();
}

TTF_Font* FontMetrics::font(int pixelSize, bool bold) {
    if (failed_) return nullptr;
    if (!started_) {
        if (TTF_Init() != 0) {
            Log::Error("UI text: cannot start SDL_ttf: ", TTF_GetError());
            failed_ = true;
            return nullptr;
        }
        started_ = true;
    }
    // Clamping comes before the lookup, so sizes 600 and 512 share one entry and sizes below 4 use
    // the one for 4.
    auto key = std::make_pair(clampSize(pixelSize), bold);
    if (auto it = fonts_.find(key); it != fonts_.end()) return it->second;
    const char* path = bold ? render::settings::kFontBold : render::settings::kFontRegular;
    TTF_Font* f = TTF_OpenFont(path, key.first);
    if (!f) {
        Log::Error("UI text: cannot open the font ", path, ": ", TTF_GetError());
        failed_ = true;
        return nullptr;
    }
    fonts_[key] = f;
    return f;
}

int FontMetrics::width(const std::string& text, int pixelSize, bool bold) {
    if (text.empty()) return 0;
    TTF_Font* f = font(pixelSize, bold);
    if (!f) return 0;
    int w = 0, h = 0;
    if (TTF_SizeUTF8(f, text.c_str(), &w, &h) != 0) return 0;
    return w;
}

}  // namespace eng::ui
