#pragma once
#include "engine/math/Vec2.h"

namespace eng {
class Transform;
}

namespace content {

// The stomach's living floor and the ledges that come and go above it.
struct StomachFloor {
    // A row of floor blocks from `left` to `right`, their tops at `top`, `depth` deep: each rests
    // immovable until struck, is knocked loose and springs back home.
    static void blocks(eng::Transform& parent, float left, float right, float top, float depth);
    // Ledges that stand for a while, turn red, fade away and come back.
    static void appearingLedges(eng::Transform& parent);
};

}  // namespace content
