/*
 * Keeps the running tweens and advances them once per update. During that pass tweens_ must not
 * change size, so add sends new tweens to pending_, finished slots are only set to null, and both
 * are settled after the loop. Tweens killed from outside stay listed until a later pass drops
 * them, so the queries test IsActive. Members of a sequence are skipped throughout, because their
 * sequence drives them.
 */
#include "engine/tween/TweenRunner.h"

#include <algorithm>
#include <exception>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace eng::tween {

TweenPtr TweenRunner::add(TweenPtr t) {
    if (!t) return t;
    (updating_ ? pending_ : tweens_).push_back(t);
    return t;
}

void TweenRunner::update(float dt, float unscaledDt) {
    updating_ = true;
    for (TweenPtr& t : tweens_) {
        if (!t || !t->IsActive() || t->nested_) {
            t.reset();
            continue;
        }
        if (!t->linksAlive()) {
            // Its target is gone: stop without touching it or calling back.
            t->killed_ = true;
            t.reset();
            continue;
        }
        // Catching per tween lets the others still run this frame and lets updating_ be cleared at
        // the end. Setting killed_ directly stops the tween without firing onKill_.
        try {
            if (t->advance(t->isUnscaled() ? unscaledDt : dt)) t.reset();
        } catch (const std::exception& e) {
            Log::Error("Tween: a callback threw (", e.what(), "); the tween is stopped");
            t->killed_ = true;
            t.reset();
        } catch (...) {
            Log::Error("Tween: a callback threw; the tween is stopped");
            t->killed_ = true;
            t.reset();
        }
    }
    std::erase(tweens_, nullptr);
    updating_ = false;
    // These have not been advanced yet; their first step comes with the next update.
    for (TweenPtr& t : pending_) tweens_.push_back(std::move(t));
    pending_.clear();
}

int TweenRunner::kill(const void* target, bool complete) {
    // Tweens without a target store null, so a null argument would otherwise match them all.
    if (!target) return 0;
    // Most kills find nothing (a part that breaks off with no tween on it): they copy nothing.
    if (!isTweening(target)) return 0;
    int n = 0;
    for (auto* list : {&tweens_, &pending_}) {
        // Copy: a completion callback may add or kill tweens.
        std::vector<TweenPtr> copy = *list;
        for (const TweenPtr& t : copy)
            if (t && t->IsActive() && !t->nested_ && t->target() == target) {
                // With a dead link the jump to the end is skipped, as it would call a setter on
                // something already gone; onKill_ still fires.
                t->Kill(complete && t->linksAlive());
                ++n;
            }
    }
    return n;
}

int TweenRunner::killAll(bool complete) {
    int n = 0;
    for (auto* list : {&tweens_, &pending_}) {
        std::vector<TweenPtr> copy = *list;
        // IsActive is tested as the loop reaches each tween, since a callback from an earlier one
        // may have killed it.
        for (const TweenPtr& t : copy)
            if (t && t->IsActive() && !t->nested_) {
                t->Kill(complete && t->linksAlive());
                ++n;
            }
    }
    return n;
}

bool TweenRunner::isTweening(const void* target) const {
    if (!target) return false;
    for (auto* list : {&tweens_, &pending_})
        for (const TweenPtr& t : *list)
            if (t && t->IsActive() && !t->nested_ && t->target() == target) return true;
    return false;
}

int TweenRunner::activeCount() const {
    int n = 0;
    for (auto* list : {&tweens_, &pending_})
        for (const TweenPtr& t : *list)
            if (t && t->IsActive() && !t->nested_) ++n;
    return n;
}

TweenRunner& install(Engine& engine) {
    // Reusing the module already there keeps repeated calls on the same tween lists.
    if (TweenRunner* r = engine.module<TweenRunner>()) return *r;
    return *engine.addModule(std::make_unique<TweenRunner>());
}

TweenRunner& runner() { return install(Engine::current()); }

}  // namespace eng::tween
