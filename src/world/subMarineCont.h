#pragma once
#include "world/mapCraft.h"

namespace world {

// The submarine: turned by torque kicks that halve every feeler period until a fresh kick either
// way is drawn, a feeler hit kicking it away from the surface it met; its motor drives it along
// its own x axis.
class subMarineCont : public mapCraft {
public:
    // A kick below this is spent and redrawn.
    static constexpr float SpentTorque = 0.001f;
    static constexpr float TorqueDecay = 0.5f;
    // The steering error is this share of the torque.
    static constexpr float DiffShare = 0.1f;

    float dirAngleShift = 0.f;
    float torque = 0.f;
    float MAX_TORQUE = 100.f;

protected:
    void beforeProbe() override;
    eng::Vec2 feelerDirection(eng::Vec2 up) const override;
    float feelerLength() override;
    bool feelsTriggers() const override { return false; }
    void steer(eng::Vec2 direction, eng::Vec2 point, eng::Vec2 normal) override;
    void drive(structure& piece) override;
};

}  // namespace world
