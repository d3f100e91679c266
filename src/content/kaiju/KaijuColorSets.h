#pragma once
#include <vector>

#include "core/ROBOT_COLOR.h"

namespace content {

// The kaiju's colour sets, by index (the default slots use 11, 1, 8 and 5).
const std::vector<core::ROBOT_COLOR>& kaijuColorSets();

}  // namespace content
