#pragma once
#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "world/CellState.h"

namespace eng {
class BoxCollider2D;
namespace render {
class SpriteRenderer;
}
}  // namespace eng

namespace world {

// One cell of a block grid: its state, its picture and the merged collider that covers it. The
// cell shows its state by its tint: covered red, uncovered blue; a broken cell is tinted black
// and no longer drawn.
class blocPart : public eng::Component {
public:
    CellState state = CellState::free;
    eng::Ref<eng::render::SpriteRenderer> sp;
    eng::Ref<eng::BoxCollider2D> cc;

    // Tints the cell by its state; an empty cell keeps its colour.
    void stateUpdate();

    void Awake() override;
};

}  // namespace world
