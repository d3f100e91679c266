/*
 * Fires pooled bullets in pairs on each punch. prepareWeap fills the pool before an owner is
 * known, activateWeap ties the gun to a hand and puts the bullets on the owner's weapon layer, and
 * the punch handler then calls fireBullet now and once more after a delay. bulletNum is both the
 * number of shots made and the pool slot of the next one.
 */
#include "weapons/Gun.h"

#include <string>

#include "core/ROBOTCONT_CLASS.h"
#include "engine/object/GameObject.h"
#include "engine/object/Object.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "weapons/WeaponSettings.h"
#include "weapons/destroyOnHit.h"
#include "weapons/fireBullet.h"

namespace weapons {

namespace {
const std::string kFireBullet(WeaponSettings::CallFireBullet);

void setLocalX(eng::render::SpriteRenderer* s, float x) {
    if (!s) return;
    eng::Vec2 at = s->transform().localPosition();
    at.x = x;
    s->transform().setLocalPosition(at);
}
}  // namespace

std::optional<BulletElement> Gun::elementFor(core::WeaponId kind) {
    switch (kind) {
        case core::WeaponId::gun: return BulletElement::explosion;
        case core::WeaponId::gunFire: return BulletElement::fire;
        case core::WeaponId::gunIce: return BulletElement::ice;
        case core::WeaponId::gunBounce: return BulletElement::bounceExplosion;
        // With no element, the pool skips initBullet and the bullets keep their template's state.
        default: return std::nullopt;
    }
}

void Gun::prepareWeap() {
    // The bullets, tinted and armed for the kind.
    if (eng::render::SpriteRenderer* g = spBullet.get()) g->setColor(energyBarCol);
    // The -1 leaves the template's layer in place until activateWeap sets the right one.
    Bullet.fill(bulletTemplate, bulletCount, energyBarCol, elementFor(WeapType), -1);
    for (const eng::Ref<destroyOnHit>& b : Bullet.bullets()) {
        destroyOnHit* bullet = b.get();
        if (!bullet) continue;
        if (auto* trail = bullet->gameObject().GetComponent<eng::render::ParticleSystem>()) {
            trail->colorOverLifetime.enabled = true;
            trail->colorOverLifetime.color = colTrail;
        }
    }
}

void Gun::activateWeap(eng::RigidBody2D* handBody, core::ROBOTCONT_CLASS* owner, bool isFirstHand) {
    attachGun(handBody, owner, isFirstHand, HandSideOffset, WeaponSideOffset, [this] { onPunchFire(); });
    drawOverHand(sp.get());
    // The bullets on the side's weapon layer.
    Bullet.setLayer(ownerWeaponLayer(-1));
    startAimSideTimer();
    core::ROBOTCONT_CLASS* o = rc.get();
    // The timer's first check comes only after a full period, so the side is chosen here at once.
    if (o && o->getDirection() != eng::Vec2{}) updateAimSide();
    else setAimSide(transform().right().y > 0.f);
}

void Gun::onPunchFire() {
    // With 4 bullets the first punch uses slots 0 and 1, the second 2 and 3, and a third stops
    // here.
    if (bulletNum >= bulletCount) return;
    fireBullet();
    Invoke(kFireBullet, SecondShotDelay, [this] { fireBullet(); });
}

void Gun::fireBullet() {
    // For 4 bullets this is the shot made with bulletNum at 3: speed times 1.1, knockback times
    // 1.21.
    const bool last = bulletNum + 1 == bulletCount;
    const float f = last ? LastShotFactor : 1.f;
    ShotChoices shot = gunShot(bulletCount, ShotVolume, DropDelay);
    shot.speedFactor = f;
    shot.knockbackFactor = f * f;
    // Copied because the shot counts through a pointer to bulletNum; the callback must still see
    // this shot's slot.
    const int slot = bulletNum;
    eng::GameObject* fired = weapons::fireBullet(shot, [&] { return Bullet.objectAt(slot); });
    // Without a fired bullet the gauge keeps its height.
    if (!fired) return;
    gaugeShot();
    if (bulletNum >= bulletCount)
        if (eng::GameObject* ray = targetRay.get()) ray->SetActive(false);
}

void Gun::updateAimSide() {
    core::ROBOTCONT_CLASS* o = rc.get();
    // A direction straight up or down has x of 0 and gives false; without any direction the gun's
    // own tilt decides.
    if (o && o->getDirection() != eng::Vec2{}) setAimSide(o->getDirection().x > 0.f);
    else setAimSide(transform().right().y > 0.f);
}

void Gun::setAimSide(bool flag) {
    if (eng::render::SpriteRenderer* s = sp.get()) s->setFlipX(flag);
    const float x = flag ? GaugeSideX : -GaugeSideX;
    setLocalX(spBullet.get(), x);
    setLocalX(spNoBullet.get(), x);
}

void Gun::OnDestroy() {
    // The bullets were instantiated as objects of their own, so the gun destroys them, flying or
    // idle.
    for (const eng::Ref<destroyOnHit>& b : Bullet.bullets())
        if (destroyOnHit* bullet = b.get()) eng::Destroy(&bullet->gameObject());
}

}  // namespace weapons
