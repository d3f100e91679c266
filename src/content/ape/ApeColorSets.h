#pragma once
#include <vector>

#include "core/ROBOT_COLOR.h"

namespace content {

// The ape's colour sets, in the order the slots' colour numbers count them.
const std::vector<core::ROBOT_COLOR>& apeColorSets();

}  // namespace content
