/*
 * Builds a unit square at start and gives it to the object's mesh renderer, adding a renderer when
 * there is none.
 */
#include "core/testMesh_2.h"

#include <memory>

#include "engine/render/MeshRenderer.h"

namespace core {

void testMesh_2::Start() {
    auto mesh = std::make_shared<eng::render::Mesh>();
    mesh->vertices = {{0.f, 0.f}, {1.f, 0.f}, {0.f, 1.f}, {1.f, 1.f}};
    // Both triangles are wound the same way and share the edge between corners 1 and 2.
    mesh->triangles = {0, 2, 1, 2, 3, 1};
    // The corners run from 0 to 1, so they serve as texture coordinates too.
    mesh->uv = mesh->vertices;
    auto* renderer = GetComponent<eng::render::MeshRenderer>();
    if (!renderer) renderer = gameObject().AddComponent<eng::render::MeshRenderer>();
    renderer->setMesh(mesh);
    // The tint goes on a copy, so other users of the source material keep their colour.
    auto tinted = material ? std::make_shared<eng::render::Material>(*material) : std::make_shared<eng::render::Material>();
    tinted->color = partColor;
    renderer->setMaterial(tinted);
}

}  // namespace core
