#pragma once
#include "engine/math/Color.h"
#include "engine/object/Ref.h"
#include "engine/object/Registries.h"
#include "robot/partAbility.h"
#include "weapons/BulletElement.h"
#include "weapons/BulletPool.h"

namespace eng::render {
class ParticleSystem;
}

namespace robot {

// A cannon on the part: a punch while it is ready shoots one bullet of its own pool (coloured
// and armed with its element once, at start) from the indicator, along the indicator's up axis
// or the facing; a moment later the owner's trunk recoils. With every bullet flying the shot is
// skipped, the recoil and the used charge stay. An emptied part switches the cannon off for good
// at the next punch.
class projectilePunch : public partAbility {
public:
    static constexpr float FirstArmMin = 8.f, FirstArmMax = 12.f;
    static constexpr float ArmMin = 6.f, ArmMax = 12.f;
    // The part's own velocity joins the bullet's within this angle.
    static constexpr float BodyVelAngle = 50.f;
    // A part pointing up (up axis y above this) recoils this many times harder.
    static constexpr float UpwardY = 0.7f;
    static constexpr float UpwardRecoil = 2.5f;
    static constexpr float ShotVolume = 1.f;
    static constexpr float FireVolume = 0.15f;

    eng::Ref<eng::render::ParticleSystem> visualIndic;
    bool dirBody = true;
    bool hasBodyVel = false;
    float speedBullet = 30.f;
    float selfKnockback = -10.f;
    eng::TemplateRegistry::Builder bulletPrefab;
    int bulletCount = 0;
    weapons::BulletPool bullet;
    weapons::BulletElement expType = weapons::BulletElement::explosion;
    eng::Color colBullet{1.f, 0.92156863f, 0.015686275f, 1.f};
    float sizeFire = 0.25f;

    void fireAbility() override;
    // The shot itself; false when every bullet is flying.
    bool fireBullet();

protected:
    float setUp() override;
    void onOwnerPunch() override;
};

}  // namespace robot
