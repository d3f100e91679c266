#include "engine/ui/LayerPicture.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/render/SoftwareBackend.h"

namespace eng::ui {

namespace {
uint64_t digest(const render::DrawList& layer, render::PixelSize size) {
    uint64_t d = layer.fingerprint();
    d ^= (static_cast<uint64_t>(static_cast<uint32_t>(size.width)) << 32 | static_cast<uint32_t>(size.height)) *
         0x9E3779B97F4A7C15ull;
    return d;
}

// Pixels blended over transparent black hold their colour times their coverage; a picture is
// drawn as colour and coverage apart, so the colour is divided back out.
Color32 unpremultiplied(Color32 c) {
    if (c.a == 255) return c;
    if (c.a == 0) return Color32{0, 0, 0, 0};
    auto div = [a = c.a](uint8_t v) { return static_cast<uint8_t>(std::min(255, (v * 255 + a / 2) / a)); };
    return Color32{div(c.r), div(c.g), div(c.b), c.a};
}
}  // namespace

LayerPicture::LayerPicture() = default;
LayerPicture::~LayerPicture() = default;

void LayerPicture::show(render::DrawList& layer, render::DrawList& out, render::PixelSize size) {
    showedPicture_ = false;
    if (layer.itemCount() == 0 || size.width <= 0 || size.height <= 0) return;
    const uint64_t d = digest(layer, size);
    if (hasPicture_ && d == shown_) {
        addPicture(out, size);
        return;
    }
    if (!hasSeen_ || d != seen_) {
        // Changed since the last frame: drawn as it is until it holds still.
        seen_ = d;
        hasSeen_ = true;
        heldSeen_.clear();
        layer.collectTextures(heldSeen_);
        out.append(layer);
        return;
    }
    if (!paint(layer, size)) {
        out.append(layer);
        return;
    }
    shown_ = d;
    hasPicture_ = true;
    heldShown_ = heldSeen_;
    addPicture(out, size);
}

bool LayerPicture::paint(render::DrawList& layer, render::PixelSize size) {
    if (!painter_ || !(painter_->outputSize() == size)) painter_ = std::make_unique<render::SoftwareBackend>(size, true);
    if (!painter_->ready()) return false;
    painter_->beginFrame(Color::clear());
    layer.submit(*painter_);
    const bool read = painter_->readPixels(frame_);
    painter_->endFrame();
    if (!read || frame_.width != size.width || frame_.height != size.height) {
        Log::Warn("UI: cannot paint a static layer; drawn as it is");
        return false;
    }
    pixels_.resize(frame_.pixels.size());
    std::transform(frame_.pixels.begin(), frame_.pixels.end(), pixels_.begin(), unpremultiplied);
    if (!picture_ || picture_->width() != size.width || picture_->height() != size.height) {
        picture_ = render::Texture::Create(size.width, size.height, render::TextureFormat::RGBA32, render::FilterMode::Point);
        picture_->setName("static-layer");
    }
    picture_->SetPixels(pixels_);
    ++paints_;
    return true;
}

void LayerPicture::addPicture(render::DrawList& out, render::PixelSize size) {
    const float w = static_cast<float>(size.width), h = static_cast<float>(size.height);
    const Color32 white{255, 255, 255, 255};
    // Rows of the picture run from the top of the screen, as the frame was read.
    const Vec2 corners[4] = {{0.f, 0.f}, {w, 0.f}, {w, h}, {0.f, h}};
    out.addQuad(render::SortKey{}, picture_.get(), render::BlendMode::Normal, corners, white, 0.f, 0.f, 1.f, 1.f);
    showedPicture_ = true;
}

}  // namespace eng::ui
