/*
 * Each physics step puts one shared material, without friction or bounce, on those bodies of a
 * hull's pieces that lack it.
 */
#include "content/world/SlickHull.h"

#include "engine/physics/PhysicsMaterial2D.h"
#include "engine/physics/RigidBody2D.h"
#include "world/structure.h"
#include "world/structureManager.h"

namespace content {

void SlickHull::Awake() { material_ = eng::PhysicsMaterial2D::Make(0.f, 0.f); }

void SlickHull::FixedUpdate() {
    const world::structureManager* m = hull.get();
    if (!m) return;
    for (const auto& piece : m->structures) {
        // An empty entry or a piece without a body is passed over.
        eng::RigidBody2D* body = piece ? piece->rb.get() : nullptr;
        if (body && body->sharedMaterial() != material_) body->setSharedMaterial(material_);
    }
}

}  // namespace content
