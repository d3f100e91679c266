#pragma once

namespace body {

// The trunk body that the feet move.
enum class LegPushPart : int { pushCorps = 0, pushVentre = 1, pushBassin = 2 };

// Tuning of the foot drive (absFootMove). The defaults are those of a new asset.
struct SPEED_DATA {
    // Speed factor once the body moves at least 2 units/s in the held direction.
    float ratioSpeedBase = 1.f;
    // Speed factor while slower than that (starting or turning).
    float ratioSpeedChangeDir = 1.45f;
    // Target horizontal speed per unit of horizontal stick.
    float speedWalk = 0.f;
    // Clamp of the horizontal speed the drive sets.
    float maxSpeed = 10.f;
    // Divisor of the current horizontal speed while the stick is held.
    float slowRatio = 1.1f;
    // Divisor of the current horizontal speed while the stick is centred horizontally.
    float slowRatioOnStop = 2.f;
    // Physics steps a drive stays on after it was switched on.
    int timePush = 10;
    // Degrees: a contact counts only if its normal is within this of straight up.
    float limitFootAngle = 80.f;
    // The drive works while the pushed body's up axis has a vertical component above this.
    float limitBodyAngle = 0.5f;
    // Degrees between contact normal and the foot's up axis above which a contact counts only
    // while the stick is held.
    float limitFootGroundAngle = 75.f;
    // Or while the foot's up axis has a vertical component above this.
    float limitFootOrientation = 0.5f;
    LegPushPart legPos = LegPushPart::pushBassin;
    // Vertical speed (units/s) added to the position step.
    float groundForce = 5.f;
};

}  // namespace body
