#pragma once
#include "engine/object/Component.h"

namespace world {

// On a pooled debris object: when it is lent to a broken block, its box collider takes the size
// of the block's sprite, so the loose block strikes and rests as large as it looks.
class debrisFit : public eng::Component {
public:
    // The collider never shrinks below this (world units of the block).
    static constexpr float MinSize = 0.05f;

    void OnEnable() override;
};

}  // namespace world
