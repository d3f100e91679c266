#include "core/InGameReward.h"

namespace core {

eng::Ref<InGameReward> InGameReward::instance;

void InGameReward::Awake() { instance = eng::Ref<InGameReward>(this); }

void InGameReward::unlockNewItem(const RewardDefinition& reward) {
    switch (reward.rewardType) {
        case RewardType::Weapon:
        case RewardType::WeaponVariant:
        case RewardType::Character:
            pending_ = reward;
            hasUnlocked = true;
            Invoke("revealReward", RevealDelay, [this] { revealReward(); });
            break;
        default: break;
    }
}

}  // namespace core
