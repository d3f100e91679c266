/*
 * Sorts breakable platforms into those in use and those waiting to be used again. Platforms report
 * themselves: enabling calls use, disabling calls release and destruction calls forget, while a
 * split asks takeWaiting for a piece. use and release add a platform to one list and drop it from
 * the other, so it is never left in both.
 */
#include "world/breakManager.h"

#include <algorithm>

#include "engine/object/SingleInstance.h"
#include "world/breakPlateform.h"

namespace world {

eng::Ref<breakManager> breakManager::Instance;

namespace {

// Room for a map's planks and their pieces, so a split in a match step does not grow the lists.
constexpr size_t kListRoom = 64;

void dropFrom(std::vector<eng::Ref<breakPlateform>>& list, const breakPlateform* platform) {
    // Handles whose platform is gone are swept out on the same pass.
    std::erase_if(list, [platform](const eng::Ref<breakPlateform>& r) { return !r || r.get() == platform; });
}

bool contains(const std::vector<eng::Ref<breakPlateform>>& list, const breakPlateform* platform) {
    return std::any_of(list.begin(), list.end(), [platform](const eng::Ref<breakPlateform>& r) { return r.get() == platform; });
}

}  // namespace

void breakManager::Awake() {
    eng::ClaimSingleInstance(Instance, this);
    platformUsed.reserve(kListRoom);
    platformNotUsed.reserve(kListRoom);
}

void breakManager::OnDestroy() {
    // Another manager may hold the instance, and it must survive this one's end.
    if (Instance.get() == this) Instance.reset();
}

void breakManager::use(breakPlateform* platform) {
    if (!contains(platformUsed, platform)) platformUsed.emplace_back(platform);
    dropFrom(platformNotUsed, platform);
}

void breakManager::release(breakPlateform* platform) {
    dropFrom(platformUsed, platform);
    if (!contains(platformNotUsed, platform)) platformNotUsed.emplace_back(platform);
}

void breakManager::forget(breakPlateform* platform) {
    dropFrom(platformUsed, platform);
    dropFrom(platformNotUsed, platform);
}

// Oldest first; dead or dying entries are discarded on the way. The platform returned is in
// neither list until enabling it calls use.
breakPlateform* breakManager::takeWaiting() {
    while (!platformNotUsed.empty()) {
        breakPlateform* first = platformNotUsed.front().get();
        platformNotUsed.erase(platformNotUsed.begin());
        if (first && !first->isDestroying()) return first;
    }
    return nullptr;
}

}  // namespace world
