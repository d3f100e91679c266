#pragma once
#include "engine/object/Component.h"

namespace body {

// A behaviour without fields or operations that templates may carry.
class absAngleHjDir : public eng::Component {};

}  // namespace body
