#pragma once
#include "engine/object/Component.h"

namespace robot {

// A marker on a robot fighter's template with no behaviour of its own.
class protectBot : public eng::Component {};

}  // namespace robot
