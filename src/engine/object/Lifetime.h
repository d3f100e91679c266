#pragma once
#include <memory>

#include "engine/core/BlockPool.h"

namespace eng {

// Shared liveness record of an object or component: handles keep it and read null once
// the engine has removed what it belongs to.
struct Lifetime {
    bool alive = true;
};
using LifeToken = std::shared_ptr<Lifetime>;

// A fresh liveness record, its memory recycled through the block pool.
inline LifeToken makeLifeToken() { return std::allocate_shared<Lifetime>(BlockAllocator<Lifetime>{}); }

}  // namespace eng
