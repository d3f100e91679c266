#pragma once
#include "core/JoystickPad.h"

namespace core {

// The on-screen pad of slot 0, anchored to the canvas's bottom-left corner (its home on the left side of the screen).
class joystick1 final : public JoystickPad {
public:
    joystick1() : JoystickPad(0) {}
};

}  // namespace core
