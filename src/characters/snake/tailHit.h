#pragma once
#include "engine/math/Vec2.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"

namespace eng {
class RigidBody2D;
}
namespace core {
class ROBOTCONT_CLASS;
}
namespace body {
class hitEffector;
}

namespace characters {

// A striking body (the snake's tongue tip): what it hits is knocked back, and a fighter it hits
// takes a share of the body's velocity from before the impact on every body, at the next
// physics step.
class tailHit : public eng::Component {
public:
    // The fighter's bodies that take the blow.
    static constexpr int BodiesHit = 11;

    eng::Ref<eng::RigidBody2D> rb;
    eng::Ref<body::hitEffector> hitEffect;
    float force = 5.f;
    // The knock-back's size.
    float impactDist = 15.f;
    // Share of the velocity given to each body of the fighter hit, as an impulse.
    float ratioImpact = 0.5f;
    bool impact = false;
    eng::Ref<core::ROBOTCONT_CLASS> rc_hit;
    eng::Vec2 pos{};
    // The body's velocity at the end of the previous physics step.
    eng::Vec2 vel{};

    void Awake() override;
    void FixedUpdate() override;
    void OnCollisionEnter2D(const eng::Collision2D& collision) override;

private:
    void fire(const eng::Collision2D& collision);
};

}  // namespace characters
