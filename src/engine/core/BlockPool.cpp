/*
 * Hands out memory blocks from free lists kept by size class, and sends larger requests straight
 * to the heap. take pops a block and give pushes it back, both under one lock; an empty list gets
 * a new chunk at once, while topUp refills low lists ahead of need. Blocks go back to their list,
 * never to the heap, until the pool's destructor frees whole chunks. The static functions do the
 * same through one shared pool, or use the heap when pooling is off.
 */
#include "engine/core/BlockPool.h"

#include <algorithm>
#include <new>

namespace eng {

namespace {

#if defined(__SANITIZE_ADDRESS__)
constexpr bool kSharedPooled = false;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool kSharedPooled = false;
#else
constexpr bool kSharedPooled = true;
#endif
#else
constexpr bool kSharedPooled = true;
#endif

constexpr std::size_t kChunkBytes = 16 * 1024;
constexpr std::size_t kMinBlocksPerChunk = 8;

// Rounds up to whole grains: 1 to 16 bytes give class 1, 17 gives 2 and 8192 gives 512. Zero bytes
// count as 1, so class 0 stays unused.
std::size_t classOf(std::size_t bytes) { return (std::max<std::size_t>(bytes, 1) + BlockPool::kGrain - 1) / BlockPool::kGrain; }
// Class 1 gets 16384 / 16 = 1024 blocks. Class 512 would get only 2, so the minimum raises it to 8
// and its chunk to 64 KiB.
std::size_t blocksPerChunk(std::size_t cls) { return std::max(kMinBlocksPerChunk, kChunkBytes / (cls * BlockPool::kGrain)); }

BlockPool& shared() {
    static BlockPool* pool = new BlockPool;  // never destroyed: blocks may come back during static teardown
    return *pool;
}

}  // namespace

BlockPool::~BlockPool() {
    while (chunks_) {
        Chunk* c = chunks_;
        chunks_ = c->next;
        ::operator delete(c);
    }
}

void BlockPool::addChunk(std::size_t cls) {
    // A new chunk: its header, then its blocks, each on the grain.
    const std::size_t size = cls * kGrain;
    const std::size_t count = blocksPerChunk(cls);
    auto* raw = static_cast<unsigned char*>(::operator new(kGrain + size * count));
    auto* chunk = reinterpret_cast<Chunk*>(raw);
    chunk->next = chunks_;
    chunks_ = chunk;
    // Pushing from the last block to the first leaves the lowest address at the head, so a fresh
    // chunk is handed out in address order.
    for (std::size_t i = count; i-- > 0;) {
        auto* b = reinterpret_cast<FreeBlock*>(raw + kGrain + i * size);
        b->next = free_[cls];
        free_[cls] = b;
    }
    freeCount_[cls] += count;
    used_[cls] = true;
}

void* BlockPool::take(std::size_t bytes) {
    if (bytes > kLargestBlock) return ::operator new(bytes);
    const std::size_t cls = classOf(bytes);
    std::lock_guard<std::mutex> guard(lock_);
    if (!free_[cls]) addChunk(cls);
    FreeBlock* b = free_[cls];
    free_[cls] = b->next;
    // The first take from a fresh chunk already sets the flag: 1024 blocks fall to 1023, and the
    // next topUp adds a second chunk.
    if (--freeCount_[cls] < blocksPerChunk(cls)) low_.store(true, std::memory_order_relaxed);
    return b;
}

void BlockPool::topUp() {
    // This read skips the lock when there is nothing to do; a flag it just misses stays set for
    // the next call.
    if (!low_.load(std::memory_order_relaxed)) return;
    std::lock_guard<std::mutex> guard(lock_);
    // take sets the flag under the same lock, so clearing it here cannot lose a request made
    // during the refill.
    low_.store(false, std::memory_order_relaxed);
    for (std::size_t cls = 1; cls < kClasses; ++cls)
        if (used_[cls] && freeCount_[cls] < blocksPerChunk(cls)) addChunk(cls);
}

std::size_t BlockPool::freeBlocks(std::size_t bytes) {
    if (bytes > kLargestBlock) return 0;
    std::lock_guard<std::mutex> guard(lock_);
    return freeCount_[classOf(bytes)];
}

void BlockPool::give(void* p, std::size_t bytes) noexcept {
    if (!p) return;
    if (bytes > kLargestBlock) {
        ::operator delete(p);
        return;
    }
    const std::size_t cls = classOf(bytes);
    std::lock_guard<std::mutex> guard(lock_);
    // The link to the next free block is written into the returned block itself, so its old
    // contents are overwritten.
    auto* b = static_cast<FreeBlock*>(p);
    b->next = free_[cls];
    free_[cls] = b;
    ++freeCount_[cls];
}

// release tests the same constant, so a block goes back to where it came from.
void* BlockPool::allocate(std::size_t bytes) { return kSharedPooled ? shared().take(bytes) : ::operator new(bytes); }

void BlockPool::release(void* p, std::size_t bytes) noexcept {
    if (kSharedPooled) shared().give(p, bytes);
    else ::operator delete(p);
}

void BlockPool::topUpShared() {
    if (kSharedPooled) shared().topUp();
}

}  // namespace eng
