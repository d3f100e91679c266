#pragma once
// Inside the physics wrapper only: grows a Box2D world's own pools ahead of need, between fixed
// steps, so that a step finds the room it takes waiting and asks the heap for nothing.
//
// Box2D takes its memory as it goes: a 16 KB chunk when one of its block sizes (contacts,
// bodies, fixtures, shapes, joints) runs dry, a longer pair or move buffer when a step finds more
// pairs or moved proxies than ever, a larger node array when its tree fills. It keeps all of
// it, so room made between steps serves the steps after. Growing a pool here changes nothing
// the world does: the tree's new nodes join its free list behind the waiting ones, where Box2D
// itself would add them when the list ran out, so every proxy gets the id it would have had.
#include <box2d/box2d.h>

#include <vector>

namespace eng::physics {

class Box2DReserve {
public:
    // The fewest free blocks a block size keeps (contacts, bodies and joints, fixtures), and
    // the fewest of a size nothing here counts. A size that holds more keeps as many again free:
    // a building that falls apart starts hundreds of contacts in one step.
    static constexpr int kContactsAhead = 512;
    static constexpr int kThingsAhead = 256;
    static constexpr int kBlocksAhead = 64;
    // The fewest entries the move buffer and the tree keep free, and the fewest pairs.
    static constexpr int kBufferFloor = 256;
    static constexpr int kPairFloor = 4096;
    // Every so many calls, every block size is topped up whatever the counts say.
    static constexpr int kSweepEvery = 50;

    // Tops up every pool of the world that could run out in the next step. Never inside a step.
    void topUp(b2World& world);

private:
    // A block size the world's contacts, bodies, joints or fixtures fill, `perThing` blocks
    // each, and the free blocks it was last known to hold.
    enum class Things { Contacts, Bodies, Joints, Fixtures };
    struct Room {
        int size;
        int perThing;
        Things things;
        int fewestAhead;
        int thingsAtFill = 0;
        int freeAtFill = 0;
        // Fixtures are counted by their proxies, which a disabled body drops while keeping its
        // fixtures: their rises are summed, falls ignored, so the estimate errs low.
        int risen = 0;
        int lastThings = 0;
    };
    void fill(b2BlockAllocator& blocks, int size, int count);
    void topUpRoom(b2BlockAllocator& blocks, Room& room, int things);
    void sweep(b2BlockAllocator& blocks);

    std::vector<Room> rooms_;
    int callsToSweep_ = 0;
    int mostPairs_ = 0;
    int pairCapacity_ = 0;
    std::vector<void*> held_;
};

}  // namespace eng::physics
