#pragma once
#include "engine/object/Ref.h"
#include "world/CITY_CLASS.h"

namespace eng {
class GameObject;
}

namespace world {

// How a clinging particle is.
enum class WalkerState { standing = 0, falling = 1, death = 2 };

// A particle that clings to walls and ledges with its feet on the surface; knocked off it flies
// and clings again wherever its next probe finds a surface under its feet. It bursts at its
// second accepted contact.
class virObj : public CITY_CLASS {
public:
    // Found inside a collider it steps this far out along its new up axis.
    static constexpr float StepOut = 0.07f;
    static constexpr float Slide = 0.9f;
    static constexpr float SpinDecay = 1.05f;

    eng::Ref<eng::GameObject> explose;
    int Hp = 2;
    WalkerState state = WalkerState::standing;
    bool grounded = false;

    void pushed(eng::Vec2 velocity, float angularVelocity) override;
    void Start() override;
    void FixedUpdate() override;
    void OnTriggerEnter2D(eng::Collider2D* other) override;

protected:
    void probeGround() override;
};

}  // namespace world
