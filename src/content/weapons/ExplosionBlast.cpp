/*
 * Keeps the explosion's trigger and effector on for BlastSteps physics steps after each enable,
 * then turns both off; enabling the object again restarts the count.
 */
#include "content/weapons/ExplosionBlast.h"

#include "engine/physics/Collider2D.h"
#include "engine/physics/PointEffector2D.h"

namespace content {

void ExplosionBlast::setOn(bool on) {
    // Either reference may be empty, as before buildExplosion has set them, and is then skipped.
    if (eng::Collider2D* c = cl.get()) c->setEnabled(on);
    if (eng::PointEffector2D* e = eff.get()) e->setEnabled(on);
}

void ExplosionBlast::OnEnable() {
    stepCount = 0;
    setOn(true);
}

void ExplosionBlast::FixedUpdate() {
    if (stepCount >= BlastSteps) return;
    if (++stepCount >= BlastSteps) setOn(false);
}

}  // namespace content
