#pragma once
#include <array>

#include "engine/object/Ref.h"

namespace core {
class JoystickLayout;
class PlayerController;
}  // namespace core

namespace content {

// The match screen's four on-screen pads on a canvas of their own (drawn under the match
// screen's buttons and black cover), with their layout manager. Each pad is a faint square base
// with a ring (its inner picture), a handle and a pulsing move indicator for the pause screen.
// The player inputs learn their own pad.
core::JoystickLayout* buildPadScreen(const std::array<eng::Ref<core::PlayerController>, 4>& inputs);

}  // namespace content
