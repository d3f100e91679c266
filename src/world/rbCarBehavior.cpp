/*
 * Pushes a grounded car along vel and, while it is almost stationary, flips vel with a one in
 * ReverseOdds chance per step.
 */
#include "world/rbCarBehavior.h"

#include "engine/object/Random.h"
#include "engine/physics/RigidBody2D.h"

namespace world {

void rbCarBehavior::maybeReverse(eng::Vec2& drive, const eng::RigidBody2D& body) {
    if (body.velocity().sqrMagnitude() < StuckSqrSpeed && eng::Random::Range(0, ReverseOdds) == 0) drive = -drive;
}

void rbCarBehavior::drive() {
    if (!grounded) return;
    maybeReverse(vel, *rb);
    pushBody();
}

}  // namespace world
