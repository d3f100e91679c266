/*
 * Plays tweens and callbacks at set times on one timeline. The building calls put items into a
 * list sorted by start time and lengthen the sequence where needed; apply then moves the position
 * from last_ to x and drives the items this touches. Members are held by shared pointer and marked
 * nested, which keeps them out of a second sequence.
 */
#include "engine/tween/Sequence.h"

#include <algorithm>

#include "engine/core/Log.h"

namespace eng::tween {

void Sequence::insertSorted(Item item) {
    // upper_bound places an item after those with the same start, so callbacks at one time run in
    // the order they were added.
    auto it = std::upper_bound(items_.begin(), items_.end(), item.start,
                               [](float s, const Item& i) { return s < i.start; });
    items_.insert(it, std::move(item));
}

void Sequence::add(float at, Tween& t) {
    if (&t == this || t.nested_) {
        Log::Warn("Tween: a tween can join one sequence once");
        return;
    }
    if (t.loops() < 0) {
        Log::Warn("Tween: an endless tween in a sequence plays once");
        t.SetLoops(1, LoopType::Restart);
    }
    t.nested_ = true;
    insertSorted({at, t.shared_from_this(), nullptr});
    growDuration(std::max(duration(), at + t.fullDuration()));
}

Sequence& Sequence::Append(Tween& t) {
    lastAppendStart_ = duration();
    add(lastAppendStart_, t);
    return *this;
}

Sequence& Sequence::Join(Tween& t) {
    add(lastAppendStart_, t);
    return *this;
}

Sequence& Sequence::Insert(float at, Tween& t) {
    add(std::max(0.f, at), t);
    return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
    // A following Join starts with the interval, not after it: append 2 s, add an interval of 1 s,
    // and the joined tween starts at 2.
    lastAppendStart_ = duration();
    growDuration(duration() + std::max(0.f, seconds));
    return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> fn) {
    insertSorted({duration(), nullptr, std::move(fn)});
    return *this;
}

Sequence& Sequence::InsertCallback(float at, std::function<void()> fn) {
    at = std::max(0.f, at);
    insertSorted({at, nullptr, std::move(fn)});
    growDuration(std::max(duration(), at));
    return *this;
}

bool Sequence::linksAlive() const {
    if (!Tween::linksAlive()) return false;
    return std::all_of(items_.begin(), items_.end(), [](const Item& i) { return !i.tween || i.tween->linksAlive(); });
}

void Sequence::apply(float x) {
    if (x >= last_) {
        for (size_t i = 0; i < items_.size() && IsActive(); ++i) {
            Item& it = items_[i];
            if (it.callback) {
                // The range leaves out last_ and includes x, so successive forward steps do not
                // fire a callback twice.
                if (last_ < it.start && it.start <= x) it.callback();
                continue;
            }
            float end = it.start + it.tween->fullDuration();
            // A member jumped over in one step still gets its end state: with start 1 and length
            // 2, a step from 0.5 to 5 calls goTo(2).
            if (x >= it.start && last_ < end) it.tween->goTo(std::min(x - it.start, it.tween->fullDuration()));
        }
    } else {
        // Going back, members are rewound latest first and callbacks do not fire.
        for (size_t i = items_.size(); i-- > 0 && IsActive();) {
            Item& it = items_[i];
            if (!it.tween) continue;
            float end = it.start + it.tween->fullDuration();
            if (last_ >= it.start && x < end) it.tween->goTo(std::max(x - it.start, 0.f));
        }
    }
    last_ = x;
}

void Sequence::onRestart() {
    // Back to the start state, latest members first so the earliest start values win.
    for (size_t i = items_.size(); i-- > 0;)
        if (items_[i].tween && items_[i].start <= last_) items_[i].tween->goTo(0.f);
    // Lies below 0, so a callback at time 0 passes the last_ < it.start test again.
    last_ = -1.f;
}

}  // namespace eng::tween
