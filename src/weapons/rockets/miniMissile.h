#pragma once
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vec2.h"
#include "engine/render/Gradient.h"
#include "weapons/thrown/ThrownWeapon.h"

namespace weapons {

class MiniMissileBehavior;

// The mini-missile pod. The punch empties it at once: the pod goes, and each missile it showed
// leaves from its place as a live mini missile of the pod's type (MiniMissileBehavior); a
// moment later the salvo's recoil shoves its holder back.
class miniMissile : public ThrownWeapon {
public:
    static constexpr float HandSideOffset = -0.4f;
    static constexpr float WeaponSideOffset = 0.49f;
    static constexpr float NeutralDelay = 0.5f;
    // Relative impulses on each mini missile: as it is let go, and at the launch.
    static constexpr eng::Vec2 ReleaseImpulse{0.f, 20.f};
    static constexpr eng::Vec2 LaunchImpulse{0.f, -20.f};

    eng::Color colMissile = eng::Color::white();
    eng::render::Gradient colFuse;
    // The loaded missiles drawn on the pod, one a mini missile.
    std::vector<eng::Ref<eng::render::SpriteRenderer>> spMissile;
    std::vector<eng::Ref<MiniMissileBehavior>> miniMiss;
    eng::Vec2 dirTurbo{};
    // The recoil impulse on the holder's chest, belly and pelvis.
    float knockback = 0.f;

    miniMissile();
    void Start() override;
    void prepareLaunch() override;
    void launchFromHand() override;
    void removeWeap() override;

    // Colours a mini missile and its fuse.
    static void paint(MiniMissileBehavior& m, const eng::Color& colour, const eng::render::Gradient& fuse);

private:
    void releaseSalvo();
};

}  // namespace weapons
