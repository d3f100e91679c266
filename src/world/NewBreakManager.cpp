/*
 * Keeps a first in, first out stock of disabled planks and a list of the enabled ones. Planks move
 * between the two by their own enabling and disabling, which call the register and unregister
 * methods here; taking one from the stock does not list it until it is enabled. The set and the
 * queue must hold the same planks, so they are changed together.
 */
#include "world/NewBreakManager.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/object/GameObject.h"
#include "engine/object/Object.h"
#include "engine/object/SingleInstance.h"
#include "world/NewBreakablePlatform.h"
#include "world/WorldSettings.h"

namespace world {

eng::Ref<NewBreakManager> NewBreakManager::Instance;

namespace {

// Room for a map's planks and their pieces, so a split in a match step does not grow the list.
constexpr size_t kListRoom = 64;

}  // namespace

void NewBreakManager::Awake() {
    // The claim comes before fillPool because a new plank finds its manager through Instance when
    // it is disabled; without it the plank would not reach the queue.
    if (!eng::ClaimSingleInstance(Instance, this)) return;
    activePlatforms.reserve(kListRoom);
    pooledSet.reserve(kListRoom);
    fillPool();
}

void NewBreakManager::OnDestroy() {
    // A manager that lost the claim must not clear the winner's entry.
    if (Instance.get() == this) Instance.reset();
}

void NewBreakManager::fillPool() {
    if (!platformPrefab) {
        eng::Log::Error(WorldSettings::LogNoPlatformTemplate, gameObject().name());
        return;
    }
    for (int i = 0; i < initialPoolSize; ++i) createPooledPlatform();
}

NewBreakablePlatform* NewBreakManager::createPooledPlatform() {
    if (!platformPrefab) return nullptr;
    eng::GameObject* made = eng::Instantiate(platformPrefab, transform().position(), 0.f, &transform());
    NewBreakablePlatform* platform = made ? made->GetComponent<NewBreakablePlatform>() : nullptr;
    if (!platform) {
        eng::Log::Error(WorldSettings::LogTemplateNoPlatform, gameObject().name());
        if (made) eng::Destroy(made);
        return nullptr;
    }
    // Its own disabling hands it to UnregisterPlatform, which pools it.
    made->SetActive(false);
    // By now the plank already waits in the queue, so a caller must not add it again.
    return platform;
}

NewBreakablePlatform* NewBreakManager::GetPlatform() {
    // The new plank arrives in the queue through its own disabling, so the loop below picks it up
    // like any other.
    if (pooledQueue.empty()) createPooledPlatform();
    while (!pooledQueue.empty()) {
        NewBreakablePlatform* first = pooledQueue.front().get();
        pooledQueue.pop_front();
        if (!first) continue;
        // Out of the set before it is handed over; otherwise its next disabling would find it
        // still listed and not queue it.
        pooledSet.erase(first);
        if (!first->isDestroying()) return first;
    }
    return nullptr;
}

void NewBreakManager::RegisterPlatform(NewBreakablePlatform* platform) {
    // Registering a plank twice leaves one entry.
    if (std::none_of(activePlatforms.begin(), activePlatforms.end(), [platform](const auto& r) { return r.get() == platform; }))
        activePlatforms.emplace_back(platform);
}

void NewBreakManager::UnregisterPlatform(NewBreakablePlatform* platform) {
    // One going away with its object is not pooled.
    if (platform->isDestroying() || isDestroying()) {
        forget(platform);
        return;
    }
    std::erase_if(activePlatforms, [platform](const auto& r) { return !r || r.get() == platform; });
    // The insertion fails for a plank that already waits, so it cannot be queued twice and handed
    // to two callers.
    if (pooledSet.insert(platform).second) {
        pooledQueue.emplace_back(platform);
        platform->transform().SetParent(&transform(), true);
    }
}

void NewBreakManager::forget(NewBreakablePlatform* platform) {
    std::erase_if(activePlatforms, [platform](const auto& r) { return !r || r.get() == platform; });
    // The queue is searched only when the set says the plank is in it.
    if (pooledSet.erase(platform) > 0)
        std::erase_if(pooledQueue, [platform](const auto& r) { return !r || r.get() == platform; });
}

}  // namespace world
