#pragma once
#include <vector>

#include "core/ROBOT_COLOR.h"

namespace content {

// The shark's colour sets: its skin on head, middle, tail and jaws, the fins a shade darker, a
// lighter lower jaw, and the eye in the visor colour.
const std::vector<core::ROBOT_COLOR>& sharkColorSets();

}  // namespace content
