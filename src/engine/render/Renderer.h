#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "engine/math/Affine2.h"
#include "engine/object/Component.h"
#include "engine/render/DrawContext.h"
#include "engine/render/Material.h"

namespace eng::render {

class RenderSystem;

// The base of everything drawn in the world: sorting layer and order, an optional material,
// and the registration with the render system while it is active and enabled.
class Renderer : public Component {
public:
    ~Renderer() override;

    const std::string& sortingLayerName() const { return sortingLayerName_; }
    void setSortingLayerName(std::string name);
    int sortingOrder() const { return sortingOrder_; }
    void setSortingOrder(int order) { sortingOrder_ = order; }

    const MaterialPtr& material() const { return material_; }
    void setMaterial(MaterialPtr m) { material_ = std::move(m); }
    BlendMode blendMode() const { return material_ ? material_->blend() : BlendMode::Normal; }

    // Adds this renderer's triangles to the frame.
    virtual void draw(DrawContext& ctx) = 0;
    // The world box around what it draws, when it knows one (the visibility check reads it).
    virtual std::optional<Bounds> worldBounds() const { return std::nullopt; }

    // Whether the main camera's view overlapped its bounds at the last check. The render module
    // checks it once a frame for objects with a component that handles OnBecameVisible or
    // OnBecameInvisible and calls them when it changes; the first check always reports.
    bool isVisible() const { return visibility_ == Visibility::Seen; }

    // A renderer inside a UI canvas is drawn by the canvas, in its screen space, and the world
    // pass leaves it out. The canvas pass stamps the frames it draws it in.
    void markDrawnByCanvas(uint64_t frame) { canvasFrame_ = frame + 1; }
    // Whether a canvas drew it in this frame or the one before.
    bool drawnByCanvas(uint64_t frame) const { return canvasFrame_ != 0 && canvasFrame_ >= frame; }

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

protected:
    SortKey sortKey(const DrawContext& ctx);
    // The local-to-world map with yaw, see DrawMatrix.
    Affine2 drawMatrix() const;
    Color32 tint(const Color& c) const;

private:
    friend class RenderSystem;
    void unregister();
    enum class Visibility : uint8_t { Unknown, Seen, Unseen };

    std::string sortingLayerName_ = "Default";
    int sortingOrder_ = 0;
    MaterialPtr material_;
    RenderSystem* system_ = nullptr;
    size_t slot_ = 0;
    int layerRank_ = 0;
    unsigned layersVersion_ = 0;
    uint64_t canvasFrame_ = 0;  // the last frame a canvas drew it in, plus one (0: never)
    Visibility visibility_ = Visibility::Unknown;
};

}  // namespace eng::render
