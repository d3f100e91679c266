// The block pool hands a given-back block out again for the same size, never one in use, each on
// its grain, and sends large requests to the heap.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <set>
#include <vector>

#include "engine/core/BlockPool.h"

namespace {

using eng::BlockPool;

bool onGrain(const void* p) { return reinterpret_cast<std::uintptr_t>(p) % BlockPool::kGrain == 0; }

TEST(BlockPool, AGivenBackBlockIsHandedOutAgainForAnySizeOfItsClass) {
    BlockPool pool;
    void* a = pool.take(40);
    pool.give(a, 40);
    EXPECT_EQ(pool.take(33), a);  // 33..48 bytes share a class
    pool.give(a, 33);
    EXPECT_NE(pool.take(56), a);  // the next class has blocks of its own
}

TEST(BlockPool, BlocksInUseNeverOverlapAcrossChunksAndSizes) {
    BlockPool pool;
    struct Held {
        unsigned char* p;
        std::size_t n;
    };
    std::vector<Held> held;
    // Enough of each size to need several chunks; each block is filled with its own mark.
    for (std::size_t n : {1u, 16u, 24u, 100u, 1000u, 4096u}) {
        for (int i = 0; i < 200; ++i) {
            auto* p = static_cast<unsigned char*>(pool.take(n));
            ASSERT_TRUE(onGrain(p)) << n;
            std::memset(p, static_cast<int>(held.size() & 0xFF), n);
            held.push_back({p, n});
        }
    }
    for (size_t k = 0; k < held.size(); ++k)
        for (std::size_t i = 0; i < held[k].n; ++i) ASSERT_EQ(held[k].p[i], static_cast<unsigned char>(k & 0xFF)) << k;
    for (const Held& h : held) pool.give(h.p, h.n);
}

TEST(BlockPool, ALargeRequestGoesToTheHeapAndComesBackThere) {
    BlockPool pool;
    void* big = pool.take(BlockPool::kLargestBlock + 1);
    ASSERT_NE(big, nullptr);
    std::memset(big, 0, BlockPool::kLargestBlock + 1);
    pool.give(big, BlockPool::kLargestBlock + 1);  // a heap block: a sanitized run flags any other path
}

TEST(BlockPool, ASizeThatRunsLowIsToppedUpByAChunkAndOthersAreLeftAlone) {
    BlockPool pool;
    std::vector<void*> held{pool.take(40)};
    const std::size_t perChunk = pool.freeBlocks(40) + 1;
    ASSERT_GT(perChunk, 1u);
    EXPECT_EQ(pool.freeBlocks(100), 0u);
    // One block short of a chunk's worth is low: the top-up adds a chunk, once.
    pool.topUp();
    EXPECT_EQ(pool.freeBlocks(40), 2 * perChunk - 1);
    pool.topUp();
    EXPECT_EQ(pool.freeBlocks(40), 2 * perChunk - 1);
    EXPECT_EQ(pool.freeBlocks(100), 0u);  // never asked for
    // Down to exactly a chunk's worth is not low yet; one more block is.
    for (std::size_t i = 0; i < perChunk - 1; ++i) held.push_back(pool.take(40));
    pool.topUp();
    EXPECT_EQ(pool.freeBlocks(40), perChunk);
    held.push_back(pool.take(40));
    pool.topUp();
    EXPECT_EQ(pool.freeBlocks(40), 2 * perChunk - 1);
    for (void* p : held) pool.give(p, 40);
    EXPECT_EQ(pool.freeBlocks(40), 3 * perChunk);
    EXPECT_EQ(pool.freeBlocks(BlockPool::kLargestBlock + 1), 0u);
}

TEST(BlockPool, TheSharedPoolServesContainersAndSharedRecords) {
    std::vector<int, eng::BlockAllocator<int>> v;
    for (int i = 0; i < 1000; ++i) v.push_back(i);
    EXPECT_EQ(v[999], 999);
    auto s = std::allocate_shared<std::vector<int>>(eng::BlockAllocator<std::vector<int>>{}, 3, 7);
    EXPECT_EQ((*s)[2], 7);
}

}  // namespace
