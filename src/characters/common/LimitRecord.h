#pragma once
#include "engine/physics/HingeJoint2D.h"

namespace characters {

// A stored hinge window (lower, upper, degrees). Windows are kept sorted: a computed window
// whose ends cross (an arm window narrowed past zero width) is turned the right way round.
using LimitRecord = eng::JointAngleLimits2D;

inline LimitRecord window(float a, float b) { return a <= b ? LimitRecord{a, b} : LimitRecord{b, a}; }

// The hinge's present limits as a record (zero window without a hinge).
inline LimitRecord recordOf(const eng::HingeJoint2D* hinge) { return hinge ? hinge->limits() : LimitRecord{}; }

// Gives the hinge the record (nothing without a hinge).
inline void applyRecord(eng::HingeJoint2D* hinge, const LimitRecord& record) {
    if (hinge) hinge->setLimits(window(record.min, record.max));
}

}  // namespace characters
