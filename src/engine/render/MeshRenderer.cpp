/*
 * Draws a mesh by moving its vertices straight to device space and copying them, with its usable
 * triangles, into a draw list slot. Culling and worldBounds share toWorld, so both see the same
 * box.
 */
#include "engine/render/MeshRenderer.h"

#include <algorithm>

namespace eng::render {

namespace {
// All four corners are needed once the object turns. For a box from (-1, -1) to (1, 1) turned by
// 45 degrees, min and max alone land on one vertical line and give no width.
Bounds toWorld(const Affine2& world, const Bounds& lb) {
    Bounds wb{world.apply(lb.min), world.apply(lb.min)};
    for (Vec2 c : {lb.max, Vec2{lb.min.x, lb.max.y}, Vec2{lb.max.x, lb.min.y}}) wb.encapsulate(world.apply(c));
    return wb;
}
}  // namespace

std::optional<Bounds> MeshRenderer::worldBounds() const {
    if (!mesh_ || (mesh_->vertices.empty() && !mesh_->fixedBounds)) return std::nullopt;
    return toWorld(drawMatrix(), mesh_->bounds());
}

void MeshRenderer::draw(DrawContext& ctx) {
    if (!mesh_ || mesh_->vertices.empty() || mesh_->triangles.size() < 3) return;
    const Mesh& mesh = *mesh_;
    Affine2 world = drawMatrix();
    if (!ctx.worldBoxVisible(toWorld(world, mesh.bounds()))) return;

    const int nv = static_cast<int>(mesh.vertices.size());
    // Leftover indices that make no whole triangle are ignored: 7 indices give 2 triangles.
    const int tris = static_cast<int>(mesh.triangles.size() / 3);
    // The slot's size is fixed when it is added, so usable triangles are counted first. The
    // filling loop must apply the same test, or it would write too many or too few indices.
    int good = 0;
    for (int t = 0; t < tris; ++t) {
        const int* ix = &mesh.triangles[t * 3];
        if (ix[0] >= 0 && ix[0] < nv && ix[1] >= 0 && ix[1] < nv && ix[2] >= 0 && ix[2] < nv) ++good;
    }
    if (good == 0) return;

    const Texture* tex = material() && material()->mainTexture && !material()->mainTexture->isDestroyed()
                             ? material()->mainTexture.get()
                             : nullptr;
    Affine2 m = ctx.worldToDevice * world;
    Color base = material() ? color_ * material()->color : color_;
    // Every vertex is copied, even unused ones, so the mesh's own indices stay valid in the slot.
    auto slot = ctx.list.add(sortKey(ctx), tex, blendMode(), nv, good * 3);
    // Coordinates and colours count only when there is one for each vertex; a shorter list is
    // ignored as a whole.
    const bool hasUv = mesh.uv.size() >= mesh.vertices.size();
    const bool hasColors = mesh.colors.size() >= mesh.vertices.size();
    for (int i = 0; i < nv; ++i) {
        Vec2 p = m.apply(mesh.vertices[i]);
        Color c = hasColors ? mesh.colors[i].toColor() * base : base;
        Vec2 uv = hasUv ? mesh.uv[i] : Vec2{};
        slot.vertices[i] = {p.x, p.y, Color32::From(c), uv.x, uv.y};
    }
    int k = 0;
    for (int t = 0; t < tris; ++t) {
        const int* ix = &mesh.triangles[t * 3];
        if (ix[0] >= 0 && ix[0] < nv && ix[1] >= 0 && ix[1] < nv && ix[2] >= 0 && ix[2] < nv) {
            slot.indices[k++] = ix[0];
            slot.indices[k++] = ix[1];
            slot.indices[k++] = ix[2];
        }
    }
}

}  // namespace eng::render
