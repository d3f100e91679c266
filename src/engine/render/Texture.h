#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "engine/render/RenderTypes.h"

namespace eng::render {

// How pixels are kept: full 8 bits a channel, or 4 bits a channel (colours are rounded to
// the nearest of 16 steps as they are written).
enum class TextureFormat { RGBA32, RGBA4444 };
// What sampling past the edge reads. The back ends draw every texture clamped; repeating
// pictures are drawn with a tiled sprite instead.
enum class TextureWrapMode { Clamp, Repeat };

// A picture made at run time from pixels. Rows run from the bottom (row 0 is the lowest), as
// the drawing code of the game counts them. Shared by the sprites and materials that show it;
// Destroy() frees the pixels at once and everything that shows it then draws nothing.
class Texture : public std::enable_shared_from_this<Texture> {
    struct Key {};

public:
    static std::shared_ptr<Texture> Create(int width, int height, TextureFormat format = TextureFormat::RGBA32,
                                           FilterMode filter = FilterMode::Bilinear);
    // A texture holding the given pixels (rows from the bottom); a size mismatch logs and gives
    // a transparent texture of the given size.
    static std::shared_ptr<Texture> FromPixels(int width, int height, std::vector<Color32> pixels,
                                               FilterMode filter = FilterMode::Bilinear);

    // A texture of a known size whose pixels (rows from the bottom) `source` makes the first
    // time anything reads or changes them: pictures built with a scene but seldom shown cost
    // nothing until they are. A source giving the wrong count leaves it transparent, with a warning.
    static std::shared_ptr<Texture> Deferred(int width, int height, std::function<std::vector<Color32>()> source,
                                             FilterMode filter = FilterMode::Bilinear);

    Texture(Key, int width, int height, TextureFormat format, FilterMode filter, bool blank = true);

    int width() const { return width_; }
    int height() const { return height_; }
    TextureFormat format() const { return format_; }
    FilterMode filterMode() const { return filter_; }
    void setFilterMode(FilterMode f);
    TextureWrapMode wrapMode() const { return wrap_; }
    void setWrapMode(TextureWrapMode w) { wrap_ = w; }
    const std::string& name() const { return name_; }
    void setName(std::string n) { name_ = std::move(n); }

    // Reading outside the texture gives transparent black; writing there is ignored.
    Color32 GetPixel(int x, int y) const;
    void SetPixel(int x, int y, Color32 c);
    // Replaces every pixel; a wrong count logs a warning and changes nothing.
    void SetPixels(const std::vector<Color32>& pixels);
    void Fill(Color32 c);
    const std::vector<Color32>& pixels() const {
        if (pending_) settle();
        return pixels_;
    }
    // Its pixels are still to be made (see Deferred).
    bool deferred() const { return static_cast<bool>(pending_); }

    // Changes are seen at the next frame without it; kept for code written to upload explicitly.
    void Apply() { ++version_; }
    // Bumped by every change, so a back end knows when to upload again.
    uint64_t version() const { return version_; }

    void Destroy();
    bool isDestroyed() const { return destroyed_; }

private:
    Color32 quantize(Color32 c) const;
    void settle() const;

    int width_ = 0;
    int height_ = 0;
    TextureFormat format_ = TextureFormat::RGBA32;
    FilterMode filter_ = FilterMode::Bilinear;
    TextureWrapMode wrap_ = TextureWrapMode::Clamp;
    std::string name_;
    // Made on first use when the texture is deferred.
    mutable std::vector<Color32> pixels_;
    mutable std::function<std::vector<Color32>()> pending_;
    uint64_t version_ = 1;
    bool destroyed_ = false;
};

using TexturePtr = std::shared_ptr<Texture>;

}  // namespace eng::render
