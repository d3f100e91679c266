/*
 * Each fixed step, goes through the pairs of hull piece and flash collider and has the physics
 * engine ignore those it does not ignore yet, passing over empty references.
 */
#include "content/world/BeamProofHull.h"

#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "world/structureManager.h"

namespace content {

void BeamProofHull::FixedUpdate() {
    const world::structureManager* m = hull.get();
    if (!m) return;
    for (const auto& piece : m->cl) {
        const eng::Collider2D* c = piece.get();
        if (!c) continue;
        for (const auto& flash : flashes) {
            const eng::Collider2D* f = flash.get();
            if (f && !eng::Physics2D::GetIgnoreCollision(c, f)) eng::Physics2D::IgnoreCollision(c, f);
        }
    }
}

}  // namespace content
