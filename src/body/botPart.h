#pragma once
#include <vector>

#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/render/Geometry.h"

namespace eng::render {
class SpriteRenderer;
}

namespace body {

// How the sprite slicer lays out its pieces.
enum class BlockLayoutMode : int { Grid = 0, CustomRects = 1 };

// A stand-alone sprite slicer: cuts a sprite into child sprite pieces (no blocks, tags or
// colliders), five pieces a frame.
class botPart : public eng::Component {
public:
    BlockLayoutMode mode = BlockLayoutMode::Grid;
    // The sprite to cut (the own renderer when unset).
    eng::Ref<eng::render::SpriteRenderer> sourceRenderer;
    bool disableParentRenderer = true;
    int gridX = 4;
    int gridY = 2;
    // Pieces in local units (origin at the sprite's centre), for CustomRects.
    std::vector<eng::render::Rect> customLocalRects;
    bool generateOnStart = true;

    void Start() override;
    // Starts the slicer now (again, if it ran before).
    void GenerateNow();

    // The cells of a sprite of `size` units (origin at its centre): max(gridX, 1) × max(gridY, 1)
    // equal cells, rows from the bottom up and columns left to right, or the custom rectangles.
    std::vector<eng::render::Rect> cells(eng::Vec2 size) const;

private:
    eng::Routine slice();
};

}  // namespace body
