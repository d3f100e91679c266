#pragma once
#include <vector>

#include "engine/render/RenderBackend.h"

namespace eng::render {

// Draws nothing; counts what it was asked to draw and keeps the last frame's calls, so tests
// can see what would have been drawn and in which order.
class NullBackend final : public RenderBackend {
public:
    struct Call {
        const Texture* texture = nullptr;
        BlendMode blend = BlendMode::Normal;
        int triangles = 0;
        Color32 firstColor{};
        bool clipped = false;
        ClipRect clip{};
    };

    explicit NullBackend(PixelSize size = {800, 600}) : size_(size) {}

    const char* name() const override { return "null"; }
    PixelSize outputSize() const override { return size_; }
    void setOutputSize(PixelSize s) { size_ = s; }
    void beginFrame(const Color& clear) override;
    void drawGeometry(const Texture* texture, BlendMode blend, const RenderVertex* vertices, int vertexCount,
                      const int* indices, int indexCount) override;
    void setClip(const ClipRect* clip) override;
    void endFrame() override { ++framesPresented_; }
    bool readPixels(Image&) override { return false; }
    bool drawsPixels() const override { return false; }

    int framesPresented() const { return framesPresented_; }
    const std::vector<Call>& calls() const { return calls_; }
    int trianglesThisFrame() const { return triangles_; }
    Color lastClear() const { return clear_; }

private:
    PixelSize size_;
    std::vector<Call> calls_;
    int triangles_ = 0;
    int framesPresented_ = 0;
    Color clear_{};
    bool clipped_ = false;
    ClipRect clip_{};
};

}  // namespace eng::render
