#pragma once
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/render/RenderBackend.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace eng::render {

// What the SDL back ends share: an SDL renderer, the copies of our textures it holds (made
// on first use, uploaded again when a texture changes, dropped when it dies), and triangle
// drawing through SDL_RenderGeometry.
class SdlRendererBackend : public RenderBackend {
public:
    ~SdlRendererBackend() override;

    void beginFrame(const Color& clear) override;
    void drawGeometry(const Texture* texture, BlendMode blend, const RenderVertex* vertices, int vertexCount,
                      const int* indices, int indexCount) override;
    void setClip(const ClipRect* clip) override;
    void endFrame() override;
    // Reads the current frame through SDL_RenderReadPixels.
    bool readPixels(Image& out) override;

    bool ready() const { return renderer_ != nullptr; }
    size_t cachedTextureCount() const { return textures_.size(); }
    // Draw calls of opaque pictures copied without blending (they cover what is below anyway).
    uint64_t unblendedDraws() const { return unblendedDraws_; }

protected:
    // Derived classes create the renderer and hand it over; it is destroyed here.
    void adoptRenderer(SDL_Renderer* renderer);
    void releaseRenderer();
    virtual void present() {}
    SDL_Renderer* renderer() const { return renderer_; }

private:
    struct Cached {
        SDL_Texture* texture = nullptr;
        std::weak_ptr<const Texture> source;
        uint64_t version = 0;
        uint64_t lastUsed = 0;
        bool opaque = false;  // every pixel fully covers what lies below
    };
    Cached* resolve(const Texture& t);
    bool fillBands(const RenderVertex* vertices, int vertexCount, const int* indices, int indexCount, BlendMode blend);
    bool reachesFarOut(const RenderVertex* vertices, int vertexCount, const int* indices, int indexCount);
    void clipToOutput(const RenderVertex* vertices, int vertexCount, const int* indices, int indexCount);
    void collectGarbage();

    SDL_Renderer* renderer_ = nullptr;
    std::unordered_map<const Texture*, Cached> textures_;
    uint64_t frame_ = 0;
    uint64_t unblendedDraws_ = 0;
    std::vector<uint32_t> upload_;  // pixels converted for SDL
    // Triangles cut to the output, and its size at the last look.
    std::vector<RenderVertex> clipped_;
    std::vector<int> clippedIndices_;
    float outW_ = 0.f, outH_ = 0.f;
    bool software_ = false;  // SDL's software renderer
};

}  // namespace eng::render
