/*
 * Draws a new velocity each step and calls pushBody; the Ceiling test comes last so it overrides
 * even the near-ground lift.
 */
#include "world/helicoBehav.h"

#include "engine/object/Random.h"
#include "engine/physics/RigidBody2D.h"

namespace world {

void helicoBehav::drive() {
    vel.x = eng::Random::Range(-xMaxSpeed, xMaxSpeed);
    vel.y = nearGround ? yMaxSpeed : eng::Random::Range(MinLift, yMaxSpeed);
    if (rb->position().y > Ceiling) vel.y = 0.f;
    pushBody();
}

}  // namespace world
