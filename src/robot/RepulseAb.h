#pragma once
#include "engine/math/Vec2.h"
#include "engine/object/Ref.h"
#include "robot/partAbility.h"

namespace eng {
class PointEffector2D;
}

namespace robot {

// A repulse wave from the part: a punch while it is charged throws out a short-lived push field
// at the indicator that drives the other sides away, and recoils the owner's trunk along the
// part. It does not charge while a hand holds a weapon, trying again every 3 s. Without a wave
// object of its own (an ability added by name) it makes one from the registered wave template.
class RepulseAb : public partAbility {
public:
    static constexpr float FirstArmShare = 1.5f;
    static constexpr float RetryDelay = 3.f;
    static constexpr int FirstWeaponLayer = 10, LastWeaponLayer = 13;
    static constexpr float SoundVolume = 0.15f;

    float selfKnockback = 0.f;
    eng::Vec2 dirRatio{1.f, 1.f};
    eng::Ref<eng::GameObject> ObjInstance;
    eng::Ref<eng::PointEffector2D> pushEffect;
    float minTime = 5.f;
    float maxTime = 10.f;

    void armAbility() override;
    void fireAbility() override;
    // Whether either hand holds a weapon.
    bool holdsWeapon() const;

protected:
    float setUp() override;
};

}  // namespace robot
