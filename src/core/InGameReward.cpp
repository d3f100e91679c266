/*
 * Schedules a delayed reveal for each accepted reward, numbering those of the same frame from 0
 * through a shared counter.
 */
#include "core/InGameReward.h"

#include "engine/object/Time.h"

namespace core {

eng::Ref<InGameReward> InGameReward::instance;

void InGameReward::Awake() { instance = eng::Ref<InGameReward>(this); }

void InGameReward::OnDestroy() {
    if (instance.get() == this) instance.reset();
}

void InGameReward::unlockNewItem(const RewardDefinition& reward) {
    switch (reward.rewardType) {
        case RewardType::Weapon:
        case RewardType::WeaponVariant:
        case RewardType::Character: break;
        default: return;
    }
    hasUnlocked = true;
    const uint64_t frame = eng::Time::frameCount();
    if (frame != bookingFrame_ || !bookingSize_) {
        bookingFrame_ = frame;
        // A fresh counter leaves reveals still pending from an earlier frame with their own total.
        bookingSize_ = std::make_shared<int>(0);
    }
    const int slot = (*bookingSize_)++;
    // The counter is read when the reveal runs, so slot 0 of three still gets 3.
    Invoke("revealReward", RevealDelay, [this, reward, slot, size = bookingSize_] { revealReward(reward, slot, *size); });
}

}  // namespace core
