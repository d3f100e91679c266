#pragma once
#include "engine/math/Vec2.h"
#include "weapons/thrown/ThrownWeapon.h"

namespace eng {
class GameObject;
class HingeJoint2D;
}  // namespace eng

namespace weapons {

// The blower mine: thrown, it turns about, starts blowing along its up axis (its `souffle`, an
// area push that rides along in front of it) and sticks to the first thing it touches, facing
// away from it (a fighter keeps it as it hangs and swings it about). It runs out 20 s after it
// was armed.
class flowMine : public ThrownWeapon {
public:
    static constexpr float HandSideOffset = -0.4f;
    static constexpr float WeaponSideOffset = 0.49f;
    static constexpr float ThrowSpeed = 15.f;
    static constexpr float FlightGravity = 1.5f;
    static constexpr float ThrownMass = 50.f;
    static constexpr float NeutralDelay = 1.f;
    static constexpr float Lifetime = 20.f;
    // The blower rides this far along the mine's up axis.
    static constexpr float SouffleDistance = 2.8f;
    static constexpr float AfterThrowDelay = 0.5f;
    static constexpr float UnlockDelay = 0.5f;
    static constexpr float DropTurn = 180.f;

    // The blower, a child of the template until start.
    eng::Ref<eng::GameObject> souffle;
    bool connected = false;
    eng::Ref<eng::GameObject> touchedObject;
    eng::Vec2 normalDir{};
    // Disabled in the template; it pins the mine where it sticks.
    eng::Ref<eng::HingeJoint2D> hjConnect;

    flowMine();
    void Start() override;
    // Switched on by a punch only while its collider is still off.
    bool throwGate() const override;
    void prepareLaunch() override;
    void launchFromHand() override;
    void removeWeap() override;
    void FixedUpdate() override;
    void OnCollisionEnter2D(const eng::Collision2D& collision) override;
    // Runs once, 0.5 s after the throw; the mine has nothing to do then.
    void afterThrow() {}
    void unlockRotation();
    void detonate();
    void OnDestroy() override;

private:
    // Puts the blower in front of the mine, turned as the mine is.
    void placeSouffle();
};

}  // namespace weapons
