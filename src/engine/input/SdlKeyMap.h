#pragma once
#include "engine/input/Key.h"

namespace eng {

// Our key for an SDL scancode (an SDL_Scancode value), or Key::None for keys we do not name.
Key keyFromSdlScancode(int scancode);
// The SDL scancode of a key (tests build events with it); 0 for Key::None.
int sdlScancodeFromKey(Key key);

}  // namespace eng
