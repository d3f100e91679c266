#pragma once
#include <vector>

#include "core/ROBOT_COLOR.h"

namespace content {

// The starfish's colour sets: its skin (the head colour), its pupil (the visor colour) and its
// arm tips (the forearm colour); the other regions follow for whoever paints them.
const std::vector<core::ROBOT_COLOR>& starfishColorSets();

}  // namespace content
