/*
 * Throws the whole fighter a set distance along its facing shortly after a punch. A punch on a
 * ready ability fires it, which starts the effect, the re-arming delay and two timed calls, one of
 * them teleportStep. That step asks targetCheck how far each body can travel and moves the root by
 * the shortest share.
 */
#include "robot/miniTelep.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "body/grabAbility.h"
#include "body/partRobot.h"
#include "core/ROBOTCONT_CLASS.h"
#include "engine/math/Mathf.h"
#include "engine/object/GameObject.h"
#include "engine/object/Random.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/RigidBody2D.h"
#include "robot/RobotSettings.h"
#include "robot/showEffect.h"

namespace robot {

namespace {
bool isZero(eng::Vec2 v) { return v.x == 0.f && v.y == 0.f; }
}  // namespace

float miniTelep::setUp() {
    core::ROBOTCONT_CLASS* owner = rc.get();
    if (eng::RigidBody2D* belly = owner ? owner->getVentre() : nullptr)
        if (eng::GameObject* trail = turboPs.get()) {
            trail->transform().SetParent(&belly->transform(), false);
            trail->transform().setLocalPosition(localPosIndic);
            trail->transform().setLocalRotation(0.f);
        }
    sortIndicatorAfterStart(visualIndic);
    return delay;
}

// Each hand holding something from the weapon layers makes its own draw, and a single matching
// value puts the arming off by WeaponRetryDelay. Two held weapons therefore give two chances of a
// delay.
void miniTelep::armAbility() {
    if (core::ROBOTCONT_CLASS* owner = rc.get())
        for (int hand = 0; hand < 2; ++hand)
            if (const body::grabAbility* g = owner->getGrab(hand))
                if (g->grabbed && g->grabLayer >= FirstWeaponLayer && g->grabLayer <= LastWeaponLayer &&
                    eng::Random::Range(0, WeaponDelayDraw + 1) == WeaponDelayDraw) {
                    armAfter(WeaponRetryDelay);
                    return;
                }
    partAbility::armAbility();
}

void miniTelep::onOwnerPunch() {
    if (!isReady || !partAlive()) return;
    // Cleared before firing, so another punch does nothing until the ability is armed again.
    isReady = false;
    fireAbility();
}

void miniTelep::fireAbility() {
    playSound(SoundVolume);
    showIndicator(false);
    showEffect(turboPs.get());
    // The re-arming delay counts from the punch, not from the jump that follows it.
    armAfter(delay);
    Invoke(RobotSettings::CallEndDash, EndDashDelay, [this] { endDash(); });
    Invoke(RobotSettings::CallTeleportStep, TeleportDelay, [this] { teleportStep(); });
}

float miniTelep::targetCheck(eng::Vec2 from, eng::Vec2 target) const {
    eng::RayFilter solidOnly;
    solidOnly.layerMask = groundMask;
    // Trigger areas are no obstacle, and a body resting against the ground is not stopped by it.
    solidOnly.hitTriggers = false;
    solidOnly.startInColliders = false;
    const eng::RaycastHit2D hit = eng::Physics2D::Linecast(from, target, solidOnly);
    // A clear path returns the full distance, which teleportStep turns into a share of 1.
    return hit ? hit.distance : distanceTelport;
}

void miniTelep::teleportStep() {
    core::ROBOTCONT_CLASS* owner = rc.get();
    eng::RigidBody2D* pelvis = owner ? owner->getBassin() : nullptr;
    // A zero distance must stop here because it is the divisor below.
    if (!pelvis || distanceTelport == 0.f) return;
    const eng::Vec2 d = owner->getDirPower();
    const eng::Vec2 jump = d * distanceTelport;
    eng::RigidBody2D* const bodies[] = {owner->getHead(),   owner->getCorps(),   owner->getVentre(), pelvis,
                                        owner->getLeg1(),   owner->getLeg2(),    owner->getFoot1(),  owner->getFoot2(),
                                        owner->getEpaule1(), owner->getEpaule2(), owner->getMain1(),  owner->getMain2()};
    // The jump stops where the first of the fighter's bodies would meet something solid, so a jump
    // toward the ground does not sink the legs into it.
    float f = 1.f;
    // If the jump is 10 long and a foot would hit after 4, f becomes 0.4 and the whole fighter
    // moves 4. This relies on a facing of length 1. The absolute value keeps the share positive
    // for a negative distance.
    for (const eng::RigidBody2D* b : bodies)
        if (b) f = std::min(f, std::abs(targetCheck(b->position(), b->position() + jump) / distanceTelport));
    eng::Transform& root = owner->transform();
    root.setPosition(root.position() + jump * f);

    const eng::RigidBody2D* chest = owner->getCorps();
    // Velocities are replaced only when the chest was moving against the jump by more than
    // AgainstAngle; zero vectors have no angle and leave them alone.
    if (!chest || isZero(d) || isZero(chest->velocity()) || eng::Mathf::Angle(d, chest->velocity()) <= AgainstAngle) return;
    for (eng::RigidBody2D* b : bodies)
        if (b) b->setVelocity(d * velInverse);
}

}  // namespace robot
