#pragma once
#include "core/JoystickPad.h"

namespace core {

// The on-screen pad of slot 1, anchored to the canvas's bottom-right corner (its home on the right side of the screen).
class joystick2 final : public JoystickPad {
public:
    joystick2() : JoystickPad(1) {}
};

}  // namespace core
