#pragma once
#include "engine/object/Component.h"

namespace body {

// A marker component with no data and no behaviour.
class BOT_FUNCTION : public eng::Component {};

}  // namespace body
