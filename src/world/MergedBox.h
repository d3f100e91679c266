#pragma once
#include <vector>

#include "body/BlockGrid.h"
#include "engine/math/Vec2.h"
#include "engine/object/Ref.h"

namespace eng {
class BoxCollider2D;
}

namespace world {

class appartement;

// The box collider over one merged rectangle of blocks, in the local units of the object that
// carries the blocks: each column as wide as its widest visible block, each row as high as its
// highest, centred on the blocks' positions weighted by their visible area (the plain mean of
// all covered positions when none is visible). A block counts as visible when its renderer has a
// sprite, is enabled and is active in the scene.
struct MergedBox {
    eng::Vec2 size{};
    eng::Vec2 offset{};

    // The box over `span` of a grid of `columns` blocks; `scale` is the carrier's world scale.
    static MergedBox over(const std::vector<eng::Ref<appartement>>& bloc, int columns, const body::BlockGrid::Span& span,
                          eng::Vec2 scale);
    // Every block of `span` takes `collider` as its merged collider.
    static void cover(const std::vector<eng::Ref<appartement>>& bloc, int columns, const body::BlockGrid::Span& span,
                      eng::BoxCollider2D* collider);
};

}  // namespace world
