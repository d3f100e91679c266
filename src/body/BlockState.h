#pragma once

namespace body {

// The state of one block of a part's grid.
enum class BlockState : int {
    free = 0,       // alive, not yet covered by a merged collider
    taken = 1,      // alive and covered
    destroyed = 2,  // broken off
    empty = 3,      // no block: a grid cell too small to cut holds a placeholder
};

}  // namespace body
