#pragma once
#include <cstdint>

namespace eng::render {

// One-dimensional value noise: a random value in [-1, 1] at each whole x, eased smoothly in
// between, so it wanders without jumps. Each seed gives its own curve; the same seed and x give
// the same value on every run.
float SmoothNoise(float x, uint32_t seed);

}  // namespace eng::render
