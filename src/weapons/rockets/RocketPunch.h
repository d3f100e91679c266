#pragma once
#include "engine/math/Vec2.h"
#include "weapons/thrown/ThrownWeapon.h"

namespace eng {
class GameObject;
}  // namespace eng

namespace weapons {

// The rocket fist. Held, it turns its face the way its holder's stick points; the punch fires it
// off nose first under its thrust. The first body its nose strikes is shoved and, unless it is a
// piece of ground, becomes its target: the fist swings round onto it and pushes harder. Four
// seconds after the launch it explodes wherever it is.
class RocketPunch : public ThrownWeapon {
public:
    static constexpr float HandSideOffset = 0.f;
    static constexpr float WeaponSideOffset = 0.49f;
    static constexpr float NeutralDelay = 1.f;
    static constexpr float SpinDamping = 2.f;
    static constexpr float LaunchScale = 1.2f;
    static constexpr float LaunchMass = 80.f;
    static constexpr float LaunchSpeed = 15.f;
    static constexpr float ExplodeDelay = 4.f;
    // Held: the stick's x beyond this either way turns the picture.
    static constexpr float FlipDeadZone = 0.1f;
    static constexpr float Thrust = 1000.f;
    static constexpr float HomingThrust = 1500.f;
    // Angular velocity (degrees a second) per degree off the target.
    static constexpr float HomingGain = 10.f;
    static constexpr float HomingDrag = 0.3f;
    static constexpr float NoseImpulse = 500.f;
    static constexpr float NoseAngle = 90.f;
    static constexpr float ExplodeVolume = 1.f;

    eng::Ref<eng::GameObject> drillTurbo;
    eng::Vec2 dirTurbo{};
    eng::Ref<eng::GameObject> explosion;
    bool exploded = false;
    bool hasTarget = false;
    // What it homes onto (the struck object; its transform is followed).
    eng::Ref<eng::GameObject> target;

    RocketPunch();
    void Start() override;
    void prepareLaunch() override;
    void launchFromHand() override;
    void removeWeap() override;
    void FixedUpdate() override;
    void OnCollisionEnter2D(const eng::Collision2D& collision) override;
    void explode();
    void OnDestroy() override;
};

}  // namespace weapons
