#pragma once
#include "engine/math/Vec2.h"

namespace eng {
class RigidBody2D;
}

namespace characters {

// How a walking creature's foot carries its pelvis while the foot drives.
struct PelvisDrive {
    // The walking speed along the stick, and its factor while the pelvis is still slower than
    // slowSpeed that way (else baseFactor).
    float speedWalk;
    float slowFactor;
    float baseFactor;
    float slowSpeed;
    // Share of the pelvis's own sideways speed kept (v / speedKeep), and the speed cap.
    float speedKeep;
    float maxSpeed;
    // The lift (units per second), off while the stick points down to crouchStick or below.
    float groundForce;
    float crouchStick;
    // Off: with the stick held sideways the pelvis is not moved this step (the speed factor
    // is still worked out).
    bool carry = true;
};

// One physics step of a foot's drive: with the stick held sideways the pelvis is moved along it
// and lifted (unless the drive does not carry); with the stick centred a dynamic pelvis is only
// lifted. Returns the speed factor
// of the step (1 with the stick centred).
float drivePelvis(eng::RigidBody2D& pelvis, eng::Vec2 stick, const PelvisDrive& drive);

}  // namespace characters
