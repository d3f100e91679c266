#pragma once
#include "body/BlockState.h"

namespace world {

// The state of one block of a building's grid: the same enumeration as the body parts' blocks
// (free 0, taken 1, destroyed 2, empty 3).
using CellState = body::BlockState;

}  // namespace world
