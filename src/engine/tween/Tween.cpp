/*
 * Turns elapsed time into loops, local play time and callbacks for one tween. advance adds frame
 * time to position_ and passes the total to goTo, which runs startup once the delay is over, works
 * out the loop and hands the local time through applyLoop to the subclass's apply. Kill uses the
 * same goTo to jump a finite tween to its end. Callbacks run in the middle of these steps and may
 * call Kill, which is why killed_ is read again along the way.
 */
#include "engine/tween/Tween.h"

#include <algorithm>
#include <cmath>

namespace eng::tween {

Tween::Tween(float duration) : duration_(std::max(0.f, duration)) {}

Tween& Tween::SetEase(Ease ease, float overshoot) {
    ease_ = ease;
    overshoot_ = overshoot;
    return *this;
}
Tween& Tween::SetDelay(float seconds) {
    delay_ = std::max(0.f, seconds);
    return *this;
}
Tween& Tween::SetLoops(int loops, LoopType type) {
    // SetLoops(0) gives 1 and SetLoops(-5) gives -1, so goTo can treat a negative count as endless
    // and loops_ - 1 as the last index.
    loops_ = loops < 0 ? -1 : std::max(1, loops);
    loopType_ = type;
    return *this;
}
Tween& Tween::SetUpdate(bool unscaledTime) {
    unscaled_ = unscaledTime;
    return *this;
}
Tween& Tween::SetTarget(const void* target) {
    target_ = target;
    return *this;
}
Tween& Tween::SetLink(LifeToken token) {
    // Empty tokens are dropped because linksAlive dereferences the stored ones unchecked.
    if (token) links_.push_back(std::move(token));
    return *this;
}
Tween& Tween::OnStart(std::function<void()> fn) {
    onStart_ = std::move(fn);
    return *this;
}
Tween& Tween::OnUpdate(std::function<void()> fn) {
    onUpdate_ = std::move(fn);
    return *this;
}
Tween& Tween::OnStepComplete(std::function<void()> fn) {
    onStepComplete_ = std::move(fn);
    return *this;
}
Tween& Tween::OnComplete(std::function<void()> fn) {
    onComplete_ = std::move(fn);
    return *this;
}
Tween& Tween::OnKill(std::function<void()> fn) {
    onKill_ = std::move(fn);
    return *this;
}

bool Tween::linksAlive() const {
    return std::all_of(links_.begin(), links_.end(), [](const LifeToken& t) { return t->alive; });
}

float Tween::fullDuration() const { return loops_ < 0 ? kInfinity : delay_ + duration_ * static_cast<float>(loops_); }

float Tween::easedFraction(float local) const {
    if (duration_ <= 0.f) return 1.f;
    return Evaluate(ease_, local / duration_, overshoot_);
}

void Tween::applyLoop(float local, int loop) {
    // Loops with an odd index run mirrored: with duration 2, local 0.5 in loop 1 is shown as 1.5.
    if (loopType_ == LoopType::Yoyo && (loop % 2) == 1) local = duration_ - local;
    apply(local);
}

void Tween::goTo(float t) {
    if (killed_) return;
    if (t < delay_) {
        // Moving back before the delay shows the start again, but only once startup has run;
        // started_ stays set, so onStart_ does not repeat.
        if (started_) {
            loop_ = 0;
            applyLoop(0.f, 0);
        }
        completed_ = false;
        return;
    }
    if (!started_) {
        started_ = true;
        startup();
        fire(onStart_);
        if (killed_) return;
    }
    const float p = t - delay_;
    const float d = duration_;
    int loopIndex = 0;
    float local = 0.f;
    bool done = false;
    if (d <= 0.f) {
        // Without a duration there is no loop to divide by: a finite tween finishes at once, an
        // endless one stays in loop 0.
        done = loops_ >= 0;
        loopIndex = loops_ > 0 ? loops_ - 1 : 0;
    } else if (loops_ >= 0 && p >= d * static_cast<float>(loops_)) {
        done = true;
        loopIndex = loops_ - 1;
        local = d;
    } else {
        loopIndex = static_cast<int>(std::floor(p / d));
        local = p - static_cast<float>(loopIndex) * d;
    }
    // Plays out loops that a long step jumped over: with duration 2, three loops and no delay,
    // going from loop 0 to t = 4.5 ends loops 0 and 1, then shows loop 2 at 0.5. The last loop's
    // onStepComplete_ comes from the completion branch below.
    while (loopIndex > loop_ && !killed_) {
        applyLoop(d, loop_);
        ++loop_;
        fire(onStepComplete_);
        if (loopType_ == LoopType::Restart) onRestart();
    }
    // Seeking backwards lowers the loop index without firing callbacks.
    if (loopIndex < loop_) loop_ = loopIndex;
    if (killed_) return;
    applyLoop(local, loop_);
    if (done && !completed_) {
        completed_ = true;
        fire(onStepComplete_);
        fire(onComplete_);
    } else if (!done) {
        completed_ = false;
    }
    fire(onUpdate_);
}

bool Tween::advance(float dt) {
    if (killed_) return true;
    if (paused_) return false;
    position_ += std::max(0.f, dt);
    goTo(position_);
    if (completed_) {
        killed_ = true;
        fire(onKill_);
    }
    return killed_;
}

void Tween::Kill(bool complete) {
    if (killed_) return;
    if (complete && !completed_) {
        if (loops_ >= 0) {
            position_ = fullDuration();
            goTo(position_);
        } else {
            // Endless: show the end of the current play and complete.
            if (!started_) {
                started_ = true;
                startup();
            }
            // In an odd Yoyo loop this shows the start value, since applyLoop mirrors the time.
            applyLoop(duration_, loop_);
            completed_ = true;
            fire(onComplete_);
        }
    }
    // onComplete_ may have called Kill itself, which has then already fired onKill_.
    if (killed_) return;
    killed_ = true;
    fire(onKill_);
}

}  // namespace eng::tween
