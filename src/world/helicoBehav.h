#pragma once
#include "world/mapVehicle.h"

namespace world {

// A helicopter that hovers about at random: every physics step a fresh random drive, sideways
// either way and upward, full upward near the ground, none above its ceiling.
class helicoBehav : public mapVehicle {
public:
    // No upward drive above this height.
    static constexpr float Ceiling = 45.f;
    // The slowest upward drive in the air.
    static constexpr float MinLift = 1.f;

    bool nearGround = false;
    float xMaxSpeed = 20.f;
    float yMaxSpeed = 30.f;

protected:
    void storeProbe(bool hit) override { nearGround = hit; }
    void drive() override;
};

}  // namespace world
