#pragma once
#include <functional>
#include <limits>
#include <memory>
#include <vector>

#include "engine/object/Lifetime.h"
#include "engine/tween/Ease.h"

namespace eng::tween {

enum class LoopType { Restart, Yoyo };

class Tween;
using TweenPtr = std::shared_ptr<Tween>;

// Something animated over time: a delay, then `duration` seconds eased from start to end,
// repeated by its loops. Settings chain: tween->SetEase(Ease::OutBack).SetLoops(2, LoopType::Yoyo).
// A tween knows its target (for kill-by-target) and the liveness records of what it touches;
// once any of those is gone it stops by itself without calling anything.
class Tween : public std::enable_shared_from_this<Tween> {
public:
    static constexpr float kInfinity = std::numeric_limits<float>::infinity();

    virtual ~Tween() = default;
    Tween(const Tween&) = delete;
    Tween& operator=(const Tween&) = delete;

    Tween& SetEase(Ease ease, float overshoot = kDefaultOvershoot);
    Tween& SetDelay(float seconds);
    // loops: how many times it plays (-1 without end); Yoyo plays every second time backwards.
    Tween& SetLoops(int loops, LoopType type = LoopType::Restart);
    // Unscaled time keeps running while the game is paused (time scale 0).
    Tween& SetUpdate(bool unscaledTime);
    Tween& SetTarget(const void* target);
    // Adds a liveness record: the tween stops once it is dead (callbacks' owners link here).
    Tween& SetLink(LifeToken token);
    Tween& OnStart(std::function<void()> fn);
    Tween& OnUpdate(std::function<void()> fn);
    // After each loop, the last one included.
    Tween& OnStepComplete(std::function<void()> fn);
    Tween& OnComplete(std::function<void()> fn);
    Tween& OnKill(std::function<void()> fn);

    // Stops the tween; with complete, it first jumps to its end and runs its completion.
    void Kill(bool complete = false);
    // Jumps to the end (the end of the current loop for endless loops) and completes.
    void Complete() { Kill(true); }
    void Pause() { paused_ = true; }
    void Play() { paused_ = false; }

    bool IsActive() const { return !killed_; }
    bool IsPlaying() const { return !killed_ && !paused_; }
    bool IsComplete() const { return completed_; }
    bool isUnscaled() const { return unscaled_; }
    const void* target() const { return target_; }
    // Every linked record is still alive.
    virtual bool linksAlive() const;
    float duration() const { return duration_; }
    float delay() const { return delay_; }
    int loops() const { return loops_; }
    // Delay plus every loop; infinite for endless loops.
    float fullDuration() const;
    // Seconds since it was created, the delay included.
    float elapsed() const { return position_; }
    int completedLoops() const { return loop_ + (completed_ ? 1 : 0); }

    // Advances by dt seconds; true once the tween is over (completed or killed).
    bool advance(float dt);
    // Shows the tween at `t` seconds from its creation (delay included), running the callbacks
    // it crosses. Sequences drive their members with it.
    void goTo(float t);

protected:
    explicit Tween(float duration);
    // Reads the start values, once, when the tween first passes its delay.
    virtual void startup() {}
    // Shows the state at `local` seconds into one play (0..duration).
    virtual void apply(float local) = 0;
    // A new Restart loop begins.
    virtual void onRestart() {}
    float easedFraction(float local) const;
    void growDuration(float d) { duration_ = d; }

private:
    friend class Sequence;
    friend class TweenRunner;
    void applyLoop(float local, int loop);
    void fire(const std::function<void()>& fn) {
        if (fn) fn();
    }

    float duration_;
    float delay_ = 0.f;
    int loops_ = 1;
    LoopType loopType_ = LoopType::Restart;
    Ease ease_ = kDefaultEase;
    float overshoot_ = kDefaultOvershoot;
    bool unscaled_ = false;
    const void* target_ = nullptr;
    std::vector<LifeToken> links_;
    std::function<void()> onStart_, onUpdate_, onStepComplete_, onComplete_, onKill_;

    float position_ = 0.f;
    int loop_ = 0;
    bool started_ = false;
    bool completed_ = false;
    bool killed_ = false;
    bool paused_ = false;
    bool nested_ = false;
};

}  // namespace eng::tween
