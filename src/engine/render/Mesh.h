#pragma once
#include <memory>
#include <optional>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vec2.h"
#include "engine/render/Geometry.h"

namespace eng::render {

// Triangles made at run time: vertices in local units, optional texture coordinates (0..1, v
// up) and vertex colours, and three indices a triangle. Missing coordinates read as 0 and
// missing colours as white.
struct Mesh {
    std::vector<Vec2> vertices;
    std::vector<Vec2> uv;
    std::vector<Color32> colors;
    std::vector<int> triangles;
    // Bounds given by the mesh's maker, used instead of the vertices' box (a surface that moves
    // within a known box); Clear drops them.
    std::optional<Bounds> fixedBounds;

    void Clear() {
        vertices.clear();
        uv.clear();
        colors.clear();
        triangles.clear();
        fixedBounds.reset();
    }
    Bounds bounds() const {
        if (fixedBounds) return *fixedBounds;
        if (vertices.empty()) return {};
        Bounds b{vertices[0], vertices[0]};
        for (Vec2 v : vertices) b.encapsulate(v);
        return b;
    }
};

using MeshPtr = std::shared_ptr<Mesh>;

}  // namespace eng::render
