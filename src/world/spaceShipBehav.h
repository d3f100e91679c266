#pragma once
#include "world/mapCraft.h"

namespace world {

// The space ship: turns its up axis toward its heading `dirShip` and drives along it; a feeler
// hit turns the heading 10 to 99 degrees away, and once on course it draws a new heading, half
// of them back toward the middle of the map.
class spaceShipBehav : public mapCraft {
public:
    // The turning torque per degree off the heading.
    static constexpr float TurnGain = 10.f;
    // Within this many degrees the ship is on its heading.
    static constexpr float OnCourse = 0.5f;
    // A feeler hit turns the heading by a whole number of degrees in [TurnMin, TurnMax] away.
    static constexpr int TurnMin = 10, TurnMax = 99;

    eng::Vec2 dirShip{0.f, 1.f};

protected:
    eng::Vec2 feelerDirection(eng::Vec2 up) const override { return up; }
    float feelerLength() override { return distRay; }
    bool feelsTriggers() const override { return true; }
    void steer(eng::Vec2 direction, eng::Vec2 point, eng::Vec2 normal) override;
    void drive(structure& piece) override;
};

}  // namespace world
