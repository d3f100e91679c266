// The authored reward track: every pick-up kind a fresh install lacks comes once, by its kind
// number, under a stable id, on experience that never falls from 2 to the end of the track.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>

#include "content/CharacterListContent.h"
#include "content/RewardTrackContent.h"
#include "core/KindAddresses.h"
#include "core/PowerUpFile.h"
#include "core/WeaponId.h"

namespace {

using core::RewardType;
using core::WeaponVariantType;

// Walks the authored track once in order, checks each entry against its predecessor and the weapon
// name table, and tallies kinds, fighters, coins and gems on the way. The tallies are compared
// afterwards with the fighters' own rewards and the kinds of a fresh install, so a missing or
// doubled entry shows up there. An entry's amount is a kind number for weapons and their variants
// but a quantity for the rest, which is why the loop splits on the reward type.
constexpr int kMinXpApart = 4;

// Case matters, and the part may stand anywhere in the name.
bool has(std::string_view name, std::string_view part) { return name.find(part) != std::string_view::npos; }

TEST(RewardTrackContent, EveryOtherPickUpKindOnceOnRisingExperience) {
    const core::RewardTrack track = content::authoredRewardTrack();
    // Fatal, because front() and back() below are undefined on an empty track.
    ASSERT_FALSE(track.rewards.empty());
    const auto& first = track.rewards.front();
    EXPECT_EQ(first.requiredXp, 2) << "one finished match reaches the first reward";
    EXPECT_TRUE(first.rewardType == RewardType::Weapon || first.rewardType == RewardType::WeaponVariant);
    EXPECT_EQ(track.rewards.back().requiredXp, 291) << "the track ends where experience stops being booked";

    std::set<std::string> ids;
    // Entries per kind number. A kind that never came reads as 0 through operator[], which the
    // last loop relies on.
    std::map<int, int> kinds;
    const int items = static_cast<int>(core::KindAddresses::itemTemplates().size());
    int coins = 0, gems = 0;
    std::map<std::string, int> fighters;
    for (size_t i = 0; i < track.rewards.size(); ++i) {
        const auto& r = track.rewards[i];
        SCOPED_TRACE(r.rewardId);
        EXPECT_FALSE(r.displayName.empty());
        EXPECT_TRUE(ids.insert(r.rewardId).second) << "ids are unique";
        // The reward window lays the cards out by experience: four points keep neighbours a
        // card's width apart.
        if (i > 0) {
            // After the first reward at 2, the next may come at 6 at the earliest. Because the gap
            // is positive, this also proves that experience rises strictly.
            EXPECT_GE(r.requiredXp - track.rewards[i - 1].requiredXp, kMinXpApart);
        }
        if (r.rewardType == RewardType::Character) ++fighters[r.rewardId];
        if (r.rewardType == RewardType::Coins) ++coins;
        if (r.rewardType == RewardType::Gems) ++gems;
        if (r.rewardType != RewardType::Weapon && r.rewardType != RewardType::WeaponVariant) {
            EXPECT_GT(r.amount, 0);
            continue;
        }
        // Kind 0 is valid, so only negative numbers fail. Both range checks are fatal because the
        // amount indexes the name table below.
        ASSERT_GE(r.amount, 0);
        ASSERT_LT(r.amount, items);
        EXPECT_EQ(r.weapon, r.amount);
        ++kinds[r.amount];
        const std::string_view name = core::WeaponIdNames[static_cast<size_t>(r.amount)];
        EXPECT_EQ(r.rewardId, "weapon." + std::string(name));
        const bool variant = has(name, "Fire") || has(name, "Ice") || has(name, "Big") || has(name, "Fast") ||
                             has(name, "Bounce") || has(name, "Mega");
        EXPECT_EQ(r.rewardType, variant ? RewardType::WeaponVariant : RewardType::Weapon);
        // Only three of the six variant words have a variant type of their own. A name with "Big",
        // "Fast" or "Bounce" is still a WeaponVariant reward, but its type stays normal.
        const WeaponVariantType want = has(name, "Fire")  ? WeaponVariantType::fire
                                       : has(name, "Ice") ? WeaponVariantType::ice
                                       : has(name, "Mega") ? WeaponVariantType::mega
                                                           : WeaponVariantType::normal;
        EXPECT_EQ(r.variantType, want);
    }
    // Every fighter that experience unlocks is on the track once, at its own experience.
    for (const core::RewardDefinition& f : content::characterRewards()) {
        EXPECT_EQ(fighters[f.rewardId], 1) << f.rewardId;
        const auto on = std::find_if(track.rewards.begin(), track.rewards.end(),
                                     [&](const core::RewardDefinition& r) { return r.rewardId == f.rewardId; });
        // The count check above does not stop the test, so a fighter missing from the track gets
        // here with the end iterator.
        if (on != track.rewards.end()) {
            EXPECT_EQ(on->requiredXp, f.requiredXp) << f.rewardId;
        }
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
