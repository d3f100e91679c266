/*
 * Steers the plain fighter once a physics step: it finds the nearest living opponent, sets a
 * walking and jumping direction toward it and punches when both distances are small enough. It
 * keeps no state between steps, so being blocked is judged from the current speed alone. The
 * fighter itself limits how often a punch really happens.
 */
#include "content/fighter/testFighterAi.h"

#include <cmath>
#include <limits>

#include "content/fighter/testFighterCont.h"
#include "core/GameManager.h"
#include "core/cam.h"
#include "engine/object/Random.h"
#include "engine/physics/RigidBody2D.h"

namespace content {

void testFighterAi::FixedUpdate() {
    testFighterCont* self = rc.get();
    core::GameManager* gm = core::GameManager::Instance.get();
    if (!self || !self->alive || !gm || core::GameManager::endGame) return;
    const eng::Vec2 here = core::cam::pelvisPosition(*self);
    core::ROBOTCONT_CLASS* target = nullptr;
    float best = std::numeric_limits<float>::infinity();
    for (const auto& r : gm->robotInMatch) {
        core::ROBOTCONT_CLASS* f = r.get();
        if (!f || f == self || !f->isAlive()) continue;
        auto mine = self->getClass();
        auto theirs = f->getClass();
        // Team mates are skipped only when both sides have class data.
        if (mine && theirs && mine->team == theirs->team) continue;
        float d = (core::cam::pelvisPosition(*f) - here).sqrMagnitude();
        if (d < best) {
            best = d;
            target = f;
        }
    }
    if (!target) {
        self->setDirection({});
        return;
    }
    const eng::Vec2 to = core::cam::pelvisPosition(*target) - here;
    // Blocked on the way (by a fallen fighter, say): hop over.
    eng::RigidBody2D* body = self->getBassin();
    const bool blocked = body && std::fabs(to.x) > punchRange && std::fabs(body->velocity().x) < blockedSpeed;
    // With jumpChance at 0.01 an unblocked fighter asks for a jump about once in 100 steps.
    const bool jump = blocked || eng::Random::value() < jumpChance;
    // Fighters stacked on each other step apart before they close in again.
    const float toward = to.x > 0.f ? 1.f : -1.f;
    // A target 2.5 above and 0.4 to the right gives toward = 1 but a direction of -1, so the
    // fighter walks out from under it.
    self->setDirection({std::fabs(to.y) > standOnHead ? -toward : toward, jump ? 1.f : 0.f});
    // Called on each step in range; punch() ignores the calls during its cooldown.
    if (std::fabs(to.y) < punchHeight && std::fabs(to.x) < punchRange) self->punch();
}

}  // namespace content
