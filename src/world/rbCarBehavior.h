#pragma once
#include "world/mapVehicle.h"

namespace world {

// A car that drives along the ground: its drive pushes it while it stands on something, and a
// car stuck still turns round now and then.
class rbCarBehavior : public mapVehicle {
public:
    // A car slower than this (squared speed) counts as stuck...
    static constexpr float StuckSqrSpeed = 0.1f;
    // ...and turns round with one chance in this many a step.
    static constexpr int ReverseOdds = 500;

    bool grounded = false;

    // The stuck car's turn: its drive turns round by chance while it stands still.
    static void maybeReverse(eng::Vec2& drive, const eng::RigidBody2D& body);

protected:
    void storeProbe(bool hit) override { grounded = hit; }
    void drive() override;
};

}  // namespace world
