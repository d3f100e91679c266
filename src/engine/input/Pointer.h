#pragma once
#include "engine/math/Vec2.h"

namespace eng {

// One pointer as a frame reads it: the mouse is pointer 0, touches are 1, 2, ... (an id is
// reused only after its finger has lifted). Positions are window pixels, origin at the top left,
// y growing downwards, as the window reports them.
struct Pointer {
    int id = 0;
    Vec2 position;
    Vec2 delta;  // movement since the previous frame
    bool isDown = false;  // finger on the screen; for the mouse, its left button held
    bool pressedThisFrame = false;
    bool releasedThisFrame = false;

    bool isTouch() const { return id != 0; }
};

}  // namespace eng
