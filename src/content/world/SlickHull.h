#pragma once
#include <memory>

#include "engine/object/Component.h"
#include "engine/object/Ref.h"

namespace eng {
class PhysicsMaterial2D;
}
namespace world {
class structureManager;
}

namespace content {

// Gives every piece of a craft's hull a frictionless surface: a craft that noses into a fighter
// or a rock at an angle slides along and turns off, instead of lying there held by its own scrape.
// The pieces' bodies are made when the building slices itself and when it splits, so each step
// looks again.
class SlickHull : public eng::Component {
public:
    eng::Ref<world::structureManager> hull;

    void Awake() override;
    void FixedUpdate() override;

private:
    std::shared_ptr<eng::PhysicsMaterial2D> material_;
};

}  // namespace content
