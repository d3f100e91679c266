/*
 * Applies righting torque each physics step: 10 degrees gives -490 by default.
 */
#include "world/boatBehav.h"

#include "engine/physics/RigidBody2D.h"

namespace world {

void boatBehav::FixedUpdate() {
    if (rb) rb->AddTorque(rightingTorque(rb->rotation()));
}

}  // namespace world
