#pragma once
#include <cstdint>

#include "engine/math/Vec2.h"
#include "weapons/thrown/ThrownWeapon.h"

namespace eng {
class GameObject;
}

namespace weapons {

// The shrink pill, thrown by the punch. The first fighter it touches, whatever its side (its
// thrower's too), is shrunk 1.3 times smaller and lighter for 6 s; buildings and the ground do
// not set it off.
class smallPill : public ThrownWeapon {
public:
    static constexpr float HandSideOffset = -0.4f;
    static constexpr float WeaponSideOffset = 0.49f;
    static constexpr float FlightGravity = 1.5f;
    static constexpr float NeutralDelay = 0.5f;
    static constexpr float SpinDamping = 5.f;
    static constexpr float ThrowSpeed = 20.f;
    static constexpr float AfterThrowDelay = 0.5f;
    static constexpr float Duration = 6.f;
    // The fighter layers 6, 9, 14 and 15.
    static constexpr uint32_t FighterLayers = 0xC240u;

    eng::Ref<eng::GameObject> drillTurbo;
    eng::Vec2 dirTurbo{};
    // It has hit a fighter.
    bool exploded = false;
    eng::Ref<core::ROBOTCONT_CLASS> rc_grab;

    smallPill();
    void prepareLaunch() override;
    void launchFromHand() override;
    void removeWeap() override;
    void OnCollisionEnter2D(const eng::Collision2D& collision) override;
    void neutralAfterThrow();
    // The step half a second after the throw: nothing to do.
    void afterThrow() {}
    void smallStick();
    void growAgain();
};

}  // namespace weapons
