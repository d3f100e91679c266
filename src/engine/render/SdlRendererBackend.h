#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

#include "engine/render/PictureCopier.h"
#include "engine/render/RenderBackend.h"
#include "engine/render/SpanRasterizer.h"

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Surface;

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
    // Picture quads drawn as rectangle copies (SDL's software renderer only).
    uint64_t copiedQuads() const { return copiedQuads_; }

protected:
    // Derived classes create the renderer and hand it over; it is destroyed here.
    void adoptRenderer(SDL_Renderer* renderer);
    void releaseRenderer();
    virtual void present() {}
    SDL_Renderer* renderer() const { return renderer_; }
    bool softwareRenderer() const { return software_; }
    // The frame SDL's software renderer draws into, when it can be drawn into directly (plain
    // triangles are then filled there); null otherwise.
    virtual SDL_Surface* frameSurface() { return nullptr; }

private:
    struct Oriented {
        SDL_Texture* texture = nullptr;
        uint64_t version = 0;
    };
    // A copy of a picture's part made to the size it is drawn at, with its tint.
    struct Sized {
        SDL_Texture* texture = nullptr;  // made once the size has been seen on two frames
        int w = 0, h = 0;
        ClipRect source;
        bool flipX = false, flipY = false;
        Color32 tint{};
        uint64_t version = 0;
        uint64_t firstSeen = 0;
        uint64_t lastUsed = 0;
    };
    struct Cached {
        SDL_Texture* texture = nullptr;
        // Mirrored left to right, top to bottom, and both: for rectangle copies (made on demand).
        Oriented oriented[3];
        std::weak_ptr<const Texture> source;
        uint64_t version = 0;
        uint64_t lastUsed = 0;
        bool opaque = false;  // every pixel fully covers what lies below
        bool uniform = false;  // every pixel the same
        std::vector<Sized> sized;
    };
    // An upright picture quad as a rectangle copy: texels, place, mirroring and tint.
    struct QuadCopy {
        ClipRect source;
        float x = 0.f, y = 0.f, w = 0.f, h = 0.f;
        bool flipX = false, flipY = false;
        Color32 color{};
    };
    Cached* resolve(const Texture& t);
    // Triangles of one kind: all covering what is below (drawn unblended) or all blended.
    void drawRun(const Texture* texture, Cached* c, BlendMode blend, bool solid, const RenderVertex* vertices,
                 int vertexCount, const int* indices, int indexCount);
    static bool quadCopy(const Texture& texture, const RenderVertex* vertices, int vertexCount, const int* six, QuadCopy& out);
    void copyQuads(const Texture& texture, Cached& c, const RenderVertex* vertices, int vertexCount, const int* indices,
                   int indexCount);
    SDL_Texture* orientedCopy(const Texture& t, Cached& c, bool flipX, bool flipY);
    SDL_Texture* sizedCopy(const Texture& t, Cached& c, const QuadCopy& q, int w, int h);
    static void destroyCopies(Cached& c);
    // Direct drawing into the frame SDL's software renderer draws into: false when it cannot be
    // reached. Between the two calls nothing is drawn through SDL.
    SDL_Surface* directSurface();
    bool beginDirect(PixelTarget& target);
    void endDirect();
    // Triangles of a picture, with the blending its SDL copy is set to.
    void drawPictureTriangles(const Texture& texture, SDL_Texture* tex, const RenderVertex* vertices, int vertexCount,
                              const int* indices, int indexCount);
    // Plain triangles of a run, all solid or all blended.
    void fillTriangles(bool solid, BlendMode blend, const RenderVertex* vertices, int vertexCount, const int* indices,
                       int indexCount);
    void renderTriangles(SDL_Texture* tex, const RenderVertex* vertices, int vertexCount, const int* indices, int indexCount);
    bool fillBands(const RenderVertex* vertices, int vertexCount, const int* indices, int indexCount, BlendMode blend,
                   bool solid);
    bool reachesFarOut(const RenderVertex* vertices, int vertexCount, const int* indices, int indexCount);
    void clipToOutput(const RenderVertex* vertices, int vertexCount, const int* indices, int indexCount);
    void collectGarbage();

    SDL_Renderer* renderer_ = nullptr;
    std::unordered_map<const Texture*, Cached> textures_;
    uint64_t frame_ = 0;
    uint64_t unblendedDraws_ = 0;
    uint64_t copiedQuads_ = 0;
    std::vector<uint32_t> upload_;  // pixels converted for SDL
    // Triangles cut to the output, and its size at the last look.
    std::vector<RenderVertex> clipped_;
    std::vector<int> clippedIndices_;
    float outW_ = 0.f, outH_ = 0.f;
    std::optional<ClipRect> clip_;  // what drawing is cut to now
    SDL_Surface* locked_ = nullptr;  // locked for direct drawing
    PictureCopier copier_;
    bool software_ = false;  // SDL's software renderer
};

}  // namespace eng::render
