#pragma once
#include "engine/object/Ref.h"
#include "world/CITY_CLASS.h"

namespace eng {
class GameObject;
}

namespace world {

// A bacterium drifting in the open: at every probe it turns a little and, unless something lies
// just under it, drifts along its own axes. The first push bursts it into its effect.
class bactObj : public CITY_CLASS {
public:
    // Each probe: a new spin within +-Wobble degrees and an upward drift of 0 to DriftUp.
    static constexpr float Wobble = 10.f;
    static constexpr float DriftUp = 2.f;

    eng::Ref<eng::GameObject> explose;

    void pushed(eng::Vec2 velocity, float angularVelocity) override;
    void Start() override;
    void OnTriggerEnter2D(eng::Collider2D* other) override;

protected:
    void probeGround() override;
};

}  // namespace world
