#pragma once
#include "engine/object/Ref.h"
#include "world/mapVehicle.h"

namespace eng {
class HingeJoint2D;
}

namespace world {

// A train car: drives along the ground like a car, turns back inward at the ends of its track,
// and may be coupled to the car before it by a hinge that breaks under a hard pull and goes
// slack once that car has broken up or is down to its last block.
class trainrbBehav : public mapVehicle {
public:
    // The coupling's anchor in the own first piece's frame, and its break force and torque.
    static constexpr eng::Vec2 CouplingAnchor{-2.56f, 0.f};
    static constexpr float CouplingBreak = 15000.f;
    // The track's ends: beyond them the car drives back toward the middle.
    static constexpr float TrackEnd = 20.f;

    // The building this car is coupled to (none: uncoupled).
    eng::Ref<structureManager> stConnected;
    float speedCopie = 0.f;
    bool grounded = false;
    bool connected = false;
    eng::Ref<eng::HingeJoint2D> hj;

protected:
    void storeProbe(bool hit) override { grounded = hit; }
    void beforeInit() override;
    void beforeGate() override;
    void drive() override;
};

}  // namespace world
