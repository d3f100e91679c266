#include "robot/robotAiCont.h"

#include <cmath>
#include <string>

#include "core/GAME_STATE.h"
#include "core/GameManager.h"
#include "core/ROBOTCONT_CLASS.h"
#include "engine/core/Log.h"
#include "engine/math/Mathf.h"
#include "engine/object/Random.h"
#include "engine/object/Time.h"
#include "engine/physics/RigidBody2D.h"
#include "robot/RobotSettings.h"

namespace robot {

namespace {


// Where a body will be one second from now, give or take the aiming noise (x drawn first).
eng::Vec2 aimPoint(const eng::RigidBody2D& body) {
    eng::Vec2 p = body.position() + body.velocity();
    p.x += eng::Random::Range(-robotAiCont::AimNoise, robotAiCont::AimNoise);
    p.y += eng::Random::Range(-robotAiCont::AimNoise, robotAiCont::AimNoise);
    return p;
}

// Calls f(fighter, its pelvis) for each fighter still in the match that is not `self`, not on its
// team and has a pelvis, in the match's list order.
template <class F>
void forEachOpponent(core::ROBOTCONT_CLASS& self, F&& f) {
    core::GameManager* gm = core::GameManager::Instance.get();
    if (!gm) return;
    const core::MechaRef mine = self.getClass();
    for (const auto& entry : gm->robotInMatch) {
        core::ROBOTCONT_CLASS* other = entry.get();
        if (!other || other == &self) continue;
        const core::MechaRef theirs = other->getClass();
        if (mine && theirs && theirs->team == mine->team) continue;
        if (eng::RigidBody2D* pelvis = other->getBassin()) f(*other, *pelvis);
    }
}

}  // namespace

bool robotAiCont::hasController() {
    if (rc) return true;
    if (!warnedNoController_) {
        eng::Log::Error("robotAiCont on '", gameObject().name(), "' has no controller; it steers nothing");
        warnedNoController_ = true;
    }
    return false;
}

void robotAiCont::Start() {
    if (rbTarget) {
        hasTarget = true;
    } else {
        hasTarget = false;
        Invoke(RobotSettings::CallInitTarget, InitTargetDelay, [this] { initTarget(); });
    }
    lastCloseAt = eng::Time::time();
    armChangeDir(eng::Random::Range(FirstChangeMin, FirstChangeMax));
    if (core::GAME_STATE* gs = core::GAME_STATE::instance.get()) difficulty_ = gs->difficultySetting;
    if (difficulty_ >= 0 && difficulty_ < DifficultyLevels) {
        minTimePunch = PunchMinByDifficulty[difficulty_];
        maxTimePunch = PunchMaxByDifficulty[difficulty_];
    }
    armPunch();
}

void robotAiCont::initTarget() {
    if (!hasController()) return;
    rbTarget = rc->getCorps();
    hasTarget = true;
}

void robotAiCont::armChangeDir(float delay) {
    Invoke(RobotSettings::CallChangeDir, delay, [this] { changeDir(); });
}

void robotAiCont::armPunch() {
    const float delay = eng::Random::Range(minTimePunch * ratioPunch, maxTimePunch * ratioPunch);
    Invoke(RobotSettings::CallPunchStep, delay, [this] { punchStep(); });
}

void robotAiCont::punchStep() {
    // The chain never stops by itself: whether a punch happens is the controller's call.
    armPunch();
    if (hasController()) rc->punch();
}

void robotAiCont::changeDir() {
    if (!hasController()) return;
    if (!rc->isAlive()) {
        setEnabled(false);
        return;
    }
    armChangeDir(eng::Random::Range(ChangeMin, ChangeMax));
    noteMeeting();
    const bool seek = seekingOut();

    if (!seek && eng::Random::Range(0, WanderOdds) == 0) {
        randDir = true;
        angleRand = static_cast<float>(eng::Random::Range(WanderAngleMin, WanderAngleMax));
        return;
    }

    eng::RigidBody2D* ownChest = rc->getCorps();
    const bool hard = difficulty_ == HardDifficulty;

    core::ROBOTCONT_CLASS* best = nullptr;
    float bestScore = eng::Mathf::Infinity;
    if (ownChest)
        forEachOpponent(*rc, [&](core::ROBOTCONT_CLASS& other, const eng::RigidBody2D& pelvis) {
            float score = 0.f;
            if (seek) {
                score = (ownChest->position() - pelvis.position()).sqrMagnitude();
            } else {
                const eng::Vec2 here = aimPoint(*ownChest);
                const eng::Vec2 there = aimPoint(pelvis);
                score = (here - there).sqrMagnitude() * eng::Random::Range(ScoreFactorMin, ScoreFactorMax);
                if (other.getHuman())
                    score *= hard ? eng::Random::Range(HumanFactorHardMin, HumanFactorHardMax)
                                  : eng::Random::Range(HumanFactorMin, HumanFactorMax);
            }
            if (score < bestScore) {
                bestScore = score;
                best = &other;
            }
        });
    // With nobody to chase the old target stays, even one whose object has gone since (the
    // physics step then steers at nothing).
    if (best) {
        rbTarget = best->getCorps();
        distance = bestScore;
    }
    randDir = false;
}

bool robotAiCont::seekingOut() const { return eng::Time::time() - lastCloseAt >= StalemateTime; }

void robotAiCont::noteMeeting() {
    const eng::RigidBody2D* ownChest = rc->getCorps();
    if (!ownChest) return;
    forEachOpponent(*rc, [&](core::ROBOTCONT_CLASS&, const eng::RigidBody2D& pelvis) {
        if ((pelvis.position() - ownChest->position()).sqrMagnitude() <= CloseRange * CloseRange)
            lastCloseAt = eng::Time::time();
    });
}

float robotAiCont::heading() {
    if (randDir) {
        dirX = eng::Mathf::Clamp(dirX + eng::Random::Range(-WanderDriftStep, WanderDriftStep), -WanderDriftLimit,
                                 WanderDriftLimit);
        return angleRand + dirX;
    }
    // A target whose object has been destroyed reads as none; so does a chest the fighter lacks.
    eng::RigidBody2D* target = hasTarget ? rbTarget.get() : nullptr;
    eng::RigidBody2D* ownChest = target ? rc->getCorps() : nullptr;
    if (!target || !ownChest) return 0.f;
    // The angle of the vector from the target to the own chest (0 when they coincide).
    return eng::Mathf::SignedAngle({1.f, 0.f}, ownChest->position() - target->position());
}

void robotAiCont::FixedUpdate() {
    if (!hasController()) return;
    const float h = heading() * eng::Mathf::Deg2Rad;
    steerDir = {-std::cos(h), -std::sin(h)};
    rc->setDirection(steerDir);
}

}  // namespace robot
