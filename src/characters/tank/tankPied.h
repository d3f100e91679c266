#pragma once
#include "engine/object/Component.h"

namespace characters {

// Marks the tank's track for contacts: what meets it knows it met the tank's wheels. It does
// nothing itself.
class tankPied : public eng::Component {};

}  // namespace characters
