/*
 * Holds a picture in memory as rows of pixels and raises a version number when its pixels or
 * filter are changed. The pixels are either there from construction or made later by a stored
 * source, and code that reads or writes them calls settle first while that source is pending.
 * Destroy is final: after it GetPixel gives transparent black and the pixel writers do nothing.
 */
#include "engine/render/Texture.h"

#include <algorithm>

#include "engine/core/Log.h"

namespace eng::render {

namespace {
constexpr int kMaxSide = 16384;
}

Texture::Texture(Key, int width, int height, TextureFormat format, FilterMode filter, bool blank)
    : width_(std::clamp(width, 0, kMaxSide)), height_(std::clamp(height, 0, kMaxSide)), format_(format),
      filter_(filter) {
    if (width != width_ || height != height_) Log::Warn("Texture: size ", width, "x", height, " clamped");
    if (blank) pixels_.assign(static_cast<size_t>(width_) * height_, Color32{0, 0, 0, 0});
}

std::shared_ptr<Texture> Texture::Deferred(int width, int height, std::function<std::vector<Color32>()> source,
                                           FilterMode filter) {
    // Passing !source as blank skips the allocation when a source will supply the pixels; without
    // one the texture starts transparent and nothing is pending.
    auto t = std::make_shared<Texture>(Key{}, width, height, TextureFormat::RGBA32, filter, !source);
    t->pending_ = std::move(source);
    return t;
}

void Texture::settle() const {
    // The source is taken out of pending_ before it runs, so a nested call cannot start it twice.
    // It must not use this texture, whose pixels are still empty at that point.
    std::function<std::vector<Color32>()> source = std::move(pending_);
    pending_ = nullptr;
    const size_t count = static_cast<size_t>(width_) * height_;
    std::vector<Color32> made;
    if (source && !destroyed_) made = source();
    if (made.size() == count) {
        pixels_ = std::move(made);
    } else {
        if (!destroyed_) Log::Warn("Texture '", name_, "': ", made.size(), " pixels made for a ", width_, "x", height_, " texture");
        pixels_.assign(destroyed_ ? 0 : count, Color32{0, 0, 0, 0});
    }
}

std::shared_ptr<Texture> Texture::Create(int width, int height, TextureFormat format, FilterMode filter) {
    return std::make_shared<Texture>(Key{}, width, height, format, filter);
}

std::shared_ptr<Texture> Texture::FromPixels(int width, int height, std::vector<Color32> pixels, FilterMode filter) {
    auto t = Create(width, height, TextureFormat::RGBA32, filter);
    // The count is compared with the size after clamping, not with the one asked for.
    if (pixels.size() == t->pixels_.size()) {
        t->pixels_ = std::move(pixels);
    } else {
        Log::Warn("Texture: ", pixels.size(), " pixels given for a ", width, "x", height, " texture");
    }
    return t;
}

void Texture::setFilterMode(FilterMode f) {
    if (f == filter_) return;
    filter_ = f;
    ++version_;
}

Color32 Texture::quantize(Color32 c) const {
    if (format_ != TextureFormat::RGBA4444) return c;
    // Rounds to the nearest multiple of 17, which gives 16 levels from 0 to 255: 100 becomes 108 /
    // 17 = 6, then 102.
    auto q = [](uint8_t v) { return static_cast<uint8_t>(((v + 8) / 17) * 17); };
    return {q(c.r), q(c.g), q(c.b), q(c.a)};
}

Color32 Texture::GetPixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_ || destroyed_) return {0, 0, 0, 0};
    if (pending_) settle();
    return pixels_[static_cast<size_t>(y) * width_ + x];
}

void Texture::SetPixel(int x, int y, Color32 c) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_ || destroyed_) return;
    if (pending_) settle();
    pixels_[static_cast<size_t>(y) * width_ + x] = quantize(c);
    ++version_;
}

void Texture::SetPixels(const std::vector<Color32>& pixels) {
    if (destroyed_) return;
    // Needed before the size check, because a deferred texture has an empty pixels_ until it is
    // settled.
    if (pending_) settle();
    if (pixels.size() != pixels_.size()) {
        Log::Warn("Texture '", name_, "': SetPixels with ", pixels.size(), " pixels, expected ", pixels_.size());
        return;
    }
    if (format_ == TextureFormat::RGBA4444) {
        std::transform(pixels.begin(), pixels.end(), pixels_.begin(), [this](Color32 c) { return quantize(c); });
    } else {
        pixels_ = pixels;
    }
    ++version_;
}

void Texture::Fill(Color32 c) {
    if (destroyed_) return;
    // A source left pending would run at the next read and overwrite the fill.
    if (pending_) settle();
    std::fill(pixels_.begin(), pixels_.end(), quantize(c));
    ++version_;
}

void Texture::Destroy() {
    if (destroyed_) return;
    destroyed_ = true;
    pending_ = nullptr;
    pixels_.clear();
    // clear alone keeps the capacity, so the memory would stay reserved.
    pixels_.shrink_to_fit();
    ++version_;
}

}  // namespace eng::render
