#pragma once
#include <vector>

#include "engine/object/Registries.h"
#include "weapons/thrown/ThrownWeapon.h"

namespace eng {
class GameObject;
}

namespace weapons {

// The grenade: thrown like the bomb, it goes off 1.5 s after it was armed, explodes and sends
// its shrapnel pieces flying every way at `shrapnelSpeed`.
class Grenade : public ThrownWeapon {
public:
    static constexpr float HandSideOffset = -0.5f;
    static constexpr float WeaponSideOffset = 0.49f;
    static constexpr float PunchDelay = 0.05f;
    static constexpr float ThrowSpeed = 25.f;
    static constexpr float FlightGravity = 1.5f;
    static constexpr float NeutralDelay = 0.5f;
    static constexpr float FuseTime = 1.5f;
    static constexpr float ThrownMass = 100.f;
    static constexpr float ExplodeVolume = 1.f;

    float shrapnelSpeed = 200.f;
    // A child of the template until start.
    eng::Ref<eng::GameObject> explosion;
    // Slot 0 is the template's own piece; the others are copies of it made at start from
    // `shrapnelTemplate`, the piece's own template.
    std::vector<eng::Ref<eng::RigidBody2D>> shrapnle;
    eng::TemplateRegistry::Builder shrapnelTemplate;
    bool exploded = false;

    Grenade();
    void Start() override;
    void prepareLaunch() override;
    void removeWeap() override;
    void detonate();
    void explose();
    void OnDestroy() override;
};

}  // namespace weapons
