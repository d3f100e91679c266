#pragma once
#include <memory>
#include <string>

#include "weapons/WEAPON_CLASS.h"

namespace eng {
class AudioClip;
}

namespace weapons {

// The growth pill. Taken, it is swallowed at once: the fighter who took it grows 1.3 times
// larger and heavier for 7 s, and the hand is free again straight away.
class Grow : public WEAPON_CLASS {
public:
    static constexpr float HandSideOffset = -0.5f;
    static constexpr float WeaponSideOffset = 0.49f;
    static constexpr float Duration = 7.f;
    static constexpr float GrowVolume = 0.06f;

    std::shared_ptr<const eng::AudioClip> grow_SFX;
    std::string grow_SFXAddress;

    void Awake() override;
    void activateWeap(eng::RigidBody2D* handBody, core::ROBOTCONT_CLASS* owner, bool isFirstHand) override;
    // The restore: the owner (if it is still there) shrinks back by the same factor.
    void removeWeap() override;
};

}  // namespace weapons
