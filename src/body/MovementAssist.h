#pragma once
#include "body/BodyPartType.h"

namespace body {

// One movement assist of an assembled fighter: a push (and optionally a turn) toward the stick
// on every piece of a kind, or on one of them.
struct MovementAssist {
    BodyPartType part = BodyPartType::Undefined;
    int rotationStrength = 0;
    int torqueStrength = 0;
    // Kept with the record; the assembly does not read it.
    bool rotInverse = false;
    float maxSpeed = 0.f;
    // -1: every piece of the kind; otherwise only the piece at that position in the kind's
    // sorted list.
    int targetOnePart = -1;
};

}  // namespace body
