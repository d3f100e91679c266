/*
 * Registers a renderer with the render system on enable, unregisters it on the way out, and gives
 * subclasses their sort key, matrix and tint.
 */
#include "engine/render/Renderer.h"

#include "engine/core/Engine.h"
#include "engine/render/DrawMatrix.h"
#include "engine/render/RenderSystem.h"

namespace eng::render {

Renderer::~Renderer() { unregister(); }

void Renderer::setSortingLayerName(std::string name) {
    sortingLayerName_ = std::move(name);
    // The cached rank belongs to the old name; a version mismatch makes sortKey look it up again.
    layersVersion_ = 0;
}

void Renderer::OnEnable() {
    if (RenderSystem* rs = engine().module<RenderSystem>()) rs->add(this);
}

void Renderer::OnDisable() { unregister(); }
void Renderer::OnDestroy() { unregister(); }

void Renderer::unregister() {
    // Reached from disable, destroy and the destructor; does nothing while system_ is null.
    if (system_) system_->remove(this);
}

SortKey Renderer::sortKey(const DrawContext& ctx) {
    // A fixed key overrides layer and order, leaving the cached rank untouched.
    if (ctx.fixedKey) return *ctx.fixedKey;
    SortingLayers& layers = ctx.layers;
    if (layersVersion_ != layers.version()) {
        layerRank_ = layers.rank(sortingLayerName_);
        layersVersion_ = layers.version();
    }
    return {layerRank_, sortingOrder_};
}

Affine2 Renderer::drawMatrix() const { return DrawMatrix(transform()); }

Color32 Renderer::tint(const Color& c) const { return Color32::From(material_ ? c * material_->color : c); }

}  // namespace eng::render
