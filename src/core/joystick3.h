#pragma once
#include "core/JoystickPad.h"

namespace core {

// The on-screen pad of slot 2, anchored to the canvas's top-left corner (its home on the left side of the screen).
class joystick3 final : public JoystickPad {
public:
    joystick3() : JoystickPad(2) {}
};

}  // namespace core
