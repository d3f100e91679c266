#pragma once
#include "engine/object/Component.h"
#include "engine/object/Ref.h"

namespace eng {
class AreaEffector2D;
}

namespace world {

// A blower that fires when a body enters its trigger area: a short push the other way for 0.5 s
// (the effector at LeadInForce), then a ramp that adds `forceIncrease` to the effector's force
// every physics step up to `maxForce`, for 2 s, after which it stops and waits for the next entry.
// Entries during the lead-in or the ramp are ignored. The map places it with the component
// disabled: its enabled flag means "ramping".
class souffleur : public eng::Component {
public:
    static constexpr float LeadInForce = -300.f;
    static constexpr float LeadIn = 0.5f;
    static constexpr float RampTime = 2.f;

    float maxForce = 0.f;
    float forceIncrease = 0.f;
    eng::Ref<eng::AreaEffector2D> eff;
    bool waitForActive = false;

    void OnTriggerEnter2D(eng::Collider2D* other) override;
    void FixedUpdate() override;
    // Ends the lead-in: the ramp starts from 0.
    void startBlow();
    // Ends the blow: the blower is idle again.
    void stopBlow();
};

}  // namespace world
