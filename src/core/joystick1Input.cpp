/*
 * Caches two pads at start, then polls the one num selects on each update.
 */
#include "core/joystick1Input.h"

#include "core/JoystickPad.h"
#include "engine/object/Object.h"

namespace core {

void joystick1Input::Start() {
    for (JoystickPad* p : eng::FindObjectsOfType<JoystickPad>(true)) {
        if (p->padIndex() == 0) j1 = p;
        if (p->padIndex() == 1) j2 = p;
    }
}

void joystick1Input::Update() {
    JoystickPad* pad = num == 0 ? j1.get() : (num == 1 ? j2.get() : nullptr);
    // Without a pad, dir keeps its last value instead of returning to zero.
    if (pad) dir = pad->GetInputDirection() * Gain;
}

}  // namespace core
