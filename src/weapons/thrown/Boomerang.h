#pragma once
#include <memory>
#include <string>

#include "engine/math/Vec2.h"
#include "weapons/thrown/ThrownWeapon.h"

namespace eng {
class GameObject;
class HingeJoint2D;
}  // namespace eng

namespace weapons {

// The turbo knife: the punch throws it point first. It sticks in the first fighter or building
// it hits (hung there on a rigid hinge at its tip) or stops dead on anything else; 0.3 s later
// its turbo lights and it rockets on along its point, carrying what it stuck in, and 3 s after
// the hit it is gone.
class Boomerang : public ThrownWeapon {
public:
    static constexpr float HandSideOffset = -0.4f;
    static constexpr float WeaponSideOffset = 0.49f;
    static constexpr float ThrowSpeed = 30.f;
    // Held, its template's mass is at most this; thrown, it weighs ThrownMass (so later punches
    // do nothing).
    static constexpr float MaxHeldMass = 15.f;
    static constexpr float ThrownMass = 20.f;
    static constexpr float NeutralDelay = 0.5f;
    // Fighters (6, 9, 14, 15) and buildings (8).
    static constexpr uint32_t StickingLayers = 0xC340u;
    // The sticking hinge's anchor on the knife: its point.
    static constexpr eng::Vec2 TipAnchor{0.f, -0.93f};
    static constexpr float TurboDelay = 0.3f;
    static constexpr float Lifetime = 3.f;
    static constexpr float TurboForce = 5000.f;
    static constexpr float TurboVolume = 0.5f;

    // The way the knife was thrown (its up axis at the throw).
    eng::Vec2 dirTurbo{};
    // The sticking hinge: none until the knife sticks. The template keeps it ready, disabled
    // (`spareHinge`), so sticking makes nothing new during a match.
    eng::Ref<eng::HingeJoint2D> hjColl;
    eng::Ref<eng::HingeJoint2D> spareHinge;
    // The turbo flame, inactive in the template.
    eng::Ref<eng::GameObject> drillTurbo;
    std::shared_ptr<const eng::AudioClip> startFuserSFX;
    std::string startFuserSFXAddress;
    // The turbo runs.
    bool fly = false;

    Boomerang();
    void Start() override;
    bool throwGate() const override;
    // Its own throw, at once on the punch.
    void prepareLaunch() override;
    void neutralAfterThrow();
    void removeWeap() override;
    void FixedUpdate() override;
    void OnCollisionEnter2D(const eng::Collision2D& collision) override;
    void startTurbo();
    void destroySelf();

private:
    bool hit_ = false;
};

}  // namespace weapons
