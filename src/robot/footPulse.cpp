/*
 * Pushes the trunk along the owner's direction at intervals while it is steered in the air,
 * leaving a push area behind for a moment. setUp gathers the wave's components and switches the
 * ability off; setupPulse switches it on once a taken block is found to carry it. FixedUpdate then
 * counts airborne steps up to each pulse, and reattachPulse ends the pulse by bringing the wave
 * back with its area off.
 */
#include "robot/footPulse.h"

#include <limits>
#include <string>

#include "body/BlockState.h"
#include "body/partRobot.h"
#include "body/parts.h"
#include "core/ROBOTCONT_CLASS.h"
#include "engine/core/Engine.h"
#include "engine/object/GameObject.h"
#include "engine/object/Object.h"
#include "engine/physics/AreaEffector2D.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/ParticleSystem.h"
#include "robot/RobotSettings.h"
#include "robot/groundTimeCheck.h"

namespace robot {

float footPulse::setUp() {
    setEnabled(false);
    body::partRobot* part = pr.get();
    if (!pulseObject && part && eng::Engine::current().templates().has(std::string(RobotSettings::FootPulseTemplate)))
        pulseObject = eng::Instantiate(std::string(RobotSettings::FootPulseTemplate));
    if (eng::GameObject* go = pulseObject.get()) {
        // Only references still unset are filled in, so components assigned beforehand are kept.
        if (!pe) pe = go->GetComponent<eng::AreaEffector2D>();
        if (!cl) cl = go->GetComponent<eng::Collider2D>();
        if (!ps) ps = go->GetComponent<eng::render::ParticleSystem>();
    }
    reattachPulse();
    // On an owner that cannot tell its ground time nothing is scheduled, so the ability stays
    // disabled as set above.
    if (ownerTellsGroundTime(*this, rc.get()))
        Invoke(RobotSettings::CallSetupPulse, SetupDelay, [this] { setupPulse(); });
    return 0.f;
}

void footPulse::setupPulse() {
    // Adding bits that are already set changes nothing, so a retry can safely repeat this line.
    if (eng::AreaEffector2D* push = pe.get()) push->setColliderMask(push->colliderMask() | otherTeamsLayers(ownerLayer()));
    connectedPart.reset();
    float best = std::numeric_limits<float>::max();
    if (const body::partRobot* part = pr.get())
        for (const auto& ref : part->bloc)
            if (body::parts* block = ref.get(); block && block->state == body::BlockState::taken) {
                // Squared distance is enough to find the taken block nearest the indicator; on a
                // tie the earlier block stays.
                const float d = (block->localPos - localPosIndic).sqrMagnitude();
                if (d < best) {
                    best = d;
                    connectedPart = block;
                }
            }
    // The search repeats after each delay until a block is taken, and stops once one is found.
    if (connectedPart) setEnabled(true);
    else Invoke(RobotSettings::CallSetupPulse, SetupDelay, [this] { setupPulse(); });
}

void footPulse::FixedUpdate() {
    const body::parts* block = connectedPart.get();
    core::ROBOTCONT_CLASS* owner = rc.get();
    // The pulse depends on the one chosen block: when it is destroyed, the ability goes quiet even
    // if other blocks remain.
    if (!partAlive() || !block || block->state == body::BlockState::destroyed || !owner) return;
    const eng::Vec2 stick = owner->getDirection();
    // Leaves before the ground check, so a centred stick holds the airborne count as it is.
    if (stick.x == 0.f && stick.y == 0.f) return;
    if (owner->getGroundTime()) {
        timeInAir = 0;
        return;
    }
    // With timePulse 10, ten steps pass and the eleventh pulses; pulse then sets the count back to
    // 0.
    if (++timeInAir <= timePulse) return;
    pulse();
}

void footPulse::pulse() {
    // Unparented with its world position kept, so the wave stays where it was released while the
    // robot moves on.
    if (eng::GameObject* go = pulseObject.get()) go->transform().SetParent(nullptr, true);
    // Relies on the owner check in FixedUpdate, the one caller.
    const eng::Vec2 v = rc->getDirPower();
    addToTrunk({v.x * speed * SideShare, v.y * speed});
    if (eng::render::ParticleSystem* burst = ps.get()) {
        // Stopped first so that a burst still playing starts again.
        burst->Stop();
        burst->Play();
    }
    if (eng::Collider2D* area = cl.get()) area->setEnabled(true);
    // The push area stays on until this call, so ReattachDelay is also the length of the push.
    Invoke(RobotSettings::CallReattachEffect, ReattachDelay, [this] { reattachPulse(); });
    timeInAir = 0;
}

void footPulse::reattachPulse() {
    reattachEffect(pulseObject.get());
    if (eng::Collider2D* area = cl.get()) area->setEnabled(false);
}

}  // namespace robot
