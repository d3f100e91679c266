#pragma once
#include <vector>

#include "core/ROBOT_COLOR.h"

namespace content {

// The colour sets of the plain test fighter (and of the computer slots until the characters
// bring their own): twelve sets, one main colour each with lighter and darker shades.
const std::vector<core::ROBOT_COLOR>& testColorSets();

}  // namespace content
