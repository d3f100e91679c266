/*
 * Measures a computer fighter's lack of progress in whole physics steps and kills it when a limit
 * is reached. step() advances the counters in each fighter's Watch and collects the expired ones
 * in due_; countOut() kills them only after the walk over robotInMatch has ended. blockBroken()
 * sets the counters of a whole team back to zero, using the team noted when the watch was claimed.
 */
#include "core/countOutRule.h"

#include <climits>
#include <cmath>
#include <exception>

#include "core/GAME_STATE.h"
#include "core/GameManager.h"
#include "core/ROBOTCONT_CLASS.h"
#include "core/outOfMapRule.h"
#include "engine/core/Log.h"
#include "engine/object/GameObject.h"
#include "engine/physics/RigidBody2D.h"

namespace core {

namespace {
constexpr int kTeams = 4;
}

countOutRule::countOutRule() = default;
countOutRule::~countOutRule() = default;

int countOutRule::stepsFor(float seconds, float dt) {
    // The negated comparison also catches NaN; without a usable step length the limit is
    // practically out of reach.
    if (!(dt > 0.f)) return INT_MAX;
    // Rounding absorbs the float error of the quotient: 30 s at 0.02 s gives 1500 steps.
    const double steps = std::round(static_cast<double>(seconds) / static_cast<double>(dt));
    if (!(steps >= 1.0)) return 1;
    return steps >= static_cast<double>(INT_MAX) ? INT_MAX : static_cast<int>(steps);
}

countOutRule::Watch* countOutRule::watchFor(ROBOTCONT_CLASS& fighter) {
    for (Watch& w : watches_)
        if (w.fighter.get() == &fighter) return &w;
    // Runs only after the whole list was searched, or a fighter could claim a second watch in
    // front of its own.
    for (Watch& w : watches_) {
        ROBOTCONT_CLASS* held = w.fighter.get();
        if (held && held->isAlive()) continue;
        // Wipes the previous holder's counters, anchor and asked flag.
        w = Watch{};
        w.fighter = &fighter;
        const MechaRef data = fighter.getClass();
        w.team = data ? data->team : -1;
        return &w;
    }
    return nullptr;
}

void countOutRule::step(GameManager& match, float dt) {
    if (GameManager::matchOver(match.engine())) return;
    const GAME_STATE* setUp = match.gameState ? match.gameState.get() : GAME_STATE::instance.get();
    if (!setUp || setUp->GameMode == 0) return;
    const int stuckLimit = stepsFor(StuckTime, dt);
    const int harmlessLimit = stepsFor(HarmlessTime, dt);
    int count = 0;
    for (const auto& r : match.robotInMatch) {
        ROBOTCONT_CLASS* f = r.get();
        if (!f || !f->isAlive() || f->getHuman()) continue;
        const eng::RigidBody2D* ref = outOfMapRule::referenceBody(*f);
        if (!ref) continue;
        Watch* w = watchFor(*f);
        if (!w || w->asked) continue;
        if (w->harmlessSteps < INT_MAX) ++w->harmlessSteps;
        const eng::Vec2 at = ref->position();
        // Compares squares: a move of (2, 2) gives 8 against 9 and counts as staying, while (3, 1)
        // gives 10 and sets a new anchor. Moving leaves harmlessSteps running.
        if (!w->placed || (at - w->anchor).sqrMagnitude() > StuckRadius * StuckRadius) {
            w->anchor = at;
            w->placed = true;
            w->stuckSteps = 0;
        } else if (w->stuckSteps < INT_MAX) {
            ++w->stuckSteps;
        }
        if ((w->stuckSteps >= stuckLimit || w->harmlessSteps >= harmlessLimit) && count < kFighters)
            due_[static_cast<size_t>(count++)] = w;
    }
    if (count > 0) countOut(match, count);
}

void countOutRule::blockBroken(int strikerTeam, int victimTeam) {
    if (strikerTeam < 0 || strikerTeam >= kTeams || strikerTeam == victimTeam) return;
    for (Watch& w : watches_) {
        if (w.team != strikerTeam) continue;
        w.stuckSteps = 0;
        w.harmlessSteps = 0;
    }
}

void countOutRule::countOut(GameManager& match, int count) {
    // The deaths of one step are judged together: two fighters counted out at once is a draw.
    match.holdMatchEnd(true);
    for (int i = 0; i < count; ++i) {
        Watch* w = due_[static_cast<size_t>(i)];
        due_[static_cast<size_t>(i)] = nullptr;
        ROBOTCONT_CLASS* f = w ? w->fighter.get() : nullptr;
        // An earlier death in this loop may already have taken this fighter along.
        if (!f || !f->isAlive()) continue;
        // Set before the call, so a fighter whose death throws is not tried again on the next
        // step.
        w->asked = true;
        try {
            f->destroyBot();
        } catch (const std::exception& e) {
            eng::Log::Error("countOutRule: '", f->gameObject().name(), "' is counted out but cannot die: ", e.what());
        }
        if (f->isAlive()) continue;
        ++deaths_;
        eng::Log::Info("countOutRule: '", f->gameObject().name(), "' broke no block for too long and is counted out");
    }
    match.holdMatchEnd(false);
}

}  // namespace core
