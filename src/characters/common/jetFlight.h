#pragma once
#include "engine/math/Vec2.h"
#include "engine/object/Component.h"

namespace eng {
class RigidBody2D;
}

namespace characters {

class creatureLife;
class jetCreatureCont;

// The flying state script of a creature on jets (the kaiju, the robot fighter), in its share
// that both fly the same way: at flight gravity on fuel, the flame objects shown while it flies
// (out once the fuel runs low), the fuel burnt each step, the pelvis helped along the stick while
// it is slow or moves against it, and the landing (back to walking at full gravity, jets off).
// Each fighter's script steers and thrusts its own way.
class jetFlight : public eng::Component {
public:
    static constexpr float FlightGravity = 0.5f;
    // The flame objects go out at this fuel or below.
    static constexpr float GlowFuel = 1.f;
    // The climb boost with the stick held above ClimbStick, the share of the thrust without
    // fingers, and the pelvis assist below SlowSpeedSq (squared) or against the stick.
    static constexpr float ClimbStick = 0.8f;
    static constexpr float ClimbBoost = 1.5f;
    static constexpr float HandlessShare = 0.5f;
    static constexpr float SlowSpeedSq = 50.f;
    static constexpr float PelvisPush = 1100.f;

    float counterBalance = 8.f;
    float rotAdjust = 0.f;
    eng::Vec2 dirCorp{};
    // Steps of flight since the last leg swap (the legs swap sides every maxTIme steps).
    int time = 0;
    float speedRatio = 0.6f;
    float add = 1.f;
    float costFuel = 0.5f;
    int maxTIme = 12;
    float rotLeg = 20.f;

    void OnEnable() override;
    void OnDisable() override;

protected:
    // The creature the script flies, and its appearance.
    virtual jetCreatureCont* flier() const = 0;
    virtual creatureLife* flierLife() const = 0;

    // Shows or hides the controller's flame objects.
    void showGlow(bool on);
    void setGravity(float scale);
    // The start of each flight step: the state, the flames out on low fuel, flight gravity.
    void beginStep(jetCreatureCont& c, int state);
    // Pushes the pelvis along the stick while it is slow or moves against the stick.
    static void assistPelvis(eng::RigidBody2D* pelvis, eng::Vec2 stick);
    // Burns a step's fuel and redraws the gauges; the flight clock runs on, the ground counter
    // runs down.
    void burnFuel(jetCreatureCont& c);
    // Back to walking at full gravity with the jets off.
    void land(jetCreatureCont& c);
};

}  // namespace characters
