#pragma once
#include <cstdint>

#include "engine/math/Vec2.h"

namespace eng {

// Our own seedable generator (PCG32) and distributions, so a seed replays the same way
// on every standard library.
class RandomSource {
public:
    explicit RandomSource(uint64_t seed = 0x853c49e6748fea9bULL) { setSeed(seed); }

    void setSeed(uint64_t seed);
    uint32_t nextU32();
    // Uniform in [0, 1].
    float value();
    // Whole numbers from lo up to but excluding hi (lo when equal; (hi, lo] when reversed).
    int range(int lo, int hi);
    // Uniform in [lo, hi], both included.
    float range(float lo, float hi);
    // A point inside the unit circle.
    Vec2 insideUnitCircle();

private:
    uint64_t state_ = 0;
    uint64_t inc_ = 0;
};

}  // namespace eng
