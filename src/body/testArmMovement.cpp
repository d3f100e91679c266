/*
 * Copies a torso's rotation onto two lists of arm bodies, reading it once per step so both lists
 * get the same target.
 */
#include "body/testArmMovement.h"

#include "engine/physics/RigidBody2D.h"

namespace body {

void testArmMovement::FixedUpdate() {
    if (!state) return;
    eng::RigidBody2D* torso = corp.get();
    if (!torso) return;
    const float rotation = torso->rotation();
    for (const auto* list : {&avantBras, &Bras})
        for (const auto& arm : *list)
            if (eng::RigidBody2D* b = arm.get()) b->MoveRotation(rotation);
}

}  // namespace body
