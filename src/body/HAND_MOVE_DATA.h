#pragma once

namespace body {

// Tuning of the arm aiming (abstHandMove). The defaults are those of a new asset.
struct HAND_MOVE_DATA {
    // When false the behaviour only applies hasLimitEpaule to both shoulder joints.
    bool enabled = true;
    // Force per unit of stick on the first hand.
    float handForce1 = 150.f;
    // Kept with the asset; not read.
    float handforce2 = 0.f;
    // Degrees added to each shoulder's and each hand's down axis before aiming.
    float epauleDir1 = 0.f;
    float epauleDir2 = 0.f;
    float handDir1 = 0.f;
    float handDir2 = 0.f;
    // Degrees of aiming error inside which the turn rate equals the error; the rate outside.
    float MIN_SPEED_ARM = 7.f;
    float MAX_SPEED_ARM = 55.f;
    // Levels toward which each arm's speed factor drifts.
    float StrenghtMain1 = 10.f;
    float StrenghtMain2 = 10.f;
    // Wrist windows: the limit on the facing side and on the other side.
    float main1AngleOff = 45.f;
    float main1AngleOff_Rev = 0.f;
    float main2AngleOff = 45.f;
    float main2AngleOff_Rev = 0.f;
    // Half-width of the moving shoulder window.
    float brasAngleOff = 45.f;
    // Whether the shoulder joints use their limits.
    bool hasLimitEpaule = true;
};

}  // namespace body
