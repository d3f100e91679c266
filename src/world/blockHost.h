#pragma once
#include <memory>

#include "engine/math/Color.h"

namespace eng {
class BoxCollider2D;
class Component;
class PhysicsMaterial2D;
class RigidBody2D;
}  // namespace eng

namespace world {

class appartement;

// What a building block needs of whatever carries it (a building or a free-standing chunk): when
// its blocks may break off, how a merged collider leaves, the rebuild after a loss, and what a
// broken block takes along into the world as loose debris.
class blockHost {
public:
    virtual ~blockHost() = default;

    // The component that is the host (blocks keep a handle to it, so a gone host reads as none).
    virtual eng::Component& hostComponent() = 0;
    // Blocks may break off now.
    virtual bool blocksReady(const appartement& block) const = 0;
    // Takes a merged collider out of the host's list and out of the world.
    virtual void dropMergedCollider(eng::BoxCollider2D& collider) = 0;
    // A block broke off: the colliders are merged afresh at the next physics step.
    virtual void blockBrokeOff() = 0;
    // The material of a broken block's loose body.
    virtual std::shared_ptr<eng::PhysicsMaterial2D> debrisMaterial() const = 0;
    // The body that carries the block: a broken block flies off with its velocity and spin and
    // takes its mass.
    virtual const eng::RigidBody2D* carrierOf(const appartement& block) const = 0;
    // The colour of the host's picture; a broken block is shaded from it.
    virtual eng::Color baseColour() const = 0;
};

}  // namespace world
