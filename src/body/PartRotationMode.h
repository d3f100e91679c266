#pragma once

namespace body {

// How a block part follows the facing of the stick.
enum class PartRotationMode : int {
    None = 0,
    DirX = 1,     // mirrors itself to the sign of the stick's x
    OrientX = 2,  // accepted; behaves like None
};

}  // namespace body
