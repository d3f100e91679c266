/*
 * Produces repeatable random numbers from a 64-bit state. The distributions all draw through
 * nextU32, which advances that state, so adding, dropping or reordering draws changes everything
 * that follows for a given seed.
 */
#include "engine/math/RandomSource.h"

#include <cmath>

namespace eng {

void RandomSource::setSeed(uint64_t seed) {
    state_ = 0;
    // The low bit keeps the increment odd, which the generator needs for its full period.
    inc_ = (seed << 1u) | 1u;
    nextU32();
    state_ += seed ^ 0xda3e39cb94b95bdbULL;
    nextU32();
}

uint32_t RandomSource::nextU32() {
    uint64_t old = state_;
    state_ = old * 6364136223846793005ULL + inc_;
    uint32_t xorshifted = static_cast<uint32_t>(((old >> 18u) ^ old) >> 27u);
    uint32_t rot = static_cast<uint32_t>(old >> 59u);
    // Masking the left shift avoids an undefined shift by 32 when rot is 0.
    return (xorshifted >> rot) | (xorshifted << ((-rot) & 31));
}

float RandomSource::value() {
    // 24 random bits over 2^24 - 1 so that both 0 and 1 can come out.
    return static_cast<float>(nextU32() >> 8) / 16777215.0f;
}

int RandomSource::range(int lo, int hi) {
    if (lo == hi) return lo;
    bool reversed = lo > hi;
    int64_t a = reversed ? hi : lo;
    // Widened to 64 bits because hi - lo can overflow an int.
    int64_t span = reversed ? int64_t(lo) - hi : int64_t(hi) - lo;
    // Rejection sampling keeps the draw unbiased.
    uint64_t limit = (uint64_t(1) << 32) - ((uint64_t(1) << 32) % uint64_t(span));
    uint64_t r;
    do {
        r = nextU32();
    } while (r >= limit);
    int64_t v = int64_t(r % uint64_t(span));
    // Reversed bounds shift by one: range(5, 2) has a = 2 and span 3, giving 3 to 5.
    return reversed ? static_cast<int>(a + 1 + v) : static_cast<int>(a + v);
}

float RandomSource::range(float lo, float hi) { return lo + (hi - lo) * value(); }

Vec2 RandomSource::insideUnitCircle() {
    float ang = value() * 6.2831853f;
    // The square root spreads points evenly over the area; a plain radius would crowd the centre.
    float r = std::sqrt(value());
    return {std::cos(ang) * r, std::sin(ang) * r};
}

}  // namespace eng
