/*
 * Carries out one shot from a ShotChoices: the budget test, then the launch of a projectile the
 * caller has already taken. A step whose pointer is null is skipped. The counter rises before the
 * last-shot test, so the very shot that reaches maxShots also schedules the weapon's drop.
 */
#include "weapons/fireBullet.h"

#include <string>

#include "core/ROBOTCONT_CLASS.h"
#include "core/SoundManager.h"
#include "engine/audio/AudioSource.h"
#include "engine/object/GameObject.h"
#include "engine/physics/RigidBody2D.h"
#include "weapons/WEAPON_CLASS.h"
#include "weapons/WeaponSettings.h"

namespace weapons {

namespace {
const std::string kFireBullet(WeaponSettings::CallFireBullet);
const std::string kRemoveWeap(WeaponSettings::CallRemoveWeap);
}  // namespace

// With maxShots 3 this is false at counts 0 to 2 and true from 3 on.
bool shotBudgetSpent(const ShotChoices& shot) { return shot.shotCount && *shot.shotCount >= shot.maxShots; }

bool launchShot(const ShotChoices& shot, eng::GameObject* projectile) {
    if (!projectile) return false;
    core::ROBOTCONT_CLASS* owner = shot.owner;
    // 3. The side's weapon layer.
    if (owner) projectile->setLayer(WEAPON_CLASS::weaponLayerFor(owner->gameObject().layer(), projectile->layer()));
    // 4. At the muzzle, on.
    if (shot.shotPoint) projectile->transform().setPosition(shot.shotPoint->position());
    // Switched on only after its layer and place are set, so a reused projectile does not show up
    // where it was last left.
    projectile->SetActive(true);
    // 5. Away.
    if (eng::RigidBody2D* body = projectile->GetComponent<eng::RigidBody2D>())
        body->setVelocity(shot.direction * (shot.speedBullet * shot.speedFactor));
    // 6. Counted.
    if (shot.shotCount) ++*shot.shotCount;
    // 7. Recoil.
    if (owner && shot.knockback != 0.f) {
        // A direction of (0, 1), a knockback of -2 and a factor of 1.5 give (0, -3), applied in
        // full to each part that exists.
        const eng::Vec2 impulse = shot.direction * (shot.knockback * shot.knockbackFactor);
        for (eng::RigidBody2D* part : {owner->getCorps(), owner->getVentre(), owner->getBassin()})
            if (part) part->AddForce(impulse, eng::ForceMode2D::Impulse);
    }
    // 8. The sound.
    if (shot.sound)
        core::SoundManager::playOnce(shot.sound, shot.volume);
    // 9. After the last shot.
    if (shot.weapon && shotBudgetSpent(shot)) {
        WEAPON_CLASS* weapon = shot.weapon;
        weapon->CancelInvoke(kFireBullet);
        weapon->Invoke(kRemoveWeap, shot.dropDelay, [weapon] { weapon->removeWeap(); });
    }
    return true;
}

}  // namespace weapons
