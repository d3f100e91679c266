#pragma once
#include <vector>

#include "engine/object/Component.h"
#include "engine/object/Ref.h"

namespace eng {
class GameObject;
class Transform;
}  // namespace eng

namespace body {

// The scene's pool of ready-made debris objects that broken blocks take along for good. Blocks
// only borrow from it; the map's pool (its templates and its filling) derives from this.
class DebrisPool : public eng::Component {
public:
    // The scene's one pool (empty when the scene has none).
    static eng::Ref<DebrisPool> Instance;

    // The pooled objects; a slot stays empty until the pool has filled it. Idle objects are
    // inactive.
    std::vector<eng::Ref<eng::GameObject>> debris;

    // Lends the first idle object of the scene's pool to a broken block: it becomes a child of
    // `block` at local zero with unit scale and is activated. Unfilled slots and objects that
    // are active in the scene are passed over; null when nothing is idle or there is no pool.
    static eng::GameObject* lendTo(eng::Transform& block);
};

}  // namespace body
