/*
 * Renders strings into textures through SDL_ttf and reuses them from frame to frame. A lookup that
 * misses gets its font, draws the text and stores the result stamped with the current frame
 * number; a hit only renews the stamp. The library is started by the first font request. endFrame
 * raises the frame number and picks what to drop by the stamps, so it belongs after the frame's
 * lookups.
 */
#include "engine/render/TextCache.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <vector>

#include "engine/core/Log.h"
#include "engine/render/RenderSettings.h"

namespace eng::render {

namespace {
constexpr int kMinPixels = 4;
constexpr int kMaxPixels = 512;
}  // namespace

TextCache::~TextCache() {
    // Fonts have to be closed before TTF_Quit shuts down the library they belong to.
    for (auto& [key, f] : fonts_)
        if (f) TTF_CloseFont(f);
    if (started_) TTF_Quit();
}

TTF_Font* TextCache::font(int pixelSize, bool bold) {
    // A failed start or font opening is remembered, so it is not retried and logged again on each
    // frame.
    if (failed_) return nullptr;
    if (!started_) {
        if (TTF_Init() != 0) {
            Log::Error("Text: cannot start SDL_ttf: ", TTF_GetError());
            failed_ = true;
            return nullptr;
        }
        started_ = true;
    }
    pixelSize = std::clamp(pixelSize, kMinPixels, kMaxPixels);
    auto key = std::make_pair(pixelSize, bold);
    auto it = fonts_.find(key);
    if (it != fonts_.end()) return it->second;
    const char* path = bold ? settings::kFontBold : settings::kFontRegular;
    TTF_Font* f = TTF_OpenFont(path, pixelSize);
    if (!f) {
        Log::Error("Text: cannot open the font ", path, ": ", TTF_GetError());
        failed_ = true;
        return nullptr;
    }
    fonts_[key] = f;
    return f;
}

int TextCache::lineHeight(int pixelSize, bool bold) {
    TTF_Font* f = font(pixelSize, bold);
    return f ? TTF_FontLineSkip(f) : 0;
}

TexturePtr TextCache::render(TTF_Font* f, const std::string& text) {
    SDL_Color white{255, 255, 255, 255};
    // The plain call does not break lines; the wrapped one with width 0 breaks only at newlines.
    SDL_Surface* s = text.find('\n') == std::string::npos ? TTF_RenderUTF8_Blended(f, text.c_str(), white)
                                                          : TTF_RenderUTF8_Blended_Wrapped(f, text.c_str(), white, 0);
    if (!s) {
        Log::Warn("Text: cannot draw '", text, "': ", TTF_GetError());
        return nullptr;
    }
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(s);
    if (!rgba) return nullptr;
    int w = rgba->w, h = rgba->h;
    std::vector<Color32> px(static_cast<size_t>(w) * h);
    // Surfaces run from the top; textures from the bottom.
    for (int y = 0; y < h; ++y) {
        // Rows are stepped by pitch because SDL may pad them beyond w pixels. With h = 3, surface
        // row 0 lands in texture row 2.
        const auto* row = static_cast<const Color32*>(static_cast<const void*>(static_cast<const uint8_t*>(rgba->pixels) + y * rgba->pitch));
        std::copy(row, row + w, px.begin() + static_cast<size_t>(h - 1 - y) * w);
    }
    SDL_FreeSurface(rgba);
    auto t = Texture::FromPixels(w, h, std::move(px), FilterMode::Bilinear);
    t->setName("text:" + text);
    return t;
}

TexturePtr TextCache::get(const std::string& text, int pixelSize, bool bold) {
    if (text.empty()) return nullptr;
    auto key = std::make_tuple(text, pixelSize, bold);
    auto it = entries_.find(key);
    if (it != entries_.end()) {
        it->second.lastUsed = frame_;
        return it->second.texture;
    }
    TTF_Font* f = font(pixelSize, bold);
    if (!f) return nullptr;
    TexturePtr t = render(f, text);
    if (t) entries_[key] = Entry{t, frame_};
    return t;
}

void TextCache::endFrame() {
    ++frame_;
    if (entries_.size() <= static_cast<size_t>(settings::kTextCacheEntries)) return;
    // Drop the oldest quarter.
    std::vector<uint64_t> ages;
    ages.reserve(entries_.size());
    for (auto& [k, e] : entries_) ages.push_back(e.lastUsed);
    // With stamps 3, 5, 8 and 9 the cut is the one at index 1, so the entries stamped 3 and 5 go.
    // Ties at the cut go together, so more than a quarter can leave.
    auto nth = ages.begin() + ages.size() / 4;
    std::nth_element(ages.begin(), nth, ages.end());
    uint64_t cut = *nth;
    for (auto it = entries_.begin(); it != entries_.end();) {
        // frame_ was raised above, so frame_ - 1 marks the entries used in the frame just ended;
        // they stay whatever the cut.
        if (it->second.lastUsed <= cut && it->second.lastUsed != frame_ - 1) it = entries_.erase(it);
        else ++it;
    }
}

}  // namespace eng::render
