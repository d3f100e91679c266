// The authored reward track: every pick-up kind a fresh install lacks comes once, by its kind
// number, under a stable id, on experience that never falls from 2 to the end of the track.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>

#include "content/RewardTrackContent.h"
#include "core/KindAddresses.h"
#include "core/PowerUpFile.h"
#include "core/WeaponId.h"

namespace {

using core::RewardType;
using core::WeaponVariantType;

bool has(std::string_view name, std::string_view part) { return name.find(part) != std::string_view::npos; }

TEST(RewardTrackContent, EveryOtherPickUpKindOnceOnRisingExperience) {
    const core::RewardTrack track = content::authoredRewardTrack();
    ASSERT_FALSE(track.rewards.empty());
    const auto& first = track.rewards.front();
    EXPECT_EQ(first.requiredXp, 2) << "one finished match reaches the first reward";
    EXPECT_TRUE(first.rewardType == RewardType::Weapon || first.rewardType == RewardType::WeaponVariant);
    EXPECT_EQ(track.rewards.back().requiredXp, 291) << "the track ends where experience stops being booked";

    std::set<std::string> ids;
    std::map<int, int> kinds;
    const int items = static_cast<int>(core::KindAddresses::itemTemplates().size());
    int coins = 0, gems = 0;
    for (size_t i = 0; i < track.rewards.size(); ++i) {
        const auto& r = track.rewards[i];
        SCOPED_TRACE(r.rewardId);
        EXPECT_FALSE(r.displayName.empty());
        EXPECT_TRUE(ids.insert(r.rewardId).second) << "ids are unique";
        if (i > 0) {
            EXPECT_GT(r.requiredXp, track.rewards[i - 1].requiredXp);
        }
        if (r.rewardType == RewardType::Coins) ++coins;
        if (r.rewardType == RewardType::Gems) ++gems;
        if (r.rewardType != RewardType::Weapon && r.rewardType != RewardType::WeaponVariant) {
            EXPECT_GT(r.amount, 0);
            continue;
        }
        ASSERT_GE(r.amount, 0);
        ASSERT_LT(r.amount, items);
        EXPECT_EQ(r.weapon, r.amount);
        ++kinds[r.amount];
        const std::string_view name = core::WeaponIdNames[static_cast<size_t>(r.amount)];
        EXPECT_EQ(r.rewardId, "weapon." + std::string(name));
        const bool variant = has(name, "Fire") || has(name, "Ice") || has(name, "Big") || has(name, "Fast") ||
                             has(name, "Bounce") || has(name, "Mega");
        EXPECT_EQ(r.rewardType, variant ? RewardType::WeaponVariant : RewardType::Weapon);
        const WeaponVariantType want = has(name, "Fire")  ? WeaponVariantType::fire
                                       : has(name, "Ice") ? WeaponVariantType::ice
                                       : has(name, "Mega") ? WeaponVariantType::mega
                                                           : WeaponVariantType::normal;
        EXPECT_EQ(r.variantType, want);
    }
    EXPECT_GT(coins, 0);
    EXPECT_GT(gems, 0);

    const auto& fresh = core::PowerUpFile::FreshInstallKinds;
    for (int k = 0; k < core::WeaponIdCount; ++k) {
        const bool freshKind = std::find(fresh.begin(), fresh.end(), static_cast<core::WeaponId>(k)) != fresh.end();
        EXPECT_EQ(kinds[k], freshKind ? 0 : 1) << core::WeaponIdNames[static_cast<size_t>(k)];
    }
}

}  // namespace
