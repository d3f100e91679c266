#pragma once
// Inside the physics wrapper only: the trigger overlaps Box2D makes no contacts for, those of a
// kinematic body's fixtures with scenery and other kinematic bodies, found once per step.
#include <box2d/box2d.h>

#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

#include "engine/physics/internal/Natives.h"
#include "engine/physics/internal/ProbeColumns.h"

namespace eng {
class Collider2D;
}

namespace eng::physics {

class ContactTracker;

class KinematicOverlaps {
public:
    // Colliders on bodies that are not dynamic, and overlaps of one step, made room for at once
    // (a map holds a few hundred of the first, a step finds a few dozen of the second).
    static constexpr size_t kStillReserved = 512;
    static constexpr size_t kMeetingsReserved = 512;

    KinematicOverlaps();

    // Appends the overlaps of the kinematic bodies' fixtures (triggers only, unless some
    // trigger sits on scenery or a kinematic body) with fixtures on bodies that are not dynamic,
    // as (own collider, other collider), body by body in the given order. Each fixture's pairs
    // come in the order the broad-phase tree reports them wherever that order can tell: a
    // fixture that meets at most one pair the tracker does not know yet is settled from the
    // fixtures' own bounds, and only the others ask the tree. `colliderEpoch` moves whenever
    // fixtures are made or cleared or a body changes its type.
    void find(b2World& world, const std::vector<b2Body*>& kinematicBodies, bool sceneryTriggers,
              const std::vector<detail::ColliderNative*>& colliders, uint64_t colliderEpoch, ContactTracker& tracker,
              std::vector<std::pair<Collider2D*, Collider2D*>>& out);

private:
    struct Probe;
    struct Searcher {
        b2Fixture* fixture;
        int32 child;
        int order;  // of its body among the kinematic ones
    };
    // A still fixture's child whose bounds meet a searcher's.
    struct Meeting {
        b2Fixture* fixture;
        int32 child;
        uint32_t next;  // the searcher's next meeting, or kNone
    };
    static constexpr uint32_t kNone = 0xFFFFFFFFu;
    // Lists the colliders whose fixtures are on bodies that are not dynamic.
    void relist(const std::vector<detail::ColliderNative*>& colliders);
    // Lists the bounds of the still fixtures (those in the tree) that meet a searcher's.
    void meet();
    // Appends the pairs of one searcher from its meetings (a chain from `first`); false (and
    // nothing appended) when two or more of them are new to the tracker, whose order the tree
    // decides.
    bool settle(Probe& probe, uint32_t first);

    uint64_t epoch_ = 0;
    std::vector<detail::ColliderNative*> stillColliders_;
    std::vector<Searcher> searchers_;
    ProbeColumns columns_;  // the searchers' own bounds (the tree holds enlarged ones)
    std::vector<Meeting> meetings_;
    std::vector<uint32_t> firstMeeting_;  // of each searcher, or kNone
    std::vector<const b2Fixture*> met_;  // the fixtures one searcher has met
};

}  // namespace eng::physics
