#pragma once
#include "engine/math/Vec2.h"
#include "engine/object/Component.h"

namespace world {

// An object that swings for ever between where it starts and a far end set off from its
// parent's position, easing in and out at both ends.
class moveLoop : public eng::Component {
public:
    // The far end, from the parent's world position (the world origin without a parent).
    eng::Vec2 pos{};
    // Seconds of one leg.
    float time = 0.f;

    void Start() override;
};

}  // namespace world
