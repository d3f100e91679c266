#pragma once
#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vec2.h"

namespace characters::parts {

// A coloured area painted inside a part (a hub, an eye, a stripe), in the part's pixel space.
struct SubShapeDefinition {
    std::string name = "Sub Shape";
    bool enabled = true;
    eng::Color fillColor{0.f, 0.f, 0.f, 1.f};
    std::vector<eng::Vec2> vertices;
};

}  // namespace characters::parts
