/*
 * Keeps one sprite loader reachable through a static reference: Awake claims it and builds the
 * lists, OnDestroy gives both up.
 */
#include "core/spriteManager.h"

#include "core/KindAddresses.h"
#include "engine/object/SingleInstance.h"

namespace core {

eng::Ref<spriteManager> spriteManager::Instance;

spriteManager::spriteManager() : SpriteLoader(KindAddresses::weaponSprites()) {}

void spriteManager::Awake() {
    eng::ClaimSingleInstance(Instance, this);
    makeLists();
}

void spriteManager::OnDestroy() {
    // Only the current holder clears the reference, so destroying another copy leaves the real
    // instance reachable.
    if (Instance.get() == this) Instance.reset();
    releaseAll();
}

}  // namespace core
