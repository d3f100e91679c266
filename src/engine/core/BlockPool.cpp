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

std::size_t classOf(std::size_t bytes) { return (std::max<std::size_t>(bytes, 1) + BlockPool::kGrain - 1) / BlockPool::kGrain; }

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

void* BlockPool::take(std::size_t bytes) {
    if (bytes > kLargestBlock) return ::operator new(bytes);
    const std::size_t cls = classOf(bytes);
    std::lock_guard<std::mutex> guard(lock_);
    if (!free_[cls]) {
        // A new chunk: its header, then its blocks, each on the grain.
        const std::size_t size = cls * kGrain;
        const std::size_t count = std::max(kMinBlocksPerChunk, kChunkBytes / size);
        auto* raw = static_cast<unsigned char*>(::operator new(kGrain + size * count));
        auto* chunk = reinterpret_cast<Chunk*>(raw);
        chunk->next = chunks_;
        chunks_ = chunk;
        for (std::size_t i = count; i-- > 0;) {
            auto* b = reinterpret_cast<FreeBlock*>(raw + kGrain + i * size);
            b->next = free_[cls];
            free_[cls] = b;
        }
    }
    FreeBlock* b = free_[cls];
    free_[cls] = b->next;
    return b;
}

void BlockPool::give(void* p, std::size_t bytes) noexcept {
    if (!p) return;
    if (bytes > kLargestBlock) {
        ::operator delete(p);
        return;
    }
    const std::size_t cls = classOf(bytes);
    std::lock_guard<std::mutex> guard(lock_);
    auto* b = static_cast<FreeBlock*>(p);
    b->next = free_[cls];
    free_[cls] = b;
}

void* BlockPool::allocate(std::size_t bytes) { return kSharedPooled ? shared().take(bytes) : ::operator new(bytes); }

void BlockPool::release(void* p, std::size_t bytes) noexcept {
    if (kSharedPooled) shared().give(p, bytes);
    else ::operator delete(p);
}

}  // namespace eng
