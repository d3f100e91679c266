/*
 * Runs a counted boost on the owner's trunk. setUp leaves the component disabled, fireAbility
 * enables it and refills the step counter, and FixedUpdate pushes until the counter runs out, then
 * disables it again and gives the body back its earlier rotation setting.
 */
#include "robot/turboAb.h"

#include "body/partRobot.h"
#include "core/ROBOTCONT_CLASS.h"
#include "engine/object/GameObject.h"
#include "engine/object/Random.h"
#include "engine/physics/PointEffector2D.h"
#include "engine/physics/RigidBody2D.h"

namespace robot {

float turboAb::setUp() {
    setEnabled(false);
    const int owner = ownerLayer();
    const int weapon = weaponLayerOf(owner);
    if (!pushEffect)
        if (eng::GameObject* effect = ObjInstance.get()) pushEffect = effect->GetComponent<eng::PointEffector2D>();
    if (weapon >= 0) {
        gameObject().setLayer(weapon);
        if (eng::GameObject* effect = ObjInstance.get()) effect->setLayer(weapon);
    }
    // Clears only the owner's team bits, so the other layers in the mask stay pushed.
    if (eng::PointEffector2D* push = pushEffect.get()) push->setColliderMask(push->colliderMask() & ~ownTeamLayers(owner));
    // The first charge is shorter: with 5 and 10 s it takes about 3.3 to 6.7 s.
    return eng::Random::Range(minTime / FirstArmShare, maxTime / FirstArmShare);
}

void turboAb::fireAbility() {
    body::partRobot* part = pr.get();
    if (eng::RigidBody2D* body = part ? part->rb.get() : nullptr) {
        // A boost fired while one still runs keeps the state from before the first.
        if (!enabled()) rotationWasFrozen_ = body->freezeRotation();
        body->setFreezeRotation(true);
    }
    playSound(SoundVolume);
    setEnabled(true);
    timeTurbo = MaxTimeTurbo;
    showIndicator(false);
    armAfter(eng::Random::Range(minTime, maxTime));
    releaseEffect(ObjInstance);
}

void turboAb::FixedUpdate() {
    // The decrement comes before the test: from 50, the values 49 down to 0 push, which makes 50
    // steps, and the next step ends the boost.
    if (--timeTurbo < 0) {
        setEnabled(false);
        body::partRobot* part = pr.get();
        if (eng::RigidBody2D* body = part ? part->rb.get() : nullptr) body->setFreezeRotation(rotationWasFrozen_);
        return;
    }
    if (core::ROBOTCONT_CLASS* owner = rc.get()) addToTrunk(owner->getDirPower() * speedIncrease);
}

}  // namespace robot
