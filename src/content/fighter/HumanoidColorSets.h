#pragma once
#include <vector>

#include "core/ROBOT_COLOR.h"

namespace content {

// The humanoid robot's colour sets (at least twelve): an armour colour on the head, chest,
// pelvis and thighs, a trim colour on the belly, shins, upper arms and fists, a joint colour on
// the forearms, and the visor's glow.
const std::vector<core::ROBOT_COLOR>& humanoidColorSets();

}  // namespace content
