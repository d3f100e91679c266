/*
 * Registers the effector with the physics world while enabled and supplies the drag that derived
 * effectors can apply.
 */
#include "engine/physics/Effector2D.h"

#include "engine/physics/RigidBody2D.h"
#include "engine/physics/internal/World.h"

namespace eng {

void Effector2D::OnEnable() {
    if (!world_) world_ = physics::World::find(engine());
    if (world_) world_->addEffector(*this);
}

void Effector2D::OnDisable() {
    if (world_) world_->removeEffector(*this);
}

// Scaling by mass and inertia makes the slowdown the same for light and heavy bodies; the last
// factor turns degrees into radians.
void Effector2D::applyDrag(RigidBody2D& body) const {
    if (drag_ > 0.f) body.AddForce(body.velocity() * (-drag_ * body.mass()));
    if (angularDrag_ > 0.f) body.AddTorque(-angularDrag_ * body.inertia() * body.angularVelocity() * 0.017453292519943295f);
}

}  // namespace eng
