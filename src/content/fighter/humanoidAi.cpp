/*
 * Steers a computer fighter once a physics step by picking the nearest living opponent from the
 * match list and feeding a direction, and a punch when near, to the fighter through its common
 * interface. Only the count of slow steps is carried from one step to the next. Without a living
 * fighter of its own, a game manager or a running game it gives no orders.
 */
#include "content/fighter/humanoidAi.h"

#include <cmath>
#include <limits>

#include "core/GameManager.h"
#include "core/ROBOTCONT_CLASS.h"
#include "core/cam.h"
#include "engine/physics/RigidBody2D.h"

namespace content {

void humanoidAi::FixedUpdate() {
    core::ROBOTCONT_CLASS* self = rc.get();
    core::GameManager* gm = core::GameManager::Instance.get();
    if (!self || !self->isAlive() || !gm || core::GameManager::endGame) return;
    const eng::Vec2 here = core::cam::pelvisPosition(*self);
    core::ROBOTCONT_CLASS* target = nullptr;
    float best = std::numeric_limits<float>::infinity();
    for (const auto& r : gm->robotInMatch) {
        core::ROBOTCONT_CLASS* f = r.get();
        if (!f || f == self || !f->isAlive()) continue;
        auto mine = self->getClass();
        auto theirs = f->getClass();
        // A fighter whose class data is missing on either side counts as an opponent.
        if (mine && theirs && mine->team == theirs->team) continue;
        const float d = (core::cam::pelvisPosition(*f) - here).sqrMagnitude();
        if (d < best) {
            best = d;
            target = f;
        }
    }
    if (!target) {
        // Clears the last order, or the fighter would keep walking.
        self->setDirection({});
        return;
    }
    const eng::Vec2 to = core::cam::pelvisPosition(*target) - here;
    const bool close = std::fabs(to.x) < punchRange && std::fabs(to.y) < punchHeight;
    eng::RigidBody2D* body = self->getBassin();
    // The count needs an unbroken run: one step at stuckSpeed or faster, or coming close, sets it
    // back to 0. With stuckSteps at 60 the jump starts on the 61st slow step and stays ordered
    // until the run breaks.
    stuck_ = !close && body && std::fabs(body->velocity().x) < stuckSpeed ? stuck_ + 1 : 0;
    const float toward = to.x > 0.f ? 1.f : -1.f;
    if (close) {
        // Aim the fist at the target, a little high.
        self->setDirection(eng::Vec2{toward, 0.3f}.normalized());
        self->punch();
    } else {
        self->setDirection({toward, stuck_ > stuckSteps ? 1.f : 0.f});
    }
}

}  // namespace content
