#pragma once
#include "engine/object/Component.h"

namespace robot {

// A marker on the robot fighter's template with no behaviour of its own (not the part-assembled
// fighter's controller).
class roboCont : public eng::Component {};

}  // namespace robot
