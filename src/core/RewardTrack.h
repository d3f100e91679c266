#pragma once
#include <string>
#include <vector>

namespace core {

enum class RewardType : int { Weapon = 0, Character = 1, Skin = 2, Map = 3, Coins = 4, Gems = 5, WeaponVariant = 6 };
enum class WeaponVariantType : int { normal = 0, fire = 1, ice = 2, mega = 3 };

// One entry of the reward track (authored data).
struct RewardDefinition {
    std::string rewardId;     // the id granted and kept in the claimed list; empty is never granted
    std::string displayName;
    int requiredXp = 0;       // granted once the experience reaches it
    RewardType rewardType = RewardType::Weapon;
    WeaponVariantType variantType = WeaponVariantType::normal;
    int weapon = 0;           // the weapon's sprite id (a weapon kind value); read by the screens only
    int amount = 0;           // coins or gems given; the character number; the pick-up kind
};

// The ordered rewards that experience unlocks.
struct RewardTrack {
    std::vector<RewardDefinition> rewards;
};

}  // namespace core
