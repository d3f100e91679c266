#pragma once
#include "engine/math/Vec2.h"

namespace eng {
class GameObject;
class Transform;
}  // namespace eng

namespace content {

// The loose pieces of building lying about the city: fallen floor slabs, a billboard come down
// from a roof, a balcony standing on a roof.
enum class ChunkKind { Slab, SmallSlab, Billboard, Balcony };

struct ChunkPlace {
    ChunkKind kind = ChunkKind::Slab;
    // Its bottom centre.
    eng::Vec2 foot{};
    // Still standing on its building: it pushes only when it moves fast or is held.
    bool onBuilding = false;
    int variant = 0;
};

// A chunk that loses a block at every knock and can be grabbed and thrown.
eng::GameObject* buildChunk(eng::Transform& parent, const ChunkPlace& place);

}  // namespace content
