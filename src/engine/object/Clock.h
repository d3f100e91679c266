#pragma once
#include <cstdint>

namespace eng {

// The engine's clock. Scaled time drives game logic, timed calls and routines; unscaled time
// drives the UI and unscaled tweens. Inside a fixed step, deltaTime reads the fixed step.
struct Clock {
    double time = 0.0;            // scaled time at the start of the current frame
    double fixedTime = 0.0;       // scaled time of the current or last fixed step
    double unscaledTime = 0.0;
    double accumulator = 0.0;     // scaled time not yet covered by fixed steps
    float deltaTime = 0.f;
    float unscaledDeltaTime = 0.f;
    float fixedDeltaTime = 0.02f;
    float timeScale = 1.f;
    // The most scaled time one frame may turn into fixed steps (excess is dropped).
    float maximumStepTime = 0.1f;
    // The longest frame time accepted (a stall is cut to this).
    float maximumDeltaTime = 0.333f;
    uint64_t frameCount = 0;
    uint64_t fixedStepCount = 0;
    bool inFixedStep = false;

    // Scaled time as game code sees it: the fixed step's time inside a fixed step.
    double now() const { return inFixedStep ? fixedTime : time; }
};

}  // namespace eng
