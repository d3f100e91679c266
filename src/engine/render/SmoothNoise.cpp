#include "engine/render/SmoothNoise.h"

#include <cmath>

namespace eng::render {

namespace {
// A well-mixed 32-bit hash of a lattice point and the seed, as a value in [-1, 1].
float lattice(int32_t i, uint32_t seed) {
    uint32_t h = static_cast<uint32_t>(i) * 0x9E3779B1u ^ seed * 0x85EBCA77u;
    h ^= h >> 16;
    h *= 0x7FEB352Du;
    h ^= h >> 15;
    h *= 0x846CA68Bu;
    h ^= h >> 16;
    return static_cast<float>(h) / 4294967295.f * 2.f - 1.f;
}
}  // namespace

float SmoothNoise(float x, uint32_t seed) {
    if (!std::isfinite(x)) return 0.f;
    const float cell = std::floor(x);
    const float f = x - cell;
    const int32_t i = static_cast<int32_t>(std::fmod(cell, 1048576.f));
    const float ease = f * f * (3.f - 2.f * f);
    const float a = lattice(i, seed), b = lattice(i + 1, seed);
    return a + (b - a) * ease;
}

}  // namespace eng::render
