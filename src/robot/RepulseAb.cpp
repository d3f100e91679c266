/*
 * Readies a push wave in setUp, delays charging while a weapon is held, and on firing recoils the
 * trunk and releases the wave. ObjInstance is the wave shared by these steps and pushEffect the
 * effector found on it. Each shot arms the next with a new random wait.
 */
#include "robot/RepulseAb.h"

#include <string>

#include "body/grabAbility.h"
#include "body/partRobot.h"
#include "core/ROBOTCONT_CLASS.h"
#include "engine/core/Engine.h"
#include "engine/object/GameObject.h"
#include "engine/object/Object.h"
#include "engine/object/Random.h"
#include "engine/physics/PointEffector2D.h"
#include "robot/RobotSettings.h"

namespace robot {

float RepulseAb::setUp() {
    body::partRobot* part = pr.get();
    // A wave that is already assigned is kept. The registry is asked first, so without the
    // template the ability simply has no wave.
    if (!ObjInstance && part)
        if (eng::Engine::current().templates().has(std::string(RobotSettings::RepulseWaveTemplate)))
            if (eng::GameObject* wave = eng::Instantiate(std::string(RobotSettings::RepulseWaveTemplate))) {
                wave->transform().SetParent(&part->transform(), false);
                wave->transform().setLocalPosition(localPosIndic);
                wave->SetActive(false);
                ObjInstance = wave;
            }
    if (!pushEffect)
        if (eng::GameObject* wave = ObjInstance.get()) pushEffect = wave->GetComponent<eng::PointEffector2D>();
    const int owner = ownerLayer();
    const int weapon = weaponLayerOf(owner);
    // A negative result means there is no weapon layer, and both objects then keep the layers they
    // have.
    if (weapon >= 0) {
        gameObject().setLayer(weapon);
        if (eng::GameObject* wave = ObjInstance.get()) wave->setLayer(weapon);
    }
    // Removes only the owner's team bits: a mask of 1110 with team bits 0100 becomes 1010.
    if (eng::PointEffector2D* push = pushEffect.get()) push->setColliderMask(push->colliderMask() & ~ownTeamLayers(owner));
    // With 5 and 10 the result lies between about 3.33 and 6.67 s, shorter than the 5 to 10 s wait
    // after a shot.
    return eng::Random::Range(minTime / FirstArmShare, maxTime / FirstArmShare);
}

bool RepulseAb::holdsWeapon() const {
    core::ROBOTCONT_CLASS* owner = rc.get();
    if (!owner) return false;
    for (int hand = 0; hand < 2; ++hand)
        if (const body::grabAbility* g = owner->getGrab(hand))
            if (g->grabbed && g->grabLayer >= FirstWeaponLayer && g->grabLayer <= LastWeaponLayer) return true;
    return false;
}

void RepulseAb::armAbility() {
    if (holdsWeapon()) {
        // Returning here skips the base arming; the hands are checked again when the retry comes
        // due.
        armAfter(RetryDelay);
        return;
    }
    partAbility::armAbility();
}

void RepulseAb::fireAbility() {
    playSound(SoundVolume);
    setEnabled(true);
    if (const body::partRobot* part = pr.get()) {
        // Points against the part's up axis, then is scaled per axis: up (0, 1), knockback 5 and
        // ratio (1, 0.5) give (0, -2.5).
        const eng::Vec2 r = -(part->transform().up() * selfKnockback);
        addToTrunk({r.x * dirRatio.x, r.y * dirRatio.y});
    }
    showIndicator(false);
    armAfter(eng::Random::Range(minTime, maxTime));
    releaseEffect(ObjInstance);
}

}  // namespace robot
