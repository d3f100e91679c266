#pragma once
// Recycled memory for the small records a running match makes and drops all the time
// (components, objects, their physics records, life records, short lists): a freed block waits
// in a free list of its size and is handed out again, so breaking a part off or firing a bullet
// allocates nothing once the match has held as many at once before.
//
// A class whose free list falls below a chunk's worth of blocks is topped up by topUp, which the
// engine calls between fixed steps: a step takes its blocks from the free lists, and the heap is
// asked only when a single step takes more than a chunk's worth of one size.
//
// The shared pool is process-wide, like the painted-picture cache: it holds no game state, only
// free memory, and serves every engine of the process (tests make many). Under AddressSanitizer
// the shared pool passes every request to the heap, so a use after free still shows.
#include <atomic>
#include <cstddef>
#include <memory>
#include <mutex>

namespace eng {

class BlockPool {
public:
    // Requests larger than this go to the heap (a particle system, the largest component, fits).
    static constexpr std::size_t kLargestBlock = 8192;
    // Block sizes are multiples of this (and blocks aligned to it).
    static constexpr std::size_t kGrain = 16;

    BlockPool() = default;
    BlockPool(const BlockPool&) = delete;
    BlockPool& operator=(const BlockPool&) = delete;
    // Chunks are kept until the pool goes; every block must have been given back by then.
    ~BlockPool();

    void* take(std::size_t bytes);
    // bytes must be the size given to take.
    void give(void* p, std::size_t bytes) noexcept;

    // Gives every size that has run low since the last call (fewer free blocks than a chunk
    // holds) a new chunk. Sizes never asked for are left alone.
    void topUp();
    // The blocks waiting in the free list of the size's class (0 for a large request).
    std::size_t freeBlocks(std::size_t bytes);

    // Through the shared pool.
    static void* allocate(std::size_t bytes);
    static void release(void* p, std::size_t bytes) noexcept;
    static void topUpShared();

private:
    static constexpr std::size_t kClasses = kLargestBlock / kGrain + 1;
    struct FreeBlock {
        FreeBlock* next;
    };
    struct Chunk {
        Chunk* next;
    };
    void addChunk(std::size_t cls);

    std::mutex lock_;
    FreeBlock* free_[kClasses] = {};
    std::size_t freeCount_[kClasses] = {};
    bool used_[kClasses] = {};
    // Some used class holds fewer free blocks than a chunk: the next topUp has work.
    std::atomic<bool> low_{false};
    Chunk* chunks_ = nullptr;
};

// An allocator for the standard containers and std::allocate_shared over the shared pool.
template <class T>
struct BlockAllocator {
    using value_type = T;
    BlockAllocator() noexcept = default;
    template <class U>
    BlockAllocator(const BlockAllocator<U>&) noexcept {}
    T* allocate(std::size_t n) { return static_cast<T*>(BlockPool::allocate(n * sizeof(T))); }
    void deallocate(T* p, std::size_t n) noexcept { BlockPool::release(p, n * sizeof(T)); }
    template <class U>
    bool operator==(const BlockAllocator<U>&) const noexcept {
        return true;
    }
};

// Class-level new and delete over the shared pool, for a class whose derived classes are deleted
// through a virtual destructor (which passes the most derived size) or that has none.
#define ENG_POOLED_ALLOCATION                                                                                   \
    static void* operator new(std::size_t bytes) { return ::eng::BlockPool::allocate(bytes); }                \
    static void operator delete(void* p, std::size_t bytes) noexcept { ::eng::BlockPool::release(p, bytes); }

}  // namespace eng
