#pragma once

namespace body {

// Which balance law a fighter's trunk follows.
enum class StandType : int { human = 0, quadripede = 1 };

// Tuning of the balance behaviour (absBalance). The defaults are those of a new asset.
struct EQUIL_DATA {
    StandType typeStand = StandType::human;
    // Degrees of correction per degree of error per second.
    float equilForce = 0.f;
    // Steer with the remembered direction (getDirPower) instead of the current stick.
    bool useMemoDir = false;
    // Four-legged law: weight of the vertical stick component in the target.
    float upwardRatio = 1.f;
    // Human law: lean of each trunk body's target per unit of horizontal stick.
    float xRatioCorps = 0.f;
    float xRatioVentre = 0.f;
    float xRatioBassin = 0.f;
    bool applyOnCorps = false;
    bool applyOnVentre = false;
    bool applyOnBassin = false;
    // No correction while the steering direction's vertical component is at or below this.
    float yDirLimit = -0.7f;
    // Kept with the asset; no behaviour reads it.
    bool onlyWhenTouchingGround = true;
    // Gain factor while the fighter is off the ground.
    float ratioAirBalance = 0.4f;
    // Four-legged law: clamp of the error in degrees.
    float limitBalanceForce = 30.f;
};

}  // namespace body
