#pragma once
#include <vector>

#include "engine/math/Affine2.h"
#include "engine/ui/Rect.h"

namespace eng {
class GameObject;
namespace render {
class Renderer;
}
}  // namespace eng

namespace eng::ui {

class Canvas;
class Graphic;

// A graphic of a canvas in drawing order, with what its ancestors impose on it. A world renderer
// (a sprite) placed inside a canvas is collected in the same order, with `renderer` set instead.
struct GraphicNode {
    Graphic* graphic = nullptr;
    render::Renderer* renderer = nullptr;
    bool clipped = false;
    Rect clip;                  // screen-space clip rectangle of the masks above
    float alpha = 1.f;          // product of the canvas-group alphas above
    bool blocksRaycasts = true;
    Affine2 visual;             // drawing-only transform of scale transitions above
    bool staticLayer = false;   // under a StaticLayer
};

// Walks a root canvas's active hierarchy depth first in sibling order (the drawing order).
class GraphicCollector {
public:
    static void collect(Canvas& canvas, std::vector<GraphicNode>& out);

private:
    static void visit(GameObject& go, GraphicNode state, std::vector<GraphicNode>& out);
};

}  // namespace eng::ui
