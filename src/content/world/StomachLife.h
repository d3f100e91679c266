#pragma once
#include <vector>

#include "engine/math/Vec2.h"

namespace eng {
class Transform;
}

namespace content {

// The stomach's microbes: bacteria drifting in the open cavity and particles clinging to its
// surfaces, each with its burst.
struct StomachLife {
    // A place on the lining to cling to: a point of its face, the face's outward normal and
    // how long the face is there.
    struct Surface {
        eng::Vec2 at{};
        eng::Vec2 normal{0.f, 1.f};
        float length = 1.f;
    };
    static void populate(eng::Transform& parent, const std::vector<Surface>& surfaces);
};

}  // namespace content
