/*
 * Splits a punch into two steps: the bullet leaves at once, and fireAbility follows after
 * FireDelay with the recoil and the next arming timer. Bullets come from a pool filled in setUp
 * and are reused whenever one is idle.
 */
#include "robot/projectilePunch.h"

#include <string>

#include "body/partRobot.h"
#include "core/ROBOTCONT_CLASS.h"
#include "engine/math/Mathf.h"
#include "engine/object/GameObject.h"
#include "engine/object/Random.h"
#include "engine/physics/RigidBody2D.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "robot/RobotSettings.h"
#include "weapons/destroyOnHit.h"

namespace robot {

namespace {
bool isZero(eng::Vec2 v) { return v.x == 0.f && v.y == 0.f; }
}  // namespace

float projectilePunch::setUp() {
    const int weapon = weaponLayerOf(ownerLayer());
    if (bulletPrefab) bullet.fill(bulletPrefab, bulletCount, colBullet, expType, weapon);
    // Runs after the fill, since it sets the size on the bullets already in the pool.
    for (const auto& ref : bullet.bullets())
        if (weapons::destroyOnHit* b = ref.get()) b->fireSize = sizeFire;
    sortIndicatorAfterStart(visualIndic);
    return eng::Random::Range(FirstArmMin, FirstArmMax);
}

// Replaces the default handler in order to shoot without the delay, and to deactivate the whole
// object once the part is emptied.
void projectilePunch::onOwnerPunch() {
    if (!partAlive()) {
        showIndicator(false);
        gameObject().SetActive(false);
        return;
    }
    if (!isReady) return;
    isReady = false;
    fireBullet();
    fireAfter(FireDelay);
}

bool projectilePunch::fireBullet() {
    weapons::destroyOnHit* shot = bullet.firstIdle();
    core::ROBOTCONT_CLASS* owner = rc.get();
    if (!shot || !owner) return false;
    eng::GameObject& go = shot->gameObject();
    const int weapon = weaponLayerOf(ownerLayer());
    // The layer is looked up again for each shot; an owner layer without a team leaves the
    // bullet's layer as it is.
    if (weapon >= 0) go.setLayer(weapon);
    const eng::Transform& from = indic ? indic->transform() : transform();
    go.transform().setPosition(from.position());
    go.SetActive(true);
    eng::Vec2 velocity = (dirBody ? from.up() : owner->getDirPower()) * speedBullet;
    if (hasBodyVel)
        if (const body::partRobot* part = pr.get()) {
            const eng::Vec2 vel = part->vel;
            // A zero vector has no direction to compare, so the angle test is bypassed. A shot of
            // (30, 0) with the part moving at (5, 5) is 45 degrees apart and becomes (35, 5); a
            // part moving at (0, 5) adds nothing.
            if (isZero(velocity) || isZero(vel) || eng::Mathf::Angle(velocity, vel) < BodyVelAngle) velocity += vel;
        }
    if (eng::RigidBody2D* body = go.GetComponent<eng::RigidBody2D>()) body->setVelocity(velocity);
    playSound(ShotVolume);
    return true;
}

void projectilePunch::fireAbility() {
    playSound(FireVolume);
    setEnabled(true);
    eng::Vec2 recoil{};
    if (const body::partRobot* part = pr.get()) {
        const eng::Vec2 up = part->transform().up();
        // The default selfKnockback of -10 cancels the minus sign, so the push goes along the
        // part's up axis. Pointing straight up gives (0, 10), then (0, 25) after UpwardRecoil, and
        // a getRatioHp of 0.5 halves that to (0, 12.5).
        recoil = -(up * selfKnockback);
        if (up.y > UpwardY) recoil = recoil * UpwardRecoil;
    }
    if (core::ROBOTCONT_CLASS* owner = rc.get()) recoil = recoil * owner->getRatioHp();
    addToTrunk(recoil);
    showIndicator(false);
    // Counted from this step, so the next charge comes 6.15 to 12.15 s after the punch.
    armAfter(eng::Random::Range(ArmMin, ArmMax));
}

}  // namespace robot
