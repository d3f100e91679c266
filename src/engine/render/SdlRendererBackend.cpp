#include "engine/render/SdlRendererBackend.h"

#include <SDL.h>

#include <cstddef>

#include "engine/core/Log.h"
#include "engine/render/Texture.h"

namespace eng::render {

static_assert(sizeof(RenderVertex) == sizeof(SDL_Vertex), "RenderVertex must match SDL_Vertex");
static_assert(offsetof(RenderVertex, color) == offsetof(SDL_Vertex, color));
static_assert(offsetof(RenderVertex, u) == offsetof(SDL_Vertex, tex_coord));

namespace {
// A texture not drawn for this many frames loses its SDL copy.
constexpr uint64_t kUnusedFrames = 600;
constexpr uint64_t kGarbageEvery = 120;

SDL_BlendMode toSdl(BlendMode b) { return b == BlendMode::Additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND; }
}  // namespace

SdlRendererBackend::~SdlRendererBackend() { releaseRenderer(); }

void SdlRendererBackend::releaseRenderer() {
    for (auto& [key, c] : textures_) {
        if (c.texture) SDL_DestroyTexture(c.texture);
    }
    textures_.clear();
    if (renderer_) SDL_DestroyRenderer(renderer_);
    renderer_ = nullptr;
}

void SdlRendererBackend::beginFrame(const Color& clear) {
    if (!renderer_) return;
    ++frame_;
    SDL_RenderSetClipRect(renderer_, nullptr);
    Color32 c = Color32::From(clear);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
    SDL_RenderClear(renderer_);
}

SDL_Texture* SdlRendererBackend::resolve(const Texture& t) {
    if (t.isDestroyed() || t.width() <= 0 || t.height() <= 0) return nullptr;
    Cached& c = textures_[&t];
    // The same address may belong to a new texture once the old one has died.
    std::shared_ptr<const Texture> alive = c.source.lock();
    if (alive.get() != &t) {
        if (c.texture) SDL_DestroyTexture(c.texture);
        c = Cached{};
        c.source = t.weak_from_this();
    }
    if (!c.texture) {
        c.texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, t.width(), t.height());
        if (!c.texture) {
            Log::Error("Render: cannot make a ", t.width(), "x", t.height(), " texture: ", SDL_GetError());
            textures_.erase(&t);
            return nullptr;
        }
        c.version = 0;
    }
    if (c.version != t.version()) {
        SDL_UpdateTexture(c.texture, nullptr, t.pixels().data(), t.width() * 4);
        SDL_SetTextureScaleMode(c.texture, t.filterMode() == FilterMode::Point ? SDL_ScaleModeNearest : SDL_ScaleModeLinear);
        c.version = t.version();
    }
    c.lastUsed = frame_;
    return c.texture;
}

void SdlRendererBackend::drawGeometry(const Texture* texture, BlendMode blend, const RenderVertex* vertices,
                                      int vertexCount, const int* indices, int indexCount) {
    if (!renderer_ || indexCount < 3 || vertexCount <= 0) return;
    SDL_Texture* tex = nullptr;
    if (texture) {
        tex = resolve(*texture);
        if (!tex) return;
        SDL_SetTextureBlendMode(tex, toSdl(blend));
    } else {
        SDL_SetRenderDrawBlendMode(renderer_, toSdl(blend));
    }
    const auto* v = reinterpret_cast<const SDL_Vertex*>(vertices);
    if (SDL_RenderGeometry(renderer_, tex, v, vertexCount, indices, indexCount - indexCount % 3) != 0) {
        Log::Debug("Render: SDL_RenderGeometry failed: ", SDL_GetError());
    }
}

void SdlRendererBackend::setClip(const ClipRect* clip) {
    if (!renderer_) return;
    if (!clip) {
        SDL_RenderSetClipRect(renderer_, nullptr);
        return;
    }
    SDL_Rect r{clip->x, clip->y, clip->width < 0 ? 0 : clip->width, clip->height < 0 ? 0 : clip->height};
    SDL_RenderSetClipRect(renderer_, &r);
}

void SdlRendererBackend::endFrame() {
    if (!renderer_) return;
    present();
    if (frame_ % kGarbageEvery == 0) collectGarbage();
}

void SdlRendererBackend::collectGarbage() {
    for (auto it = textures_.begin(); it != textures_.end();) {
        auto alive = it->second.source.lock();
        if (!alive || alive->isDestroyed() || frame_ - it->second.lastUsed > kUnusedFrames) {
            if (it->second.texture) SDL_DestroyTexture(it->second.texture);
            it = textures_.erase(it);
        } else {
            ++it;
        }
    }
}

bool SdlRendererBackend::readPixels(Image& out) {
    if (!renderer_) return false;
    int w = 0, h = 0;
    if (SDL_GetRendererOutputSize(renderer_, &w, &h) != 0 || w <= 0 || h <= 0) return false;
    out.width = w;
    out.height = h;
    out.pixels.resize(static_cast<size_t>(w) * h);
    if (SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, out.pixels.data(), w * 4) != 0) {
        Log::Warn("Render: cannot read the frame back: ", SDL_GetError());
        out = Image{};
        return false;
    }
    return true;
}

}  // namespace eng::render
