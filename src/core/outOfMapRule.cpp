/*
 * Compares the fighters and the physics bodies with the map's bounds on each call of step. Killing
 * comes before the ceiling pull, so a fighter that has just died is no longer pulled, and its
 * bodies are left to the sweep. The sweep runs only when enough time has gathered in sinceSweep_.
 * Without bounds, nothing runs and no time gathers.
 */
#include "core/outOfMapRule.h"

#include <algorithm>
#include <cmath>
#include <exception>

#include "core/GameManager.h"
#include "core/ROBOTCONT_CLASS.h"
#include "core/ROBOTLIFE_CLASS.h"
#include "core/mapBounds.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/object/GameObject.h"
#include "engine/physics/Physics2DModule.h"
#include "engine/physics/RigidBody2D.h"

namespace core {

namespace {
constexpr size_t kFighters = 4;
// Room for one fighter's bodies, and for every body of a busy match.
constexpr size_t kFighterBodies = 128;
constexpr size_t kMatchBodies = 1024;
}  // namespace

outOfMapRule::outOfMapRule() {
    leaving_.reserve(kFighters);
    killed_.reserve(kFighters);
    fighterBodies_.reserve(kFighterBodies);
    bodies_.reserve(kMatchBodies);
}

outOfMapRule::~outOfMapRule() = default;

eng::RigidBody2D* outOfMapRule::referenceBody(ROBOTCONT_CLASS& fighter) {
    if (eng::RigidBody2D* b = fighter.getBassin()) return b;
    if (eng::RigidBody2D* b = fighter.getCorps()) return b;
    return fighter.getHead();
}

void outOfMapRule::step(GameManager& match, float dt) {
    const mapBounds* bounds = mapBounds::Instance.get();
    if (!bounds || bounds->isDestroying()) return;
    if (!GameManager::matchOver(match.engine())) killLeavers(match, *bounds);
    pullUnderCeiling(match, *bounds);
    sinceSweep_ += dt;
    if (sinceSweep_ >= SweepPeriod) {
        // The surplus is dropped, not carried over: with steps of 0.02 s the sweep comes on every
        // 13th step, after 0.26 s.
        sinceSweep_ = 0.f;
        sweepLooseBodies(*bounds);
    }
}

bool outOfMapRule::alreadyKilled(const ROBOTCONT_CLASS* fighter) const {
    return std::any_of(killed_.begin(), killed_.end(), [fighter](const auto& r) { return r.get() == fighter; });
}

void outOfMapRule::killLeavers(GameManager& match, const mapBounds& bounds) {
    // The leavers are gathered first and killed in a second loop, so destroyBot does not run while
    // robotInMatch is being walked.
    leaving_.clear();
    for (const auto& r : match.robotInMatch) {
        ROBOTCONT_CLASS* f = r.get();
        if (!f || !f->isAlive() || alreadyKilled(f)) continue;
        eng::RigidBody2D* ref = referenceBody(*f);
        if (ref && bounds.outside(ref->position())) leaving_.push_back(r);
    }
    if (leaving_.empty()) return;
    // The deaths of one step are judged together: two fighters falling out at once is a draw.
    match.holdMatchEnd(true);
    for (const auto& r : leaving_) {
        ROBOTCONT_CLASS* f = r.get();
        // Tested again because the deaths earlier in this loop run other code, which may have
        // ended this fighter too.
        if (!f || !f->isAlive()) continue;
        // Asked once: a kind that cannot die from outside is not asked again every step.
        killed_.push_back(r);
        // A standard exception is caught inside the loop so that the other leavers still get their
        // turn and holdMatchEnd(false) is reached; otherwise the match end would stay held.
        try {
            f->destroyBot();
        } catch (const std::exception& e) {
            eng::Log::Error("outOfMapRule: '", f->gameObject().name(), "' left the map but cannot die: ", e.what());
        }
        // Counts only a fighter that is really dead afterwards, so a death routine that did
        // nothing or threw early adds nothing.
        if (!f->isAlive()) ++deaths_;
    }
    match.holdMatchEnd(false);
}

void outOfMapRule::pullUnderCeiling(GameManager& match, const mapBounds& bounds) {
    const float k = std::max(0.f, bounds.ceilingPull);
    if (k <= 0.f) return;
    const float damping = CeilingDamping * std::sqrt(k);
    for (const auto& r : match.robotInMatch) {
        ROBOTCONT_CLASS* f = r.get();
        if (!f || !f->isAlive()) continue;
        eng::RigidBody2D* ref = referenceBody(*f);
        if (!ref || ref->position().y <= bounds.ceilingY) continue;
        ROBOTLIFE_CLASS* life = f->getRobotLife();
        if (!life) continue;
        // Only a fighter above the line asks for its bodies, so the usual step allocates nothing.
        life->getAllRbInto(fighterBodies_);
        for (eng::RigidBody2D* b : fighterBodies_) {
            if (!b || !b->isDynamic() || !b->simulated()) continue;
            const float h = b->position().y - bounds.ceilingY;
            // The reference body decides whether the fighter is pulled, but each body is measured
            // by itself, so legs still below the line get no force.
            if (h <= 0.f) continue;
            const float climb = std::max(0.f, b->velocity().y);
            // A spring plus damping, scaled by mass so that heavy and light bodies accelerate
            // alike. With k = 4 the damping is 2 * 2 = 4; a body of mass 2 that is 3 above the
            // line and climbing at 1 gets -2 * (12 + 4) = -32. A body already falling has climb 0
            // and feels the spring alone.
            b->AddForce({0.f, -b->mass() * (k * h + damping * climb)});
        }
    }
}

void outOfMapRule::sweepLooseBodies(const mapBounds& bounds) {
    eng::Engine* engine = eng::Engine::currentOrNull();
    eng::Physics2DModule* physics = engine ? engine->module<eng::Physics2DModule>() : nullptr;
    if (!physics) return;
    physics->collectBodies(bodies_);
    for (eng::RigidBody2D* b : bodies_) {
        // A body switched off by an earlier sweep fails simulated() and is passed over from then
        // on.
        if (!b || !b->isDynamic() || !b->simulated() || b->isDestroying()) continue;
        if (!bounds.outside(b->position())) continue;
        // A live fighter's own bodies wait for the fighter's rule above.
        if (auto* owner = b->gameObject().GetComponentInParent<ROBOTCONT_CLASS>(); owner && owner->isAlive()) continue;
        b->setVelocity({});
        b->setSimulated(false);
    }
}

}  // namespace core
