#include "engine/physics/internal/Box2DReserve.h"

#include <algorithm>
#include <cstring>

namespace eng::physics {

namespace {

// Box2D keeps its pools private. An explicit instantiation may name a private member, so a
// member pointer taken there reaches it; the names are checked against the headers at compile
// time, so a Box2D that lays its pools out otherwise fails the build instead of being misread.
template <class Tag, typename Tag::type Member>
struct PrivateMember {
    friend typename Tag::type memberOf(Tag) { return Member; }
};

#define ENG_BOX2D_MEMBER(TagName, Owner, Type, Name) \
    struct TagName {                                 \
        using type = Type Owner::*;                  \
        friend type memberOf(TagName);               \
    };                                               \
    template struct PrivateMember<TagName, &Owner::Name>

ENG_BOX2D_MEMBER(WorldBlocks, b2World, b2BlockAllocator, m_blockAllocator);
ENG_BOX2D_MEMBER(WorldContacts, b2World, b2ContactManager, m_contactManager);
ENG_BOX2D_MEMBER(PhaseTree, b2BroadPhase, b2DynamicTree, m_tree);
ENG_BOX2D_MEMBER(PhaseMoves, b2BroadPhase, int32*, m_moveBuffer);
ENG_BOX2D_MEMBER(PhaseMoveCapacity, b2BroadPhase, int32, m_moveCapacity);
ENG_BOX2D_MEMBER(PhaseMoveCount, b2BroadPhase, int32, m_moveCount);
ENG_BOX2D_MEMBER(PhasePairs, b2BroadPhase, b2Pair*, m_pairBuffer);
ENG_BOX2D_MEMBER(PhasePairCapacity, b2BroadPhase, int32, m_pairCapacity);
ENG_BOX2D_MEMBER(PhasePairCount, b2BroadPhase, int32, m_pairCount);
ENG_BOX2D_MEMBER(TreeNodes, b2DynamicTree, b2TreeNode*, m_nodes);
ENG_BOX2D_MEMBER(TreeNodeCount, b2DynamicTree, int32, m_nodeCount);
ENG_BOX2D_MEMBER(TreeNodeCapacity, b2DynamicTree, int32, m_nodeCapacity);
ENG_BOX2D_MEMBER(TreeFreeList, b2DynamicTree, int32, m_freeList);

#undef ENG_BOX2D_MEMBER

// Box2D's block sizes and its chunk.
constexpr int kBlockSizes[] = {16, 32, 64, 96, 128, 160, 192, 224, 256, 320, 384, 448, 512, 640};
constexpr int kChunkBytes = 16 * 1024;

// Gives one of Box2D's arrays room for `capacity` entries, keeping its first `kept`: taken and
// given back through Box2D's own allocation calls, as Box2D grows the array itself.
template <class T>
void regrow(T*& array, int32 kept, int32 capacity) {
    auto* grown = static_cast<T*>(b2Alloc(static_cast<int32>(static_cast<size_t>(capacity) * sizeof(T))));
    if (kept > 0) std::memcpy(static_cast<void*>(grown), array, static_cast<size_t>(kept) * sizeof(T));
    b2Free(array);
    array = grown;
}

// The pair buffer is refilled from nothing by every pair update, so it grows without a copy. A
// step that builds a broken building's pieces finds many more pairs than the steps before it
// (a dozen a proxy where the pieces lie in a heap): it keeps room for sixteen pairs a proxy, four
// times the most an update has left, and twice what Box2D had to grow it to in a step.
void topUpPairs(b2BroadPhase& phase, int mostPairs, int& lastCapacity) {
    b2Pair*& pairs = phase.*memberOf(PhasePairs{});
    int32& capacity = phase.*memberOf(PhasePairCapacity{});
    int32 want = std::max({Box2DReserve::kPairFloor, 16 * phase.GetProxyCount(), 4 * mostPairs});
    if (capacity > lastCapacity) want = std::max(want, 2 * capacity);
    if (capacity < want) {
        regrow(pairs, 0, want);
        capacity = want;
    }
    lastCapacity = capacity;
}

// The move buffer holds the proxies waiting for the next pair update: they are kept.
void topUpMoves(b2BroadPhase& phase) {
    int32*& moves = phase.*memberOf(PhaseMoves{});
    int32& capacity = phase.*memberOf(PhaseMoveCapacity{});
    const int32 count = phase.*memberOf(PhaseMoveCount{});
    const int32 want = std::max(Box2DReserve::kBufferFloor, 2 * phase.GetProxyCount());
    if (capacity >= want) return;
    regrow(moves, count, want);
    capacity = want;
}

// The node array grows when fewer nodes than a quarter of those in use (or the floor) are
// free. The new nodes go behind the waiting free ones in ascending order, where Box2D would put
// them when its free list ran out: the ids handed out stay the same.
void topUpTree(b2DynamicTree& tree) {
    b2TreeNode*& nodes = tree.*memberOf(TreeNodes{});
    int32& capacity = tree.*memberOf(TreeNodeCapacity{});
    int32& freeList = tree.*memberOf(TreeFreeList{});
    const int32 used = tree.*memberOf(TreeNodeCount{});
    const int32 ahead = std::max(Box2DReserve::kBufferFloor, used / 4);
    if (capacity - used >= ahead) return;
    const int32 grownCapacity = std::max(2 * capacity, used + 2 * ahead);
    regrow(nodes, capacity, grownCapacity);
    for (int32 i = capacity; i < grownCapacity; ++i) {
        nodes[i].next = i + 1 < grownCapacity ? i + 1 : b2_nullNode;
        nodes[i].height = -1;
    }
    if (freeList == b2_nullNode) {
        freeList = capacity;
    } else {
        int32 last = freeList;
        while (nodes[last].next != b2_nullNode) last = nodes[last].next;
        nodes[last].next = capacity;
    }
    capacity = grownCapacity;
}

}  // namespace

// Takes count blocks of the size and gives them back: the size holds at least that many free
// (taking chunks now, outside the step, where it had fewer).
void Box2DReserve::fill(b2BlockAllocator& blocks, int size, int count) {
    held_.resize(static_cast<size_t>(count));
    for (void*& p : held_) p = blocks.Allocate(size);
    for (size_t i = held_.size(); i-- > 0;) blocks.Free(held_[i], size);
}

void Box2DReserve::topUpRoom(b2BlockAllocator& blocks, Room& room, int things) {
    int freeNow;
    if (room.things == Things::Fixtures) {
        room.risen += std::max(0, things - room.lastThings);
        room.lastThings = things;
        freeNow = room.freeAtFill - room.perThing * room.risen;
    } else {
        freeNow = room.freeAtFill - room.perThing * (things - room.thingsAtFill);
    }
    const int ahead = std::max(room.fewestAhead, room.perThing * things);
    if (freeNow >= ahead) return;
    fill(blocks, room.size, 2 * ahead);
    room.freeAtFill = 2 * ahead;
    room.thingsAtFill = room.lastThings = things;
    room.risen = 0;
}

void Box2DReserve::sweep(b2BlockAllocator& blocks) {
    for (int size : kBlockSizes) fill(blocks, size, std::min(kBlocksAhead, kChunkBytes / size));
}

void Box2DReserve::topUp(b2World& world) {
    if (world.IsLocked()) return;
    if (rooms_.empty()) {
        // Contacts, bodies and joints have a size each (every joint this layer makes is of one
        // size); a fixture holds its record, its shape and its one-child proxy array.
        rooms_ = {{static_cast<int>(sizeof(b2Contact)), 1, Things::Contacts, kContactsAhead},
                  {static_cast<int>(sizeof(b2Body)), 1, Things::Bodies, kThingsAhead},
                  {static_cast<int>(sizeof(b2WheelJoint)), 1, Things::Joints, kThingsAhead},
                  {static_cast<int>(sizeof(b2Fixture)), 1, Things::Fixtures, kThingsAhead},
                  {static_cast<int>(sizeof(b2PolygonShape)), 1, Things::Fixtures, kThingsAhead},
                  {static_cast<int>(sizeof(b2EdgeShape)), 1, Things::Fixtures, kThingsAhead},
                  {static_cast<int>(sizeof(b2FixtureProxy)), 2, Things::Fixtures, 2 * kThingsAhead}};
    }
    b2BlockAllocator& blocks = world.*memberOf(WorldBlocks{});
    b2BroadPhase& phase = (world.*memberOf(WorldContacts{})).m_broadPhase;
    if (callsToSweep_-- <= 0) {
        sweep(blocks);
        callsToSweep_ = kSweepEvery - 1;
    }
    for (Room& room : rooms_) {
        int things = 0;
        switch (room.things) {
            case Things::Contacts: things = world.GetContactCount(); break;
            case Things::Bodies: things = world.GetBodyCount(); break;
            case Things::Joints: things = world.GetJointCount(); break;
            case Things::Fixtures: things = phase.GetProxyCount(); break;
        }
        topUpRoom(blocks, room, things);
    }
    mostPairs_ = std::max(mostPairs_, static_cast<int>(phase.*memberOf(PhasePairCount{})));
    topUpPairs(phase, mostPairs_, pairCapacity_);
    topUpMoves(phase);
    topUpTree(phase.*memberOf(PhaseTree{}));
}

}  // namespace eng::physics
