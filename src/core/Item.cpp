/*
 * Adds an item to the current spawner's count once, and remembers that spawner so repeated or
 * unmatched calls change nothing.
 */
#include "core/Item.h"

#include "core/powerUpManager.h"

namespace core {

void Item::OnEnable() {
    powerUpManager* spawner = powerUpManager::instance.get();
    if (!spawner || countedBy_) return;
    ++spawner->NUMBER_ITEM;
    countedBy_ = spawner;
}

void Item::OnDisable() {
    if (powerUpManager* spawner = countedBy_.get()) --spawner->NUMBER_ITEM;
    countedBy_.reset();
}

}  // namespace core
