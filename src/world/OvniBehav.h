#pragma once
#include "engine/object/Ref.h"
#include "world/mapVehicle.h"

namespace eng {
class GameObject;
}

namespace world {

// A flying saucer that cruises from side to side over the map carrying a laser: it appears at a
// random height on either side, heads for the middle, drifts toward a cruise speed that changes
// every few seconds, turns back beyond its turning lines and bounces up off bodies below it.
class OvniBehav : public mapVehicle {
public:
    // Its start height is drawn between these.
    static constexpr float StartMinY = 14.f, StartMaxY = 25.f;
    // Beyond these x it turns back.
    static constexpr float TurnX = 55.f;
    // Its speed drifts toward the cruise speed by this much a step.
    static constexpr float Drift = 0.1f;
    // Off a body below it goes up at this speed.
    static constexpr float BounceSpeed = 5.f;
    // Its vertical speed keeps this share each step.
    static constexpr float VerticalKeep = 0.99f;
    // The cruise speed is drawn in ±CruiseRange, again after CruiseMinDelay .. CruiseMaxDelay;
    // the first change comes FirstCruiseMin .. FirstCruiseMax after start.
    static constexpr float CruiseRange = 7.f;
    static constexpr float CruiseMinDelay = 0.5f, CruiseMaxDelay = 4.f;
    static constexpr float FirstCruiseMin = 1.f, FirstCruiseMax = 2.f;

    bool nearGround = false;
    float SPEED_SET = 20.f;
    float xMaxSpeed = 20.f;
    // The saucer's laser, carried along with its body.
    eng::Ref<eng::GameObject> laserAttached;

    void rerollCruiseSpeed();
    void Start() override;

protected:
    void storeProbe(bool hit) override { nearGround = hit; }
    bool probeNeedsBody() const override { return true; }
    bool disablesOnGiveUp() const override { return false; }
    void afterInit() override;
    void beforeGate() override;
    void onSplit() override;
    void drive() override;
};

}  // namespace world
