#pragma once
#include "engine/object/Component.h"

namespace core {

// A marker component of the match scene's pads; it has no behaviour.
class JoystickManager : public eng::Component {};

}  // namespace core
