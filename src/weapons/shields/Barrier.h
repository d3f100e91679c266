#pragma once
#include "weapons/thrown/ThrownWeapon.h"

namespace weapons {

// The thrown wall. The punch sends it flat away from the hand without gravity; 0.82 s later it
// starts to grow along its length up to its full size, and every contact costs it strength (the
// harder, the more) and throws the other body back to the side it came from; it is gone once its
// strength runs out.
class Barrier : public ThrownWeapon {
public:
    static constexpr float HandSideOffset = -0.4f;
    static constexpr float WeaponSideOffset = 0.49f;
    static constexpr float GrowthDelay = 0.82f;
    static constexpr float NeutralDelay = 1.f;
    static constexpr float ThrowSpeed = 15.f;
    static constexpr float FlightDamping = 30.f;
    static constexpr float FlightDrag = 0.5f;
    static constexpr float ThrowScale = 1.2f;
    static constexpr float ThrownMass = 40.f;
    // Horizontal scale added a physics step while it grows.
    static constexpr float GrowthStep = 0.06f;
    // The tiled picture: its horizontal scale against the wall's growth, and its final shape.
    static constexpr float SpriteScale = 2.01f;
    static constexpr float FinalSpriteScale = 0.3284316f;
    static constexpr float FinalSpriteWidth = 6.119996f;
    // A hit costs |relative velocity|^2 / HitDivisor, held between these bounds.
    static constexpr float HitDivisor = 200.f;
    static constexpr float MinHit = 5.f, MaxHit = 40.f;
    static constexpr float Push = 1000.f;
    static constexpr float BuildingPush = 100.f;

    eng::Ref<eng::render::SpriteRenderer> spIndic;
    float hp = 100.f;
    float sizeYMax = 3.f;
    bool grow = false;
    float baseScalex = 1.f;

    Barrier();
    void activateWeap(eng::RigidBody2D* handBody, core::ROBOTCONT_CLASS* owner, bool isFirstHand) override;
    // Only while its collider is off (not thrown yet).
    bool throwGate() const override;
    void prepareLaunch() override;
    void launchFromHand() override;
    void removeWeap() override;
    void FixedUpdate() override;
    void OnCollisionEnter2D(const eng::Collision2D& collision) override;
};

}  // namespace weapons
