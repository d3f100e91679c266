#pragma once
#include <vector>

#include "core/ROBOT_COLOR.h"

namespace content {

// The snake's colour sets: its scales take Tete, its eye Visor and its tongue avantBras.
const std::vector<core::ROBOT_COLOR>& snakeColorSets();

}  // namespace content
