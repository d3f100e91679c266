#pragma once
#include "core/ComputerOpponent.h"
#include "engine/math/Vec2.h"
#include "engine/object/Ref.h"

namespace eng {
class RigidBody2D;
}

namespace core {
class ROBOTCONT_CLASS;
}

namespace robot {

// Plays a fighter slot for the computer. It drives its controller as a player's input does, and
// only through the controller contract, so it steers any fighter kind: every physics step it
// hands over a full-length stick direction (toward the chosen opponent's chest, or along a
// drifting wander heading), and at random intervals set by the difficulty it asks for a punch.
// Every 0.2 to 3 s it re-chooses: one time in four it wanders, otherwise it scores the fighters
// still in the match and chases the one with the lowest score. A fighter that has come near no
// opponent for StalemateTime neither wanders nor draws scores: it chases the nearest one until it
// has been close again.
//
// Templates add it switched off; the match manager switches it on for computer slots outside
// practice. Once the controller reports its fighter dead, the next re-choice switches the
// steering off for good; the punch timer keeps running (the controller refuses punches of a dead
// fighter).
class robotAiCont : public core::ComputerOpponent {
public:
    // Delay before the first target step when the template presets no target.
    static constexpr float InitTargetDelay = 0.4f;
    // First re-choice, then the delay between re-choices (seconds).
    static constexpr float FirstChangeMin = 0.5f, FirstChangeMax = 1.5f;
    static constexpr float ChangeMin = 0.2f, ChangeMax = 3.f;
    // One re-choice in this many starts a wander.
    static constexpr int WanderOdds = 4;
    // Wander: base headings (whole degrees, upper end excluded), drift per step and its bound.
    static constexpr int WanderAngleMin = -360, WanderAngleMax = 360;
    static constexpr float WanderDriftStep = 10.f;
    static constexpr float WanderDriftLimit = 120.f;
    // Noise on both scored points (world units, each axis) and the factor on every score.
    static constexpr float AimNoise = 5.f;
    static constexpr float ScoreFactorMin = 0.5f, ScoreFactorMax = 2.f;
    // Factor on a human's score: nearly none on hard, a strong one below it.
    static constexpr int HardDifficulty = 2;
    static constexpr float HumanFactorHardMin = 0.9f, HumanFactorHardMax = 1.1f;
    static constexpr float HumanFactorMin = 2.f, HumanFactorMax = 5.f;
    // Punch-interval bounds by difficulty 0, 1, 2 (seconds, before ratioPunch); another
    // difficulty keeps the bounds the fields hold.
    static constexpr int DifficultyLevels = 3;
    static constexpr float PunchMinByDifficulty[DifficultyLevels] = {7.f, 4.f, 2.f};
    static constexpr float PunchMaxByDifficulty[DifficultyLevels] = {20.f, 10.f, 5.f};
    // Against stalemates: an opponent's pelvis within CloseRange of the own chest at a re-choice
    // counts as a meeting; after StalemateTime without one the opponent is sought out.
    static constexpr float CloseRange = 6.f;
    static constexpr float StalemateTime = 20.f;

    // ---- Template data -----------------------------------------------------------------------
    // The controller this component drives.
    eng::Ref<core::ROBOTCONT_CLASS> rc;
    // ---- State (the target may be preset on the template) --------------------------------------
    // The direction handed to the controller in the last physics step.
    eng::Vec2 steerDir{};
    // The body steered toward (an opponent's chest).
    eng::Ref<eng::RigidBody2D> rbTarget;
    // Wander drift in degrees, carried from one wander to the next.
    float dirX = 0.f;
    bool randDir = false;
    // Base heading of the current wander, whole degrees in -360..359.
    float angleRand = 0.f;
    // Score of the target chosen last.
    float distance = 0.f;
    // Punch-interval bounds (seconds) and the factor on both.
    float minTimePunch = 2.f;
    float maxTimePunch = 10.f;
    float ratioPunch = 1.f;
    bool hasTarget = false;
    // Match time of the last re-choice that found an opponent within CloseRange (the start counts).
    float lastCloseAt = 0.f;

    // Whether the last meeting is StalemateTime or more ago.
    bool seekingOut() const;

    void Start() override;
    void FixedUpdate() override;

    // ---- Timed steps (armed by the component itself) -------------------------------------------
    // Re-choice: switches the steering off once the fighter is dead, else re-arms itself and
    // either starts a wander or chooses the lowest-scored opponent.
    void changeDir();
    // Re-arms itself, then asks the controller for a punch.
    void punchStep();
    // Aims at the own chest until the first re-choice has picked an opponent.
    void initTarget();

private:
    // The heading (degrees) the current state steers along; advances the wander drift.
    float heading();
    void armChangeDir(float delay);
    // Stamps lastCloseAt when an opponent's pelvis is within CloseRange of the own chest.
    void noteMeeting();
    void armPunch();
    // Whether the controller is there; logs the missing link once.
    bool hasController();
    bool warnedNoController_ = false;
    // The set-up's difficulty, read at start (-1 without a set-up).
    int difficulty_ = -1;
};

}  // namespace robot
