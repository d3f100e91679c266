#pragma once
#include "engine/math/Color.h"
#include "engine/object/Component.h"

namespace body {

// What a fighter's appearance object asks of a bullet of its pool: the bullets themselves are
// weapons, which sit above the body behaviours, so the pool holds them through this face.
class PooledBullet : public eng::Component {
public:
    // The element a pooled bullet carries (the weapons give the numbers their meaning; the
    // appearance object's pool fires explosions).
    static constexpr int ExplosionElement = 0;

    virtual void initBullet(const eng::Color& colour, int element) = 0;
};

}  // namespace body
