/*
 * Keeps one list of painted weapon pictures per engine, held as a service of that engine and made
 * on first use if install has not run yet.
 */
#include "content/weapons/WeaponArtCache.h"

#include <memory>

#include "engine/core/Engine.h"

namespace content {

namespace {
// Every look of every weapon fits without the list growing.
constexpr size_t kLooksReserved = 256;
}  // namespace

WeaponArtCache& WeaponArtCache::install(eng::Engine& engine) {
    // A second call returns the cache already there, so its pictures are kept.
    if (WeaponArtCache* c = engine.service<WeaponArtCache>()) return *c;
    auto cache = std::make_shared<WeaponArtCache>();
    cache->entries_.reserve(kLooksReserved);
    engine.setService(cache);
    return *cache;
}

WeaponArtCache* WeaponArtCache::current() {
    eng::Engine* engine = eng::Engine::currentOrNull();
    return engine ? &install(*engine) : nullptr;
}

// The pointer leads into entries_, so it has to be used before another entry is added.
const eng::render::SpritePtr* WeaponArtCache::find(const Key& key) const {
    for (const Entry& e : entries_)
        if (e.key == key) return &e.sprite;
    return nullptr;
}

}  // namespace content
