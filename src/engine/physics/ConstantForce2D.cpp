/*
 * Registers the component with the physics world while enabled, looking up the world until one is
 * found.
 */
#include "engine/physics/ConstantForce2D.h"

#include "engine/physics/internal/World.h"

namespace eng {

void ConstantForce2D::OnEnable() {
    if (!world_) world_ = physics::World::find(engine());
    if (world_) world_->addConstantForce(*this);
}

void ConstantForce2D::OnDisable() {
    if (world_) world_->removeConstantForce(*this);
}

}  // namespace eng
