#pragma once
#include "world/CITY_CLASS.h"

namespace world {

// The state of a car, helicopter, stick person or tree.
enum class PropState { advancing = 0, crash = 1, death = 2 };

// What the cars, helicopters, stick people and trees share: one hard push in a life (soft pushes
// keep coming), the crash with its slide and spin, the rest, and the fall again when the ground
// under a resting or crashed prop goes. The wanderers among them change direction on two
// independent chains of timers. Each member says how it differs.
class knockAboutProp : public CITY_CLASS {
public:
    // Sliding on the ground: this factor off the speed a step; the spin's divisor a step.
    static constexpr float Slide = 0.9f;
    static constexpr float SpinDecay = 1.05f;
    // At rest under these (squared speed, spin).
    static constexpr float RestSpeedSq = 0.00001f;
    static constexpr float RestSpin = 0.00001f;
    // A direction change keeps the speed within these factors.
    static constexpr float TurnMin = 0.8f, TurnMax = 1.2f;

    // Push lock: set by the first hard push, never cleared.
    bool delay = false;
    PropState state = PropState::advancing;
    bool grounded = false;

    void pushed(eng::Vec2 velocity, float angularVelocity) override;
    void changeDir();
    void initWander();

    void Start() override;
    void FixedUpdate() override;
    void OnTriggerEnter2D(eng::Collider2D* other) override;

protected:
    struct Wander {
        float firstMin, firstMax;  // the second chain's first wait
        float againMin, againMax;  // every re-arm
    };
    // Wanderers change direction; the tree returns false.
    virtual bool wanders() const { return true; }
    virtual Wander wanderTimes() const = 0;
    // One probe before the repeating one (the car).
    virtual bool probesAtStart() const { return false; }
    // The tree falls whenever its probe finds no ground, and rests a step later.
    virtual bool tree() const { return false; }
    // The look picked at start (a sprite or a colour).
    virtual void pickLook() {}
    // Before a push changes anything (the helicopter's smoke).
    virtual void beforePush() {}
    // After a hard push (the stick person's knocked pose).
    virtual void onHardPush() {}
    // After every accepted push (the tree's crown).
    virtual void afterAccepted() {}
    // The rest of an advancing step (the helicopter's lean and hover).
    virtual void advancingStep() {}

    void probeGround() override;

private:
    // The tree, standing exactly still, settles: crash with the motion off.
    void settleIfStill();
};

}  // namespace world
