/*
 * Runs coroutines on behalf of components. A started routine runs at once to its first suspension,
 * where the awaited object writes a wait kind and a deadline or stamp into the promise; the frame
 * and fixed passes later compare these with the engine clock and resume what is due. Stopping only
 * marks an entry, and reaping at the end of a pass destroys the frames. Routine bodies and
 * predicates may call back in and move the list, so entries are found again by id after such
 * calls.
 */
#include "engine/object/RoutineScheduler.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/object/Component.h"

namespace eng {

namespace detail {
double routineClockNow(RoutineWait kind) {
    const Clock& c = Engine::current().clock();
    return kind == RoutineWait::SecondsRealtime ? c.unscaledTime : (c.inFixedStep ? c.fixedTime : c.time);
}
uint64_t routineStampNow(RoutineWait kind) {
    const Clock& c = Engine::current().clock();
    return kind == RoutineWait::NextFixedStep ? c.fixedStepCount : c.frameCount;
}
}  // namespace detail

RoutineScheduler::~RoutineScheduler() { destroyAll(); }

void RoutineScheduler::destroyAll() {
    // The list is emptied before the frames go, so destructors of a routine's locals that call
    // back in find no half-destroyed entries.
    auto entries = std::move(entries_);
    entries_.clear();
    for (auto& e : entries)
        if (e.handle) e.handle.destroy();
}

bool RoutineScheduler::ownerGone(const Entry& e) const {
    // The liveness record is tested first because owner may no longer point to a live component.
    // An inactive owner counts as gone too: its routines are dropped by the pass that finds it so,
    // not paused.
    if (!(e.life && e.life->alive)) return true;
    return e.owner->isDestroying() || !e.owner->gameObject().activeInHierarchy();
}

RoutineHandle RoutineScheduler::start(Component* owner, Routine routine) {
    // Ownership of the frame moves to the entry here; otherwise the Routine parameter would
    // destroy it on return.
    Routine::Handle h = routine.release();
    if (!h) return {};
    entries_.push_back(Entry{nextId_++, owner, owner->lifetimeToken(), h});
    uint64_t id = entries_.back().id;
    // Run the body to its first suspension. Look the entry up again afterwards: the body may
    // have started other routines.
    Entry copy = entries_.back();
    bool keep = resume(copy);
    auto it = std::find_if(entries_.begin(), entries_.end(), [&](const Entry& e) { return e.id == id; });
    if (it != entries_.end()) {
        it->running = false;
        if (!keep) {
            it->handle.destroy();
            entries_.erase(it);
            // The id is returned even though the routine has already finished; isRunning then
            // answers false for it.
            return RoutineHandle{id};
        }
    }
    return RoutineHandle{id};
}

bool RoutineScheduler::resume(Entry& e) {
    // The caller passes a copy of the entry, so the flag is set on the listed one by id. While it
    // is set, a nested pass neither resumes nor reaps this routine.
    auto setRunning = [&](bool on) {
        for (auto& x : entries_)
            if (x.id == e.id) x.running = on;
    };
    setRunning(true);
    // The old wait is cleared so it can't be taken for a new one. A routine that suspends without
    // naming a wait keeps None and is due in the next frame pass.
    e.handle.promise().wait = RoutineWait::None;
    e.handle.resume();
    setRunning(false);
    auto& p = e.handle.promise();
    if (p.error) {
        engine_.reportException(e.owner, "routine", p.error);
        return false;
    }
    return !e.handle.done();
}

void RoutineScheduler::stop(RoutineHandle h) {
    // Marking alone lets a routine stop itself, since its frame must outlive the body still
    // running in it.
    for (auto& e : entries_)
        if (e.id == h.id) e.stopped = true;
}

void RoutineScheduler::stopAll(const Component* owner) {
    for (auto& e : entries_)
        if (e.owner == owner) e.stopped = true;
}

bool RoutineScheduler::isRunning(RoutineHandle h) const {
    for (const auto& e : entries_)
        if (e.id == h.id) return !e.stopped && !ownerGone(e);
    return false;
}

void RoutineScheduler::resumeFramePass() { pass(false); }
void RoutineScheduler::resumeFixedPass() { pass(true); }

void RoutineScheduler::pass(bool fixed) {
    const Clock& clock = engine_.clock();
    // Routines started during the pass join the next one. Entries leave only in reap() below, or
    // when a routine started meanwhile ends at once (one after these), so the first n keep their
    // places; they are reached by index, since a start may move the list.
    const size_t n = entries_.size();
    for (size_t i = 0; i < n && i < entries_.size(); ++i) {
        const uint64_t id = entries_[i].id;
        auto entry = [&]() -> Entry* {
            if (i < entries_.size() && entries_[i].id == id) return &entries_[i];
            auto it = std::find_if(entries_.begin(), entries_.end(), [&](const Entry& e) { return e.id == id; });
            return it == entries_.end() ? nullptr : &*it;
        };
        if (entries_[i].stopped || entries_[i].running) continue;
        if (ownerGone(entries_[i])) {
            entries_[i].stopped = true;
            continue;
        }
        // The promise lives in the coroutine frame, not in the list, so this reference holds when
        // entries move.
        auto& p = entries_[i].handle.promise();
        bool ready = false;
        if (fixed) {
            // The count must pass the stamp: a wait made at step 7 is due from step 8.
            ready = p.wait == RoutineWait::NextFixedStep && clock.fixedStepCount > p.stamp;
        } else {
            switch (p.wait) {
                // The small tolerance absorbs rounding: with a deadline of 2.0, a clock at
                // 1.999995 is already due.
                case RoutineWait::Seconds: ready = clock.time + 1e-5 >= p.until; break;
                case RoutineWait::SecondsRealtime: ready = clock.unscaledTime + 1e-5 >= p.until; break;
                case RoutineWait::NextFrame: ready = clock.frameCount > p.stamp; break;
                case RoutineWait::Until: {
                    try {
                        ready = !p.predicate || p.predicate();
                    } catch (...) {
                        if (Entry* e = entry()) {
                            engine_.reportException(e->owner, "routine predicate", std::current_exception());
                            e->stopped = true;
                        }
                    }
                    break;
                }
                case RoutineWait::None: ready = true; break;
                case RoutineWait::NextFixedStep: break;
            }
        }
        // Looked up again because the predicate may have moved the list or stopped this very
        // routine.
        Entry* e = ready ? entry() : nullptr;
        if (!e || e->stopped) continue;
        Entry copy = *e;
        if (!resume(copy))
            if (Entry* again = entry()) again->stopped = true;
    }
    reap();
}

void RoutineScheduler::reap() {
    for (auto it = entries_.begin(); it != entries_.end();) {
        if ((it->stopped || ownerGone(*it)) && !it->running) {
            Routine::Handle h = it->handle;
            // The entry leaves the list before its frame is destroyed, so isRunning no longer
            // finds it during that destruction.
            it = entries_.erase(it);
            h.destroy();
        } else {
            ++it;
        }
    }
}

}  // namespace eng
