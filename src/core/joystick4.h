#pragma once
#include "core/JoystickPad.h"

namespace core {

// The on-screen pad of slot 3, anchored to the canvas's top-right corner (its home on the right side of the screen).
class joystick4 final : public JoystickPad {
public:
    joystick4() : JoystickPad(3) {}
};

}  // namespace core
