#pragma once
#include "weapons/thrown/ThrownWeapon.h"

namespace eng {
class GameObject;
}

namespace weapons {

// The black-hole orb: the first punch throws it straight (no gravity); it stops dead at the first
// thing it touches, shows its indicator, and 2 s later opens its black hole there (`explosion`,
// an effect object that pulls everything around in).
class BlackHole : public ThrownWeapon {
public:
    static constexpr float HandSideOffset = -0.5f;
    static constexpr float WeaponSideOffset = 0.49f;
    static constexpr float ThrowSpeed = 35.f;
    static constexpr float FlightGravity = 0.f;
    static constexpr float ThrownMass = 40.f;
    static constexpr float ThrowScale = 1.2f;
    static constexpr float NeutralDelay = 1.f;
    // While its collider is off it is held still this often.
    static constexpr float HoldPeriod = 0.5f;
    static constexpr float LinearDamping = 3.f;
    static constexpr float StopDamping = 50.f;
    static constexpr float OpenDelay = 2.f;
    static constexpr float ExplodeVolume = 0.4f;

    // The black hole, a child of the template until the orb is taken.
    eng::Ref<eng::GameObject> explosion;
    eng::Ref<eng::GameObject> indicExplosion;
    bool exploded = false;

    BlackHole();
    void activateWeap(eng::RigidBody2D* handBody, core::ROBOTCONT_CLASS* owner, bool isFirstHand) override;
    void Start() override;
    bool throwGate() const override { return !punched_; }
    void prepareLaunch() override;
    void launchFromHand() override;
    void removeWeap() override;
    void FixedUpdate() override;
    void OnCollisionEnter2D(const eng::Collision2D& collision) override;
    void holdStill();
    void detonate();
    void OnDestroy() override;

private:
    bool punched_ = false;
};

}  // namespace weapons
