#pragma once
#include <deque>
#include <unordered_set>
#include <vector>

#include "engine/core/BlockPool.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/object/Registries.h"

namespace world {

class NewBreakablePlatform;

// The scene's pool of pooled breakable platforms: made from a template at start, handed out
// first in, first out for the second piece of a split, and taken back when a platform is
// disabled.
class NewBreakManager : public eng::Component {
public:
    static eng::Ref<NewBreakManager> Instance;
    // Nothing calls it; the first manager of a scene claims the instance itself.
    static void setInstance(NewBreakManager* manager) { Instance = manager; }

    // A template whose root carries an enabled pooled breakable platform (map data).
    eng::TemplateRegistry::Builder platformPrefab;
    int initialPoolSize = 10;
    std::vector<eng::Ref<NewBreakablePlatform>> activePlatforms;
    // The platforms waiting for reuse: the set says whether one waits, the queue in what order.
    // Both take their room from the block pool, so pooling a platform in a step allocates nothing.
    std::unordered_set<const NewBreakablePlatform*, std::hash<const NewBreakablePlatform*>,
                       std::equal_to<const NewBreakablePlatform*>, eng::BlockAllocator<const NewBreakablePlatform*>>
        pooledSet;
    std::deque<eng::Ref<NewBreakablePlatform>, eng::BlockAllocator<eng::Ref<NewBreakablePlatform>>> pooledQueue;

    void Awake() override;
    void OnDestroy() override;

    // The platform pooled first, still disabled, for the caller to place and enable; null when
    // there is none and none can be made.
    NewBreakablePlatform* GetPlatform();
    void RegisterPlatform(NewBreakablePlatform* platform);
    void UnregisterPlatform(NewBreakablePlatform* platform);
    // A platform going away for good leaves every list.
    void forget(NewBreakablePlatform* platform);
    void fillPool();
    NewBreakablePlatform* createPooledPlatform();
};

}  // namespace world
