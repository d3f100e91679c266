#pragma once
#include "engine/math/Vec2.h"
#include "engine/object/Component.h"

namespace eng {
class RigidBody2D;
}

namespace world {

// A floor block that rests immovable at home until a body strikes it; then it comes loose, is
// knocked about and pulled home by a spring that grows stronger every step, and settles
// immovable again once it has been loose long enough and is back near home. Layer-0 bodies of
// its own mass, and static ones, never set it off: the two stop colliding for good. The
// component is enabled exactly while the block is loose.
class stomachSol : public eng::Component {
public:
    // A loose block's first pull, its growth a step, and the steps it stays loose at least.
    static constexpr float StartPush = 10000.f;
    static constexpr float PushGrowth = 1.f;
    static constexpr int LooseSteps = 200;
    // Beyond this squared distance a loose block is slowed by SlowFactor a step; within
    // SettleDistSq it may settle.
    static constexpr float FarDistSq = 2.f;
    static constexpr float SlowFactor = 0.9f;
    static constexpr float SettleDistSq = 0.05f;

    // Squared distance from home, written every loose step.
    float dist = 0.f;
    // Home: the body's position at creation.
    eng::Vec2 center{};
    float forcePush = 0.f;
    eng::RigidBody2D* rb = nullptr;
    // The body's mass once loose (map data).
    float mass = 1.f;
    int timeMove = 0;

    void Awake() override;
    void FixedUpdate() override;
    void OnCollisionEnter2D(const eng::Collision2D& collision) override;

    // Sets the block loose.
    void check();
};

}  // namespace world
