#include "content/fighter/testFighterAi.h"

#include <limits>

#include "content/fighter/testFighterCont.h"
#include "core/GameManager.h"
#include "core/cam.h"
#include "engine/object/Random.h"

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
    const bool jump = eng::Random::value() < jumpChance || to.y > 1.5f;
    self->setDirection({to.x > 0.f ? 1.f : -1.f, jump ? 1.f : 0.f});
    if (to.magnitude() < punchRange) self->punch();
}

}  // namespace content
