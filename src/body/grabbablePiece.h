#pragma once
#include <vector>

#include "engine/object/Component.h"
#include "engine/object/Ref.h"

namespace eng {
class RigidBody2D;
}
namespace core {
class ROBOTCONT_CLASS;
}

namespace body {

// What the grab service needs of a building piece. The pieces themselves, their buildings and
// their data belong to the map environments, which derive from this.
class grabbablePiece : public eng::Component {
public:
    // The fighters holding the piece.
    std::vector<eng::Ref<core::ROBOTCONT_CLASS>> owner;
    bool canBeDestroyed = true;
    eng::Ref<eng::RigidBody2D> rb;

    // The building's data lets its pieces be grabbed.
    virtual bool canBeGrabbed() const = 0;
    // Puts the piece on that layer and gives its body the building's grab mass.
    virtual void setLayer(int layer) = 0;
    // Schedules the piece's restore step, which brings it back to a normal, destroyable state
    // once nobody holds it.
    virtual void scheduleRestore(float delay) = 0;

    // Owners still alive.
    bool hasOwner() const;
    void addOwner(core::ROBOTCONT_CLASS* fighter);
    // Drops the fighter (and owners that no longer exist).
    void removeOwner(core::ROBOTCONT_CLASS* fighter);
};

}  // namespace body
