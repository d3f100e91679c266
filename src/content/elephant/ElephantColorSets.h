#pragma once
#include <vector>

#include "core/ROBOT_COLOR.h"

namespace content {

// The elephant's colour sets: its hide on head, belly, pelvis, legs and trunk, a lighter belly
// and trunk tip, darker feet, and the eye in the visor colour.
const std::vector<core::ROBOT_COLOR>& elephantColorSets();

}  // namespace content
