#pragma once
#include <memory>

namespace eng {

// Shared liveness record of an object or component: handles keep it and read null once
// the engine has removed what it belongs to.
struct Lifetime {
    bool alive = true;
};
using LifeToken = std::shared_ptr<Lifetime>;

}  // namespace eng
