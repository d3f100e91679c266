#pragma once
#include <optional>

#include "core/RewardTrack.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"

namespace core {

// The match screen's reward pop-up. The save manager hands it every weapon, weapon-variant and
// character reward it grants; the pop-up announces the reward pending at reveal time.
// revealReward builds the card; the screens override it.
class InGameReward : public eng::Component {
public:
    // The pop-up of the current scene (the last one created).
    static eng::Ref<InGameReward> instance;

    // Set once a reward is accepted for announcement; the end screen then skips its follow-up.
    bool hasUnlocked = false;

    static constexpr float RevealDelay = 1.35f;

    void Awake() override;

    // Weapon, Character and WeaponVariant rewards become the pending reward and are revealed
    // 1.35 s later; other types are ignored.
    void unlockNewItem(const RewardDefinition& reward);

    const std::optional<RewardDefinition>& pendingReward() const { return pending_; }

protected:
    virtual void revealReward() {}

private:
    std::optional<RewardDefinition> pending_;
};

}  // namespace core
