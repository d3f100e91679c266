#pragma once
#include "engine/math/Vec2.h"

namespace core {

// Implemented by every beam owner: each physics step the beam registry tells it whether its
// beam meets another one.
class laserClashHandler {
public:
    virtual ~laserClashHandler() = default;
    // The beam meets another: stop segment clashSegIndex at clashStop, show the clash at
    // clashFlare. clashOther is the other beam's owner (valid during the call).
    virtual void OnClash(eng::Vec2 clashStop, eng::Vec2 clashFlare, int clashSegIndex, laserClashHandler* clashOther) = 0;
    virtual void OnNoClash() = 0;
};

}  // namespace core
