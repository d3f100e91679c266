#pragma once
#include "engine/core/Engine.h"

namespace eng::Random {

// The current engine's seedable source.
inline void InitState(uint64_t seed) { Engine::current().random().setSeed(seed); }
inline float value() { return Engine::current().random().value(); }
// Whole numbers from lo up to but excluding hi.
inline int Range(int lo, int hi) { return Engine::current().random().range(lo, hi); }
// Uniform in [lo, hi], both included.
inline float Range(float lo, float hi) { return Engine::current().random().range(lo, hi); }
inline Vec2 insideUnitCircle() { return Engine::current().random().insideUnitCircle(); }

}  // namespace eng::Random
