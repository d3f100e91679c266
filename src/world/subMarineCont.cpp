/*
 * Steers through one signed value, `torque`: `beforeProbe` renews it, a feeler hit overwrites it
 * in `steer`, and `drive` hands it to `push` together with the piece's x axis.
 */
#include "world/subMarineCont.h"

#include "engine/math/Mathf.h"
#include "engine/object/Random.h"

namespace world {

void subMarineCont::beforeProbe() {
    torque *= TorqueDecay;
    if (torque < SpentTorque) torque = eng::Random::Range(0, 2) == 0 ? MAX_TORQUE : -MAX_TORQUE;
}

eng::Vec2 subMarineCont::feelerDirection(eng::Vec2 up) const { return eng::Vec2::Rotate(up, dirAngleShift); }

float subMarineCont::feelerLength() { return eng::Random::Range(0.5f * distRay, distRay); }

void subMarineCont::steer(eng::Vec2 direction, eng::Vec2, eng::Vec2 normal) {
    // The surface's side picks the sign; an angle of exactly 0 takes the negative kick.
    torque = eng::Mathf::SignedAngle(direction, normal) > 0.f ? MAX_TORQUE : -MAX_TORQUE;
}

void subMarineCont::drive(structure& piece) {
    DiffAngle = DiffShare * torque;
    push(torque, piece, {1.f, 0.f});
}

}  // namespace world
