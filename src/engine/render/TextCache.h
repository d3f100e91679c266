#pragma once
#include <cstdint>
#include <map>
#include <string>
#include <tuple>

#include "engine/render/Texture.h"

struct _TTF_Font;

namespace eng::render {

// Text drawn with SDL_ttf into white textures (tint them with the vertex colour), kept by
// string, size and weight so a label that does not change is drawn once. Lines break at '\n'.
// Fonts are the DejaVu faces; a missing font logs once and gives no textures.
class TextCache {
public:
    TextCache() = default;
    ~TextCache();
    TextCache(const TextCache&) = delete;
    TextCache& operator=(const TextCache&) = delete;

    // Null for an empty text or when no font can be had.
    TexturePtr get(const std::string& text, int pixelSize, bool bold = false);
    // The height of one line at that size, in pixels (0 without a font).
    int lineHeight(int pixelSize, bool bold = false);
    // Ages the entries; those unused the longest go when the cache is over its size.
    void endFrame();
    size_t size() const { return entries_.size(); }

private:
    _TTF_Font* font(int pixelSize, bool bold);
    TexturePtr render(_TTF_Font* f, const std::string& text);

    struct Entry {
        TexturePtr texture;
        uint64_t lastUsed = 0;
    };
    std::map<std::tuple<std::string, int, bool>, Entry> entries_;
    std::map<std::pair<int, bool>, _TTF_Font*> fonts_;
    uint64_t frame_ = 0;
    bool started_ = false;
    bool failed_ = false;
};

}  // namespace eng::render
