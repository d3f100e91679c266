#pragma once
#include <vector>

#include "engine/math/Vec2.h"
#include "engine/object/Registries.h"
#include "engine/render/Gradient.h"
#include "weapons/thrown/ThrownWeapon.h"

namespace eng {
class GameObject;
namespace render {
class ParticleSystem;
}
}  // namespace eng

namespace weapons {

// The missile, held in the hand until the punch. Launched, it flies nose first (down its own
// axis) under its thrust until its first contact and explodes there: a plain blast (`missile`),
// a small one and fire patches around (`missileFire`), a smaller one and a row of ice blocks
// behind its nose (`missileIce`), or, for the big missile (`missileBig`, half as large again and
// far stronger), a large blast a tenth of a second after the contact.
class Missile : public ThrownWeapon {
public:
    static constexpr float HandSideOffset = -0.4f;
    static constexpr float WeaponSideOffset = 0.49f;
    static constexpr float NeutralDelay = 0.5f;
    static constexpr float SpinDamping = 5.f;
    static constexpr float LaunchSpeed = 15.f;
    static constexpr float LaunchMass = 10.f;
    static constexpr float Thrust = 200.f;
    static constexpr float BigThrust = 10000.f;
    static constexpr float BigMass = 200.f;
    static constexpr float BigScale = 1.5f;
    static constexpr float BigFuse = 0.1f;
    // The explosion's size by type.
    static constexpr float FireBlastScale = 0.5f;
    static constexpr float IceBlastScale = 0.4f;
    static constexpr float FireScale = 0.15f;
    static constexpr float IceScaleMin = 0.55f, IceScaleMax = 0.9f;
    static constexpr float ExplodeVolume = 1.f;
    static constexpr float HitStrength = 6.2f;

    // Thrust while launched.
    float speed = Thrust;
    eng::Ref<eng::render::ParticleSystem> ps_Fuse;
    eng::render::Gradient colFuse;
    // The flame, shown from the launch on.
    eng::Ref<eng::GameObject> drillTurbo;
    eng::Vec2 dirTurbo{};
    eng::TemplateRegistry::Builder explosionPrefab;
    eng::TemplateRegistry::Builder firePrefab;
    eng::TemplateRegistry::Builder IcePrefab;
    // Made at start, inactive and without parent.
    eng::Ref<eng::GameObject> explosion;
    // One slot a fire patch or ice block left; the template sets the count.
    std::vector<eng::Ref<eng::GameObject>> fire;
    bool exploded = false;

    Missile();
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
