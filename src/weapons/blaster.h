#pragma once
#include "engine/object/Registries.h"
#include "weapons/BulletPool.h"
#include "weapons/GunBase.h"

namespace weapons {

// The blaster: one charged shot a pick-up. The first punch lights the charge at the muzzle; a
// moment later the shot leaves and the light goes out. Its bullets are its template's own (armed
// there), not armed by the blaster. With a pool of one it drops a second after its shot; with a
// larger pool it keeps its place in the hand after its single shot.
class blaster : public GunBase {
public:
    static constexpr float HandSideOffset = -0.6f;
    static constexpr float WeaponSideOffset = 0.49f;
    static constexpr float ChargeTime = 0.2f;
    static constexpr float ShotVolume = 0.6f;
    static constexpr float DropDelay = 1.f;

    eng::TemplateRegistry::Builder bulletTemplate;
    int bulletCount = 1;
    BulletPool Bullet;
    // The first punch has come.
    bool fired = false;

    void activateWeap(eng::RigidBody2D* handBody, core::ROBOTCONT_CLASS* owner, bool isFirstHand) override;
    void onPunchFire();
    void fireBullet();
    void updateAimSide() override {}
    void setAimSide(bool) override {}
    void OnDestroy() override;

protected:
    // The bullet, made ahead (put on the side's weapon layer at the attach).
    void prepareWeap() override;
};

}  // namespace weapons
