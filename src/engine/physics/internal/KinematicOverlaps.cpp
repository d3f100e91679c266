#include "engine/physics/internal/KinematicOverlaps.h"

#include <algorithm>

#include "engine/physics/internal/ContactTracker.h"
#include "engine/physics/internal/World.h"

namespace eng::physics {

using detail::BodyNative;
using detail::ColliderNative;

namespace {

// Whether two fixtures' shapes overlap. Two circles (a flock of them is common) are settled by
// the distance of their centres, which is what the general test finds for them.
bool shapesOverlap(const b2Fixture& a, int32 childA, const b2Fixture& b, int32 childB) {
    const b2Shape* sa = a.GetShape();
    const b2Shape* sb = b.GetShape();
    const b2Transform& xa = a.GetBody()->GetTransform();
    const b2Transform& xb = b.GetBody()->GetTransform();
    if (sa->GetType() == b2Shape::e_circle && sb->GetType() == b2Shape::e_circle) {
        const b2Vec2 ca = b2Mul(xa, static_cast<const b2CircleShape*>(sa)->m_p);
        const b2Vec2 cb = b2Mul(xb, static_cast<const b2CircleShape*>(sb)->m_p);
        const float reach = sa->m_radius + sb->m_radius + 10.f * b2_epsilon;
        return b2DistanceSquared(ca, cb) < reach * reach;
    }
    return b2TestOverlap(sa, childA, sb, childB, xa, xb);
}

}  // namespace

// One child of one kinematic fixture looking for what it overlaps; as a tree query it is told
// of every fixture whose enlarged bounds meet its own.
struct KinematicOverlaps::Probe : b2QueryCallback {
    b2Fixture* self = nullptr;
    int32 child = 0;
    int order = 0;  // of self's body among the kinematic ones
    bool sceneryTriggers = false;
    ContactTracker* tracker = nullptr;
    std::vector<std::pair<Collider2D*, Collider2D*>>* out = nullptr;

    // Whether an overlap with g counts, its shapes aside.
    bool counts(b2Fixture* g) const {
        if (g->GetBody() == self->GetBody() || g->GetBody()->GetType() == b2_dynamicBody) return false;
        if (!self->IsSensor() && !g->IsSensor()) return false;
        // Two kinematic bodies: the earlier one's own probe has found this overlap (the test is
        // symmetric), so the pair is listed once, in the order it was first found.
        if (g->GetBody()->GetType() == b2_kinematicBody && (g->IsSensor() || sceneryTriggers))
            if (const BodyNative* other = World::bodyOf(g->GetBody()); other && other->kinematicOrder >= 0 && other->kinematicOrder < order)
                return false;
        return tracker->ShouldCollide(self, g);
    }
    // The pair of self and g, or nulls when one of them is no collider's.
    std::pair<Collider2D*, Collider2D*> pairWith(const b2Fixture* g) const {
        const ColliderNative* a = World::colliderOf(self);
        const ColliderNative* b = World::colliderOf(g);
        if (a && b && a != b) return {a->owner, b->owner};
        return {nullptr, nullptr};
    }
    bool ReportFixture(b2Fixture* g) override {
        if (!counts(g)) return true;
        for (int32 k = 0; k < g->GetShape()->GetChildCount(); ++k)
            // The fixtures' own bounds (the tree holds enlarged ones) settle most misses.
            if (b2TestOverlap(self->GetAABB(child), g->GetAABB(k)) && shapesOverlap(*self, child, *g, k)) {
                if (auto p = pairWith(g); p.first) out->push_back(p);
                break;
            }
        return true;
    }
};

KinematicOverlaps::KinematicOverlaps() {
    stillColliders_.reserve(kStillReserved);
    searchers_.reserve(ProbeColumns::kBoxesReserved);
    firstMeeting_.reserve(ProbeColumns::kBoxesReserved);
    meetings_.reserve(kMeetingsReserved);
    met_.reserve(kMeetingsReserved);
}

void KinematicOverlaps::relist(const std::vector<ColliderNative*>& colliders) {
    stillColliders_.clear();
    // A collider's fixtures all sit on one body.
    for (ColliderNative* n : colliders)
        if (!n->fixtures.empty() && n->fixtures.front()->GetBody()->GetType() != b2_dynamicBody) stillColliders_.push_back(n);
}

void KinematicOverlaps::meet() {
    meetings_.clear();
    firstMeeting_.assign(searchers_.size(), kNone);
    for (const ColliderNative* n : stillColliders_)
        for (b2Fixture* f : n->fixtures) {
            // A disabled body's fixtures are out of the tree; a body's type only changes with the epoch.
            const b2Body* b = f->GetBody();
            if (!b->IsEnabled() || b->GetType() == b2_dynamicBody) continue;
            for (int32 k = 0; k < f->GetShape()->GetChildCount(); ++k)
                columns_.forEachOverlap(f->GetAABB(k), [&](uint32_t i) {
                    // Chained by searcher, last met first (the order within one searcher's
                    // meetings does not matter).
                    meetings_.push_back({f, k, firstMeeting_[i]});
                    firstMeeting_[i] = static_cast<uint32_t>(meetings_.size() - 1);
                });
        }
}

bool KinematicOverlaps::settle(Probe& probe, uint32_t first) {
    // Everything the tree reports to the probe that counts is among the meetings: a fixture's
    // own bounds lie inside the tree's enlarged ones, so what overlaps them is found by the
    // tree too.
    const size_t start = probe.out->size();
    met_.clear();
    int fresh = 0;
    for (uint32_t m = first; m != kNone; m = meetings_[m].next) {
        b2Fixture* g = meetings_[m].fixture;
        // A fixture with several children is met once, by the first of them that overlaps.
        if (std::find(met_.begin(), met_.end(), g) != met_.end()) continue;
        if (!probe.counts(g) || !shapesOverlap(*probe.self, probe.child, *g, meetings_[m].child)) continue;
        met_.push_back(g);
        const auto p = probe.pairWith(g);
        if (!p.first) continue;
        // Pairs the tracker knows keep their place whatever their order; only new ones are
        // numbered in the order they come.
        if (!probe.tracker->knows(p.first, p.second) && ++fresh > 1) {
            probe.out->resize(start);
            return false;
        }
        probe.out->push_back(p);
    }
    return true;
}

void KinematicOverlaps::find(b2World& world, const std::vector<b2Body*>& kinematicBodies, bool sceneryTriggers,
                             const std::vector<ColliderNative*>& colliders, uint64_t colliderEpoch, ContactTracker& tracker,
                             std::vector<std::pair<Collider2D*, Collider2D*>>& out) {
    searchers_.clear();
    columns_.clear();
    for (b2Body* b : kinematicBodies) {
        if (!b->IsEnabled()) continue;
        const int order = World::bodyOf(b)->kinematicOrder;
        for (b2Fixture* f = b->GetFixtureList(); f; f = f->GetNext()) {
            if (!f->IsSensor() && !sceneryTriggers) continue;
            for (int32 k = 0; k < f->GetShape()->GetChildCount(); ++k) {
                searchers_.push_back({f, k, order});
                columns_.add(f->GetAABB(k));
            }
        }
    }
    if (searchers_.empty()) return;
    if (epoch_ != colliderEpoch) {
        epoch_ = colliderEpoch;
        relist(colliders);
    }
    columns_.lay();
    meet();
    Probe probe;
    probe.tracker = &tracker;
    probe.out = &out;
    probe.sceneryTriggers = sceneryTriggers;
    for (uint32_t i = 0; i < searchers_.size(); ++i) {
        const Searcher& s = searchers_[i];
        probe.self = s.fixture;
        probe.child = s.child;
        probe.order = s.order;
        if (!settle(probe, firstMeeting_[i])) world.QueryAABB(&probe, s.fixture->GetAABB(s.child));
    }
}

}  // namespace eng::physics
