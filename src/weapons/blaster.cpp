/*
 * Turns the first punch into one delayed shot: the callback registered at the attach lights the
 * muzzle object and schedules fireBullet, which puts the light out and passes the current pool
 * bullet to the shared firing code.
 */
#include "weapons/blaster.h"

#include <string>

#include "engine/object/GameObject.h"
#include "engine/object/Object.h"
#include "weapons/WeaponSettings.h"
#include "weapons/destroyOnHit.h"
#include "weapons/fireBullet.h"

namespace weapons {

namespace {
const std::string kFireBullet(WeaponSettings::CallFireBullet);
}

void blaster::prepareWeap() { Bullet.fill(bulletTemplate, bulletCount, energyBarCol, std::nullopt, -1); }

void blaster::activateWeap(eng::RigidBody2D* handBody, core::ROBOTCONT_CLASS* owner, bool isFirstHand) {
    attachGun(handBody, owner, isFirstHand, HandSideOffset, WeaponSideOffset, [this] { onPunchFire(); });
    drawOverHand(sp.get());
    Bullet.setLayer(ownerWeaponLayer(-1));
}

void blaster::onPunchFire() {
    // `fired` is not cleared here, so a second punch, even during the 0.2 s charge, cannot
    // schedule another shot.
    if (fired) return;
    fired = true;
    if (eng::GameObject* light = shotPoint.get()) light->SetActive(true);
    Invoke(kFireBullet, ChargeTime, [this] { fireBullet(); });
}

void blaster::fireBullet() {
    if (eng::GameObject* light = shotPoint.get()) light->SetActive(false);
    const ShotChoices shot = gunShot(bulletCount, ShotVolume, DropDelay);
    const int slot = bulletNum;
    weapons::fireBullet(shot, [&] { return Bullet.objectAt(slot); });
}

void blaster::OnDestroy() {
    // The bullets are objects of their own and go with the weapon; an empty reference is skipped.
    for (const eng::Ref<destroyOnHit>& b : Bullet.bullets())
        if (destroyOnHit* bullet = b.get()) eng::Destroy(&bullet->gameObject());
}

}  // namespace weapons
