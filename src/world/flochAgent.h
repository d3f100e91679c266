#pragma once
#include "engine/math/RandomSource.h"
#include "engine/math/Vec2.h"
#include "engine/object/Component.h"

namespace eng {
class Collider2D;
}

namespace world {

// One bird or fish of the flock: it keeps inside the flock's bounds, turns with its neighbours,
// shies from those too close, and dashes off along the path of whatever rushes through it.
class flochAgent : public eng::Component {
public:
    enum class FlockState { nothing = 0, following = 1, avoiding = 2 };

    // Beyond these the agent turns straight back.
    static constexpr float BoundX = 105.f, BoundBottom = -6.f, BoundTop = 116.f;
    // A startled agent flies this many times its cruise speed, and keeps SlowDown of its extra
    // speed each update until it is back at cruise speed.
    static constexpr float StartleBoost = 8.f;
    static constexpr float SlowDown = 0.98f;
    // Bodies moving faster than this (squared) startle it, whatever they are.
    static constexpr float StartleSqrSpeed = 5.f;
    static constexpr int StartleLayer = 7;
    // The heading jitter of an update, degrees (±).
    static constexpr float Jitter = 5.f;
    // One update moves and turns by one frame at the target frame rate, whatever the frame rate.
    static constexpr float NominalFrameTime = 1.f / 60.f;

    eng::Vec2 dir{};
    float speed = 0.f;
    float baseSpeed = 0.f;
    float speedRot = 20.f;
    FlockState state = FlockState::nothing;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnTriggerEnter2D(eng::Collider2D* other) override;

    void behav();

private:
    // Its own draws, seeded from its object, so a flock never shifts the match's random numbers.
    eng::RandomSource random_;
};

}  // namespace world
