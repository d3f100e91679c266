#pragma once
#include <memory>
#include <vector>

#include "engine/object/EngineModule.h"
#include "engine/tween/Tween.h"

namespace eng {
class Engine;
}

namespace eng::tween {

// The tween module: runs every active tween once a frame after LateUpdate, in scaled or
// unscaled time as each asks. Tweens made during the pass start in the next one.
class TweenRunner final : public EngineModule {
public:
    // Takes a new tween into the pass and returns it.
    TweenPtr add(TweenPtr t);
    // Advances every tween (the frame hook calls this).
    void update(float dt, float unscaledDt);

    // Kills the tweens of a target; returns how many.
    int kill(const void* target, bool complete = false);
    int killAll(bool complete = false);
    bool isTweening(const void* target) const;
    // Active tweens (members of sequences are counted with their sequence).
    int activeCount() const;

    void onTweens(float dt, float unscaledDt) override { update(dt, unscaledDt); }

private:
    std::vector<TweenPtr> tweens_;
    std::vector<TweenPtr> pending_;
    bool updating_ = false;
};

// Installs the tween module on the engine (once) and returns it.
TweenRunner& install(Engine& engine);
// The current engine's tween module, installed on first use.
TweenRunner& runner();

}  // namespace eng::tween
