#pragma once
#include <cstdint>
#include <vector>

#include "engine/object/Ref.h"

namespace eng {
class BoxCollider2D;
class Collider2D;
class GameObject;
}  // namespace eng

namespace world {

// The box colliders a grid of blocks merges into, made once and lent out again, so that breaking
// blocks and merging the rest anew creates no components mid-match. An idle collider is switched
// off; one that is lent out is on and counts as existing until it is given back.
class ColliderPool {
public:
    // Makes colliders on `on` until it holds `count` (all idle).
    void reserve(eng::GameObject& on, int count);
    // An idle collider switched on (a new one when none is idle), made at physics step `step`.
    eng::BoxCollider2D* take(eng::GameObject& on, uint64_t step);
    // Switched off and idle again.
    void give(const eng::Collider2D* collider);
    // Lent out and not given back.
    bool lent(const eng::Collider2D* collider) const;
    // Lent out at physics step `step`.
    bool madeAt(const eng::Collider2D* collider, uint64_t step) const;
    int size() const { return static_cast<int>(all_.size()); }

private:
    int find(const eng::Collider2D* collider) const;
    struct Entry {
        eng::Ref<eng::BoxCollider2D> collider;
        bool lent = false;
        uint64_t step = 0;
    };
    std::vector<Entry> all_;
};

}  // namespace world
