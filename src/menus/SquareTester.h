#pragma once
#include "engine/math/Vec2.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/render/Mesh.h"

namespace eng::render {
class MeshRenderer;
}

namespace menus {

// Development tool for marching squares: one cell of side `gridScale` with four corner flags.
// Its case number (bit 0 top right, bit 1 bottom right, bit 2 bottom left, bit 3 top left) is
// logged each frame at debug level. At its start it gives `filter` the mesh of the edge
// midpoints (top, right, bottom, left) in two triangles; with the physics debug view on it shows
// the corners (red) and the midpoints (green) as dots.
class SquareTester : public eng::Component {
public:
    // Written at start, in the cell's own space.
    eng::Vec2 topRight{}, botRight{}, botLeft{}, topLeft{};
    eng::Vec2 topMid{}, rightMid{}, botMid{}, leftMid{};
    eng::Ref<eng::render::MeshRenderer> filter;
    float gridScale = 1.f;
    bool topRightState = false;
    bool botRightState = false;
    bool botLeftState = false;
    bool topbotLeftState = false;

    int caseIndex() const;
    // The midpoints' mesh: vertices top, right, bottom, left; triangles (0, 1, 2), (0, 2, 3).
    eng::render::MeshPtr buildMesh() const;

    void Start() override;
    void Update() override;

private:
    void drawDebug() const;
};

}  // namespace menus
