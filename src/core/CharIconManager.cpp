/*
 * Gives the character icon addresses to SpriteLoader and keeps the shared instance.
 */
#include "core/CharIconManager.h"

#include "core/KindAddresses.h"
#include "engine/object/SingleInstance.h"

namespace core {

eng::Ref<CharIconManager> CharIconManager::Instance;

CharIconManager::CharIconManager() : SpriteLoader(KindAddresses::charIcons()) {}

void CharIconManager::Awake() {
    eng::ClaimSingleInstance(Instance, this);
    makeLists();
}

void CharIconManager::OnDestroy() {
    // A duplicate being destroyed must not clear the reference to the registered instance.
    if (Instance.get() == this) Instance.reset();
    releaseAll();
}

}  // namespace core
