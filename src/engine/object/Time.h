/*
 * Gives game code the current engine's clock as free functions. Nothing is cached here: every call
 * goes through Engine::current(), so a value can differ between a fixed step and the rest of the
 * frame.
 */
#pragma once
#include "engine/core/Engine.h"

namespace eng::Time {

// Scaled time; inside a fixed step, the fixed step's time and length.
inline float time() { return static_cast<float>(Engine::current().clock().now()); }
inline float deltaTime() { return Engine::current().clock().deltaTime; }
inline float fixedDeltaTime() { return Engine::current().clock().fixedDeltaTime; }
inline float fixedTime() { return static_cast<float>(Engine::current().clock().fixedTime); }
inline float unscaledTime() { return static_cast<float>(Engine::current().clock().unscaledTime); }
inline float unscaledDeltaTime() { return Engine::current().clock().unscaledDeltaTime; }
inline float timeScale() { return Engine::current().clock().timeScale; }
inline void setTimeScale(float s) { Engine::current().clock().timeScale = s < 0.f ? 0.f : s; }
// The floor of 1e-4 keeps zero, negative and NaN steps out of the clock; 0.02 passes unchanged.
inline void setFixedDeltaTime(float dt) { Engine::current().clock().fixedDeltaTime = dt > 1e-4f ? dt : 1e-4f; }
inline uint64_t frameCount() { return Engine::current().clock().frameCount; }
inline bool inFixedStep() { return Engine::current().clock().inFixedStep; }

}  // namespace eng::Time
