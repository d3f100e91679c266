/*
 * A punch on a ready, live part starts a dash, which FixedUpdate then carries out by counting
 * physics steps. startDash fixes the direction, arms the recharge and schedules a timed end;
 * isDashing is the flag that both ways of ending clear.
 */
#include "robot/FootTurbo.h"

#include <string>

#include "body/partRobot.h"
#include "core/ROBOTCONT_CLASS.h"
#include "engine/object/GameObject.h"
#include "engine/physics/RigidBody2D.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "robot/RobotSettings.h"
#include "robot/showEffect.h"

namespace robot {

float FootTurbo::setUp() {
    if (body::partRobot* part = pr.get())
        if (eng::GameObject* trail = turboPs.get()) {
            trail->transform().SetParent(&part->transform(), false);
            trail->transform().setLocalPosition(localPosIndic);
            trail->transform().setLocalRotation(0.f);
        }
    sortIndicatorAfterStart(visualIndic);
    isDashing = false;
    return delay;
}

// Beyond the base sorting, gives the particles the colour of the part's sprite; without a part or
// sprite the colour stays as it was.
void FootTurbo::sortIndicator() {
    partAbility::sortIndicator();
    const body::partRobot* part = pr.get();
    const eng::render::SpriteRenderer* piece = part ? part->spPiece.get() : nullptr;
    if (eng::render::ParticleSystem* system = ps.get(); system && piece) system->main.startColor = piece->color();
}

void FootTurbo::onOwnerPunch() {
    if (!isReady || !partAlive()) return;
    // Cleared before the dash, so another punch does nothing until the part is ready again.
    isReady = false;
    startDash();
}

void FootTurbo::startDash() {
    time = 0;
    playSound(SoundVolume);
    isDashing = true;
    showIndicator(false);
    showEffect(turboPs.get());
    armAfter(delay);
    // Read once, so turning the stick during the dash does not bend it.
    if (core::ROBOTCONT_CLASS* owner = rc.get()) dir = owner->getDirPower();
    Invoke(RobotSettings::CallEndDash, EndDashDelay, [this] { endDash(); });
}

void FootTurbo::FixedUpdate() {
    if (!isDashing) return;
    // The count rises before the test and the last step does not push: with timeDash 12, steps 1
    // to 11 kick and step 12 ends the dash.
    if (++time == timeDash) {
        isDashing = false;
        time = 0;
        return;
    }
    // A change of velocity per step, not a force: 2 * 0.2 gives 0.4 times dir, whatever the
    // bodies' masses.
    const eng::Vec2 kick = dir * (speedDash * ratioBalance);
    body::partRobot* part = pr.get();
    if (eng::RigidBody2D* own = part ? part->rb.get() : nullptr) own->setVelocity(own->velocity() + kick);
    core::ROBOTCONT_CLASS* owner = rc.get();
    if (eng::RigidBody2D* chest = owner ? owner->getCorps() : nullptr) chest->setVelocity(chest->velocity() - kick);
}

}  // namespace robot
