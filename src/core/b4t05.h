#pragma once
#include <vector>

#include "engine/math/Vec2.h"

namespace core {

// A pad layout: element i is pad i's anchored position (the offset of its base's bottom-right
// corner from its canvas corner, in canvas units).
struct b4t05 {
    std::vector<eng::Vec2> pj;
};

}  // namespace core
