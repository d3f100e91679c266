/*
 * Counts physics steps; steps 3, 6, 9 are solid, others trigger.
 */
#include "weapons/thrown/blackHoleCollider.h"

#include "engine/physics/Collider2D.h"

namespace weapons {

void blackHoleCollider::FixedUpdate() {
    ++time;
    if (eng::Collider2D* c = blackCl.get()) c->setIsTrigger(time % SolidEvery != 0);
}

}  // namespace weapons
