#pragma once
#include <cstdint>
#include <memory>

#include "core/RewardTrack.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"

namespace core {

// The match screen's reward pop-up. The save manager hands it every weapon, weapon-variant and
// character reward it grants; each one is revealed 1.35 s later with the reward it came with.
// revealReward builds the card; the screens override it.
class InGameReward : public eng::Component {
public:
    // The pop-up of the current scene (the last one created); cleared when it goes.
    static eng::Ref<InGameReward> instance;

    // Set once a reward is accepted for announcement; the end screen then skips its follow-up.
    bool hasUnlocked = false;

    static constexpr float RevealDelay = 1.35f;

    void Awake() override;
    void OnDestroy() override;

    // Weapon, Character and WeaponVariant rewards are revealed 1.35 s later, each with its own
    // reward; other types are ignored.
    void unlockNewItem(const RewardDefinition& reward);

protected:
    // `slot` is the reward's place among those accepted in the same frame (one booking), and
    // `ofBooking` how many there were, so that their cards can stand side by side.
    virtual void revealReward(const RewardDefinition& reward, int slot, int ofBooking) {
        (void)reward;
        (void)slot;
        (void)ofBooking;
    }

private:
    uint64_t bookingFrame_ = 0;
    // How many rewards the current booking has; shared by its scheduled reveals.
    std::shared_ptr<int> bookingSize_;
};

}  // namespace core
