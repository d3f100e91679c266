/*
 * Lends out box colliders from a list that never shrinks. take marks an idle entry as lent and
 * notes the step, and give switches it off for reuse. The lent flag, not the collider's enabled
 * state, decides what is idle, and the lookups search the list by pointer.
 */
#include "world/ColliderPool.h"

#include "engine/object/GameObject.h"
#include "engine/physics/BoxCollider2D.h"

namespace world {

void ColliderPool::reserve(eng::GameObject& on, int count) {
    all_.reserve(static_cast<size_t>(count > 0 ? count : 0));
    while (size() < count) {
        auto* c = on.AddComponent<eng::BoxCollider2D>();
        c->setEnabled(false);
        all_.push_back(Entry{c, false, 0});
    }
}

eng::BoxCollider2D* ColliderPool::take(eng::GameObject& on, uint64_t step) {
    for (Entry& e : all_) {
        eng::BoxCollider2D* c = e.collider.get();
        // Entries whose collider is gone stay in the list, are passed over here and still count in
        // size.
        if (e.lent || !c || c->isDestroying()) continue;
        e.lent = true;
        e.step = step;
        c->setEnabled(true);
        return c;
    }
    auto* c = on.AddComponent<eng::BoxCollider2D>();
    all_.push_back(Entry{c, true, step});
    return c;
}

void ColliderPool::give(const eng::Collider2D* collider) {
    const int i = find(collider);
    // A null collider or one from outside the pool is left untouched.
    if (i < 0) return;
    Entry& e = all_[static_cast<size_t>(i)];
    e.lent = false;
    if (eng::BoxCollider2D* c = e.collider.get()) c->setEnabled(false);
}

bool ColliderPool::lent(const eng::Collider2D* collider) const {
    const int i = find(collider);
    return i >= 0 && all_[static_cast<size_t>(i)].lent && !all_[static_cast<size_t>(i)].collider->isDestroying();
}

bool ColliderPool::madeAt(const eng::Collider2D* collider, uint64_t step) const {
    const int i = find(collider);
    // Once given back a collider fails this test, even though its entry keeps the old step.
    return i >= 0 && all_[static_cast<size_t>(i)].lent && all_[static_cast<size_t>(i)].step == step;
}

int ColliderPool::find(const eng::Collider2D* collider) const {
    if (!collider) return -1;
    for (size_t i = 0; i < all_.size(); ++i)
        if (all_[i].collider.get() == collider) return static_cast<int>(i);
    return -1;
}

}  // namespace world
