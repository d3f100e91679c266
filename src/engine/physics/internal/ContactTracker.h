#pragma once
// Inside the physics wrapper only: Box2D's callbacks. During the step they only record which
// collider pairs touch; after the step the records become the components' callbacks.
#include <box2d/box2d.h>

#include <cstdint>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/core/BlockPool.h"
#include "engine/object/Ref.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/internal/FlatMap.h"

namespace eng {
class Collider2D;
}

namespace eng::physics {

class World;

using ContactList = std::vector<b2Contact*, BlockAllocator<b2Contact*>>;

class ContactTracker final : public b2ContactListener, public b2ContactFilter, public b2DestructionListener {
public:
    // Touching pairs made room for at once (a busy match holds a few hundred).
    static constexpr size_t kPairsReserved = 1024;
    // New contacts of one step whose impulses are kept.
    static constexpr size_t kFreshReserved = 256;
    // Contact points of one delivered collision made room for at once.
    static constexpr size_t kPointsReserved = 64;

    explicit ContactTracker(World& world);

    bool ShouldCollide(b2Fixture* a, b2Fixture* b) override;
    void BeginContact(b2Contact* c) override;
    void EndContact(b2Contact* c) override;
    // Keeps the impulses of contacts that began this step (the first hit may be solved in a
    // time-of-impact sub-step, whose impulses Box2D does not keep in the manifold).
    void PostSolve(b2Contact* c, const b2ContactImpulse* impulse) override;
    void SayGoodbye(b2Joint* joint) override;
    void SayGoodbye(b2Fixture* fixture) override;

    // Overlaps of triggers with kinematic and static bodies (pairs Box2D does not make).
    void setManualOverlaps(const std::vector<std::pair<Collider2D*, Collider2D*>>& pairs);
    // Turns this step's records into callbacks.
    void dispatch();
    bool touching(const Collider2D* a, const Collider2D* b) const;
    // Whether a pair of a and b is held (touching, or not yet let go by a dispatch).
    bool knows(const Collider2D* a, const Collider2D* b) const;
    bool touchingLayers(const Collider2D* c, uint32_t mask) const;
    void clear();
    // Enter, Stay and Exit events delivered by the last dispatch.
    size_t eventsLastDispatch() const { return lastEvents_; }
    static uint64_t key(uint32_t a, uint32_t b) {
        if (a > b) std::swap(a, b);
        return (static_cast<uint64_t>(a) << 32) | b;
    }

private:
    struct Pair {
        Ref<Collider2D> a, b;
        uint32_t idA = 0, idB = 0;
        int touchingContacts = 0;
        bool manual = false;
        bool wasTouching = false;
        bool wasTrigger = false;
        bool began = false;
        // Changed since the last dispatch, or heard or found by hand: looked at by the next one.
        bool look = false;
        // Who hears of this pair, as of the epoch it was read in (see dispatch).
        uint32_t handled = 0;
        uint64_t epoch = 0;
        ContactList contacts;
    };
    enum class Kind { Enter, Stay, Exit };
    struct Event {
        size_t pair;  // index in pairs_ (stable while events are delivered)
        Kind kind;
        bool trigger;
    };
    struct FillContext {
        const ContactTracker* tracker = nullptr;
        size_t pair = 0;
        const Collider2D* self = nullptr;
    };
    static void fillPoints(const Collision2D& c, std::vector<ContactPoint2D>& out);

    Pair& pairFor(Collider2D* a, Collider2D* b, uint32_t idA, uint32_t idB);
    void removePair(size_t i);
    // Lists the pair at i for the next dispatch's look.
    void markForLook(size_t i) {
        Pair& p = pairs_[i];
        if (p.look) return;
        p.look = true;
        if (lookBits_.size() <= i / 64) growLookBits(i);
        lookBits_[i / 64] |= uint64_t{1} << (i % 64);
    }
    void growLookBits(size_t i);
    // Walks pair i at dispatch (see dispatch); true when it may now be removable.
    bool lookAt(size_t i, uint64_t epoch, bool haveEpoch);
    void deliver(const Event& e);
    void deliverSide(const Event& e, Collider2D* self, Collider2D* other);
    void fillCollision(Collision2D& out, Collider2D* self, Collider2D* other, const Event& e);

    World& world_;
    std::vector<Pair> pairs_;
    FlatMap<size_t> index_;
    // One bit a pair index: the pairs with `look` set are among those whose bit is set.
    std::vector<uint64_t> lookBits_;
    // The pairs the last walk looked at, in index order (the only ones that may be removed).
    std::vector<size_t> walked_;
    // The handler epoch of the last dispatch: when it moves, every pair is looked at.
    uint64_t lastEpoch_ = 0;
    // Contact lists of removed pairs, kept for the next pairs with their room.
    std::vector<ContactList> spareContacts_;
    std::vector<uint64_t> manualKeys_;
    std::vector<Event> events_;
    struct FreshImpulse {
        float normal[b2_maxManifoldPoints] = {0.f, 0.f};
        float tangent[b2_maxManifoldPoints] = {0.f, 0.f};
    };
    FlatMap<FreshImpulse> fresh_;  // by contact address
    // One bit of 64 for each contact in fresh_ (chosen by its address; others may share it), so
    // a contact whose bit is clear is not there.
    uint64_t freshFilter_ = 0;
    static uint64_t contactKey(const b2Contact* c) { return static_cast<uint64_t>(reinterpret_cast<uintptr_t>(c)); }
    static uint64_t filterBit(uint64_t key) { return uint64_t{1} << ((key * 0x9E3779B97F4A7C15ull) >> 58); }
    Collision2D scratch_;
    FillContext fill_;
    bool delivering_ = false;
    size_t lastEvents_ = 0;
};

}  // namespace eng::physics
