#pragma once
#include <memory>

#include "engine/math/Vec2.h"

namespace eng {
class AudioClip;
class GameObject;
class Transform;
}  // namespace eng
namespace core {
class ROBOTCONT_CLASS;
}

namespace weapons {

class WEAPON_CLASS;

// The shooting step every gun, vehicle and ability shares. The user says what its shot is; the
// projectile itself comes from the user's own source (its pool, the idle fire patches ...), asked
// only once the budget allows a shot:
//
//     ShotChoices shot{.shotCount = &bulletCount, .maxShots = maxBullet, .owner = rc.get(),
//                      .shotPoint = muzzle, .direction = transform().up(), .speedBullet = speedBullet,
//                      .knockback = knockback, .sound = shotClip, .volume = 0.3f,
//                      .weapon = this, .dropDelay = 0.5f};
//     fireBullet(shot, [this] { return pool.firstIdleObject(); });
struct ShotChoices {
    // 1. The budget: the counter and its limit (no counter: no budget).
    int* shotCount = nullptr;
    int maxShots = 0;
    // 3. The owner, whose side's weapon layer the projectile takes, and who takes the recoil.
    core::ROBOTCONT_CLASS* owner = nullptr;
    // 4. The muzzle.
    eng::Transform* shotPoint = nullptr;
    // 5. The firing direction (as a rule the weapon's up direction) and the speed, times a factor.
    eng::Vec2 direction{};
    float speedBullet = 0.f;
    float speedFactor = 1.f;
    // 7. The recoil: an impulse of direction × knockback × factor on the owner's torso, belly and
    // pelvis, in that order; a negative knockback pushes the owner back.
    float knockback = 0.f;
    float knockbackFactor = 1.f;
    // 8. The shot sound, played once on the shared effects source.
    std::shared_ptr<const eng::AudioClip> sound;
    float volume = 1.f;
    // 9. After the last shot the weapon's pending and repeating shots are cancelled and the
    // weapon drops itself after this delay (no weapon: nothing happens).
    WEAPON_CLASS* weapon = nullptr;
    float dropDelay = 0.f;
};

// Whether the budget is spent.
bool shotBudgetSpent(const ShotChoices& shot);
// Steps 3 to 9 for a projectile already taken; false (nothing done) without one.
bool launchShot(const ShotChoices& shot, eng::GameObject* projectile);

// The whole step: stops when the budget is spent, takes the projectile from `take` (a callable
// returning the projectile's object, or null when none is free) and launches it. Returns the
// projectile fired, or null.
template <class Take>
eng::GameObject* fireBullet(const ShotChoices& shot, Take&& take) {
    if (shotBudgetSpent(shot)) return nullptr;
    eng::GameObject* projectile = take();
    return launchShot(shot, projectile) ? projectile : nullptr;
}

}  // namespace weapons
