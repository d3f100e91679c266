#pragma once

namespace body {

// Tuning of the leg cycle, the jump and the glide (abstWalk). Cuisse names the thigh joint,
// jambe the shin joint; angles in degrees, turn speeds in degrees per second, counters in
// physics steps. The defaults are those of a new asset.
struct WALK_DATA {
    // Length of one step cycle in running steps.
    int timeCycle = 100;
    // Thigh angle offset subtracted from every thigh limit (mirrored with facing).
    float startAngleCuisse = 0.f;
    // Stick at or below this vertical value kneels; with PlanOnLowY it also glides.
    float yDirLimit = -0.7f;
    // Keep the ground poses while airborne (else the air pose).
    bool groundMovementOnAir = true;
    bool hasKneelingPos = true;
    bool hasAirPos = false;
    // Kept with the asset; not read.
    bool keepKneelingOnMemo = false;
    // The legs have toe joints, locked straight at start.
    bool hasTip = false;
    // Also glide on the ground while the stick is at or below yDirLimit.
    bool PlanOnLowY = false;
    // Glide forces apply even while the pelvis moves vertically slower than 1 unit/s.
    bool canAlwaysPlan = false;
    // Impulse per unit of remembered direction on pelvis, belly and chest.
    float jumpForce = 50.f;
    // Grounded physics steps with the stick up before a jump.
    float jumpTime = 50.f;
    // Vertical stick value above which the stick counts as up.
    float jumpDirY = 0.9f;
    // Glide factors: vertical, vertical while the stick points down, horizontal.
    float yForceRaio = 0.f;
    float yForceMinusRatio = 0.5f;
    float xForceRatio = 1.f;
    // Glide forces on the head, chest, belly, pelvis, each hand, each foot (two passes).
    float headForce = 0.f;
    float corpsForce = 0.f;
    float ventreForce = 0.f;
    float bassinForce = 0.f;
    float handForce = 0.f;
    float legForce = 0.f;
    float footForce = 0.f;
    // Stand pose.
    float angleMaxStandCuisse = 30.f;
    float angleMinStandCuisse = -30.f;
    float angleMaxStandJambe = 90.f;
    float angleMinStandJambe = 0.f;
    float speedCuisseStand = 0.f;
    float speedJambeStand = 0.f;
    // The back thigh turns the same way as the front thigh in the stand pose.
    bool inverseCuisseStand = false;
    // Kept with the asset; not read.
    float kneelOffsetAngle = 0.f;
    float speedOffsetRatio = 1.f;
    // Kneel pose.
    float angleMaxKneelCuisse = 30.f;
    float angleMinKneelCuisse = -30.f;
    float angleMaxKneelJambe = 90.f;
    float angleMinKneelJambe = 0.f;
    float speedCuisseKneel = 0.f;
    float speedJambeKneel = 0.f;
    // Air pose.
    float angleMaxAirCuisse = 30.f;
    float angleMinAirCuisse = -30.f;
    float angleMaxAirJambe = 90.f;
    float angleMinAirJambe = 0.f;
    float speedCuisseAir = 0.f;
    float speedJambeAir = 0.f;
    // Run pose (the shin pair is sorted when applied: 0..45 by default).
    float angleMaxRunCuisse = 30.f;
    float angleMinRunCuisse = -30.f;
    float angleMaxRunJambe = 0.f;
    float angleMinRunJambe = 45.f;
    // Kneel and run: the back shin's limits are negated; run: the thighs are driven the other
    // way in the first half-cycle.
    bool cuisseImmobile = false;
    float speedCuisseRun = 150.f;
    float speedJambeRun = -250.f;
    // Kept with the asset; not read.
    float speedTipRun = 50.f;
};

}  // namespace body
