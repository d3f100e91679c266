#pragma once
#include <vector>

#include "core/ROBOT_COLOR.h"

namespace content {

// The tank's colour sets, one for each swatch of the selection page.
const std::vector<core::ROBOT_COLOR>& tankColorSets();

}  // namespace content
