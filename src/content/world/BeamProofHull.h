#pragma once
#include <vector>

#include "engine/object/Component.h"
#include "engine/object/Ref.h"

namespace eng {
class Collider2D;
}
namespace world {
class structureManager;
}

namespace content {

// Keeps the hanging lasers' impact flashes off a craft's hull: a flash that touched it would
// break a block at every touch, shredding the craft within seconds of flying near a beam's end.
// The craft's merged colliders change as its blocks break, so the pairs are kept up each step.
class BeamProofHull : public eng::Component {
public:
    eng::Ref<world::structureManager> hull;
    std::vector<eng::Ref<eng::Collider2D>> flashes;

    void FixedUpdate() override;
};

}  // namespace content
