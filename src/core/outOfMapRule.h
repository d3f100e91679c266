#pragma once
#include <vector>

#include "engine/object/Ref.h"

namespace eng {
class RigidBody2D;
}

namespace core {

class GameManager;
class ROBOTCONT_CLASS;
class mapBounds;

// Keeps the match inside the loaded map's bounds, each physics step of the match: a fighter
// whose reference body (its pelvis, else its body, else its head) leaves the kill rectangle
// dies through its own death routine, once (never after the match has ended; fighters that leave
// in the same step die together, so the last two falling out make a draw); a live fighter above
// the soft ceiling is pulled back down, harder the higher it is; and a few times a second loose
// bodies past the kill rectangle (debris, pieces, the dead) stop being simulated, since they
// would fall for ever.
class outOfMapRule {
public:
    // How often the loose bodies are looked at (seconds of game time).
    static constexpr float SweepPeriod = 0.25f;
    // The ceiling's pull damps a climb as well: this many times the square root of the pull,
    // per unit of upward speed (near critical damping of the spring).
    static constexpr float CeilingDamping = 2.f;

    outOfMapRule();
    ~outOfMapRule();

    void step(GameManager& match, float dt);
    // Fighters killed by the rule so far.
    int deaths() const { return deaths_; }

    // The body that stands for where the fighter is: getBassin, else getCorps, else getHead.
    static eng::RigidBody2D* referenceBody(ROBOTCONT_CLASS& fighter);

private:
    void killLeavers(GameManager& match, const mapBounds& bounds);
    void pullUnderCeiling(GameManager& match, const mapBounds& bounds);
    void sweepLooseBodies(const mapBounds& bounds);
    bool alreadyKilled(const ROBOTCONT_CLASS* fighter) const;

    int deaths_ = 0;
    float sinceSweep_ = 0.f;
    // Buffers kept between steps.
    std::vector<eng::Ref<ROBOTCONT_CLASS>> leaving_;
    std::vector<eng::Ref<ROBOTCONT_CLASS>> killed_;
    std::vector<eng::RigidBody2D*> bodies_;
    std::vector<eng::RigidBody2D*> fighterBodies_;
};

}  // namespace core
