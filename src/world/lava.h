#pragma once
#include "engine/object/Component.h"

namespace world {

// Marks a lava pool. It does nothing of its own: what kills in the lava is the map's kill line,
// which a lava map lays inside the pool, so a fighter that falls in sinks through it and dies.
class lava : public eng::Component {};

}  // namespace world
