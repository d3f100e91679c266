#pragma once
#include "engine/object/Component.h"

namespace body {

// An earlier grab that templates may still carry; it has no state and does nothing.
class oldGrabAbility : public eng::Component {};

}  // namespace body
