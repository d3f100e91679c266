#pragma once
#include <optional>

#include "engine/object/Registries.h"
#include "weapons/BulletElement.h"
#include "weapons/BulletPool.h"
#include "weapons/GunBase.h"

namespace weapons {

// The gun: a pool of bullets, two shots a punch (now and a moment later) until the pool is
// spent, the last one faster with a harder kick. Its kind gives its bullets' element: the plain
// gun's explode, gunFire's leave fire, gunIce's ice, gunBounce's bounce once and explode.
class Gun : public GunBase {
public:
    static constexpr float HandSideOffset = -0.6f;
    static constexpr float WeaponSideOffset = 0.49f;
    // The second shot of a punch comes this much later.
    static constexpr float SecondShotDelay = 0.2f;
    // The last bullet flies this much faster; its recoil grows by the square.
    static constexpr float LastShotFactor = 1.1f;
    static constexpr float ShotVolume = 0.05f;
    static constexpr float DropDelay = 0.4f;
    // The gauge and its background sit this far to the side of the barrel.
    static constexpr float GaugeSideX = 0.448f;

    // The bullets: `bulletCount` copies of `bulletTemplate`, made when the gun is prepared and put
    // on the side's weapon layer at the attach.
    eng::TemplateRegistry::Builder bulletTemplate;
    int bulletCount = 4;
    BulletPool Bullet;

    // The element a kind's bullets carry; none for a kind that is not a gun.
    static std::optional<BulletElement> elementFor(core::WeaponId kind);

    void activateWeap(eng::RigidBody2D* handBody, core::ROBOTCONT_CLASS* owner, bool isFirstHand) override;
    void onPunchFire();
    void fireBullet();
    void updateAimSide() override;
    void setAimSide(bool flag) override;
    void OnDestroy() override;

protected:
    void prepareWeap() override;
};

}  // namespace weapons
