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

void blaster::activateWeap(eng::RigidBody2D* handBody, core::ROBOTCONT_CLASS* owner, bool isFirstHand) {
    attachGun(handBody, owner, isFirstHand, HandSideOffset, WeaponSideOffset, [this] { onPunchFire(); });
    drawOverHand(sp.get());
    Bullet.fill(bulletTemplate, bulletCount, energyBarCol, std::nullopt, ownerWeaponLayer(-1));
}

void blaster::onPunchFire() {
    if (fired) return;
    fired = true;
    if (eng::GameObject* light = shotPoint.get()) light->SetActive(true);
    Invoke(kFireBullet, ChargeTime, [this] { fireBullet(); });
}

void blaster::fireBullet() {
    if (eng::GameObject* light = shotPoint.get()) light->SetActive(false);
    ShotChoices shot;
    shot.shotCount = &bulletNum;
    shot.maxShots = bulletCount;
    shot.owner = rc.get();
    shot.shotPoint = shotPoint ? &shotPoint->transform() : nullptr;
    shot.direction = shotDirection();
    shot.speedBullet = speedBullet;
    shot.knockback = knockback;
    shot.sound = shotSFX;
    shot.volume = ShotVolume;
    shot.weapon = this;
    shot.dropDelay = DropDelay;
    const int slot = bulletNum;
    const auto& slots = Bullet.bullets();
    weapons::fireBullet(shot, [&]() -> eng::GameObject* {
        destroyOnHit* b = slot < static_cast<int>(slots.size()) ? slots[static_cast<size_t>(slot)].get() : nullptr;
        return b ? &b->gameObject() : nullptr;
    });
}

void blaster::OnDestroy() {
    for (const eng::Ref<destroyOnHit>& b : Bullet.bullets())
        if (destroyOnHit* bullet = b.get()) eng::Destroy(&bullet->gameObject());
}

}  // namespace weapons
