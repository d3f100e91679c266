#pragma once
#include "engine/math/Color.h"
#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"

namespace eng::render {

// Draws a run-time mesh with its object's transform, coloured by its vertex colours times
// `color` and the material's tint, textured by the material's main texture when it has one.
// Triangles with an index outside the vertices are skipped.
class MeshRenderer : public Renderer {
public:
    const MeshPtr& mesh() const { return mesh_; }
    void setMesh(MeshPtr m) { mesh_ = std::move(m); }
    Color color() const { return color_; }
    void setColor(const Color& c) { color_ = c; }

    void draw(DrawContext& ctx) override;
    std::optional<Bounds> worldBounds() const override;

private:
    MeshPtr mesh_;
    Color color_ = Color::white();
};

}  // namespace eng::render
