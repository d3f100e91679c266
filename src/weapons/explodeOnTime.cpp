/*
 * Counts physics steps towards a timed explosion and lets a contact on an armed, contactable
 * charge schedule one as well. Both ways end in explosion(), which switches the charge off.
 */
#include "weapons/explodeOnTime.h"

#include <string>

#include "core/SoundManager.h"
#include "engine/audio/AudioSource.h"
#include "engine/object/GameObject.h"
#include "weapons/WeaponSettings.h"

namespace weapons {

namespace {
const std::string kArm(WeaponSettings::CallArmExplosion);
const std::string kExplosion(WeaponSettings::CallExplosion);
}  // namespace

void explodeOnTime::Start() { time = 0; }

void explodeOnTime::OnEnable() { Invoke(kArm, ArmDelay, [this] { armExplosion(); }); }

void explodeOnTime::OnDisable() { time = 0; }

void explodeOnTime::FixedUpdate() {
    // The count rises before the test, so with destroyTime 100 the hundredth step explodes the
    // charge.
    if (++time >= destroyTime) explosion();
}

void explodeOnTime::OnCollisionEnter2D(const eng::Collision2D&) { onContact(); }
void explodeOnTime::OnTriggerEnter2D(eng::Collider2D*) { onContact(); }

void explodeOnTime::onContact() {
    if (!contactable || !canExpl) return;
    Invoke(kExplosion, timeExplode, [this] { explosion(); });
    // Disarms the charge, so further contacts cannot schedule the delay again.
    canExpl = false;
}

void explodeOnTime::explosion() {
    // A charge explodes once: a delay still pending goes with it.
    CancelInvoke(kExplosion);
    core::SoundManager::playOnce(exploseSFX, ExplosionVolume);
    if (eng::GameObject* ex = explode.get()) {
        // Detached first, because a child would go inactive together with the charge below.
        ex->transform().SetParent(nullptr);
        ex->transform().setPositionAndRotation(transform().position(), 0.f);
        ex->SetActive(true);
    }
    gameObject().SetActive(false);
}

}  // namespace weapons
