#pragma once
#include <cstdint>

#include "engine/math/Vec2.h"
#include "engine/object/Ref.h"
#include "robot/partAbility.h"

namespace eng::render {
class ParticleSystem;
}

namespace robot {

// A short jump of the whole fighter on the punch: 0.3 s later it moves by up to
// `distanceTelport` along the facing (a hop back with the default), stopped short where the first
// of its bodies would meet a solid collider on `groundMask` (trigger areas are no obstacle); when
// its chest was moving
// against the facing, every body takes the facing times `velInverse`. A hand holding a weapon
// puts off its charging now and then. It charges again `delay` seconds after each jump.
class miniTelep : public partAbility {
public:
    static constexpr float TeleportDelay = 0.3f;
    static constexpr float EndDashDelay = 1.f;
    static constexpr float WeaponRetryDelay = 1.f;
    // A held weapon puts the charge off when a draw over 0..WeaponDelayDraw inclusive gives
    // WeaponDelayDraw: one time in five.
    static constexpr int WeaponDelayDraw = 4;
    static constexpr int FirstWeaponLayer = 10, LastWeaponLayer = 13;
    // The chest moving more than this many degrees off the facing is moving against it.
    static constexpr float AgainstAngle = 90.f;
    static constexpr float SoundVolume = 0.15f;

    float velInverse = 30.f;
    uint32_t groundMask = 0u;
    eng::Ref<eng::render::ParticleSystem> visualIndic;
    eng::Ref<eng::render::ParticleSystem> ps;
    eng::Ref<eng::GameObject> turboPs;
    float distanceTelport = -5.f;
    float delay = 12.f;

    void armAbility() override;
    void fireAbility() override;
    void endDash() {}
    void teleportStep();
    // How far the jump from `from` to `target` may go: the distance to the first solid collider
    // on the way, else distanceTelport itself.
    float targetCheck(eng::Vec2 from, eng::Vec2 target) const;

protected:
    float setUp() override;
    void onOwnerPunch() override;
};

}  // namespace robot
