// Experience, the daily multipliers, the reward track and the unlock and select operations.
#include <gtest/gtest.h>

#include <limits>

#include "core/InGameReward.h"
#include "core/PersistentObjects.h"
#include "core/SaveManager.h"
#include "core/Settings.h"
#include "engine/object/GameObject.h"
#include "engine/platform/Files.h"
#include "support/CoreFixture.h"

namespace {

using core::RewardDefinition;
using core::RewardType;
using core::SaveManager;

// Drives the save manager through its public operations and checks the results in its Data, in the
// save file and at the pop-up. A test calls boot() first, since that creates the persistent
// objects and hands back the manager they set up. The reward tests then put their own short track
// in place and call AddXP, so the thresholds a gain crosses are known in advance. Whether an
// operation wrote to disk is judged from the text of the main file and from the presence of its
// backup.
class Progression : public CoreTest {
protected:
    SaveManager& boot() {
        core::createPersistentObjects();
        engine->runFrames(1, 1.f / 60.f);
        return *SaveManager::Instance;
    }
    std::filesystem::path mainFile() const { return file(std::string(core::Settings::SaveFileName)); }
    // A file that cannot be read gives empty text, so a comparison of two texts means something
    // only after boot() has written the file.
    std::string mainText() const { return eng::Files::readBytes(mainFile()).value_or(""); }
    // A save after the first start's write leaves a backup behind.
    bool savedSinceStart() const {
        return eng::Files::exists(mainFile().string() + std::string(core::Settings::SaveBackupSuffix));
    }

    static RewardDefinition reward(std::string id, int xp, RewardType type, int amount = 0) {
        RewardDefinition r;
        r.rewardId = id;
        r.displayName = "the " + id;
        r.requiredXp = xp;
        r.rewardType = type;
        r.amount = amount;
        return r;
    }
};

TEST_F(Progression, TheDailyMultiplierFollowsTheUnlocksOfTheDay) {
    SaveManager& save = boot();
    // Indexed by the unlocks of the day. The row is not a steady fall: it returns to 1.0 at four
    // unlocks, and from six on it stays at 0.2. With three unlocks, 10 points add 4.
    const float expected[] = {1.0f, 0.75f, 0.5f, 0.4f, 1.0f, 0.3f, 0.2f, 0.2f, 0.2f};
    for (int unlocks = 0; unlocks < 9; ++unlocks) {
        SCOPED_TRACE(unlocks);
        save.Data.progression.dailyUnlocksToday = unlocks;
        // The total grows from pass to pass, so only the difference counts. The unlock counter is
        // set afresh in each pass, so a grant made by the previous gain cannot shift the index.
        const float before = save.Data.progression.xp;
        save.AddXP(10.f);
        EXPECT_FLOAT_EQ(save.Data.progression.xp - before, 10.f * expected[unlocks]);
    }
    // A count below zero is read like zero unlocks. With an empty multiplier list the result is
    // 1.0 too, although three unlocks gave 0.4 a moment ago.
    save.Data.progression.dailyUnlocksToday = -4;
    EXPECT_FLOAT_EQ(save.currentXpMultiplier(), 1.0f);
    save.dailyXpMultipliers.clear();
    save.Data.progression.dailyUnlocksToday = 3;
    EXPECT_FLOAT_EQ(save.currentXpMultiplier(), 1.0f);
}

TEST_F(Progression, ANewDayResetsTheDailyCountersAtTheNextGain) {
    SaveManager& save = boot();
    save.Data.progression.dailyUnlocksToday = 6;
    save.Data.progression.dailyXpEarnedToday = 50.f;
    save.AddXP(10.f);
    EXPECT_FLOAT_EQ(save.Data.progression.dailyXpEarnedToday, 52.f);  // the same day: 0.2
    // The reset has to come before the multiplier is chosen: with six unlocks still counted the
    // gain would be 2, not 10, and it would be added to the 52 of the day before.
    setToday({2024, 5, 2, 9, 0, 0});
    save.AddXP(10.f);
    EXPECT_EQ(save.Data.progression.dailyProgressDate, "2024-05-02");
    EXPECT_FLOAT_EQ(save.Data.progression.dailyXpEarnedToday, 10.f);  // a new day: 1.0
    EXPECT_EQ(save.Data.progression.dailyUnlocksToday, 0);
}

TEST_F(Progression, AGainCrossingSeveralThresholdsGrantsThemAllInTrackOrder) {
    SaveManager& save = boot();
    save.rewardTrack.rewards = {
        reward("sword", 10, RewardType::Weapon),
        reward("coins50", 20, RewardType::Coins, 50),
        reward("", 25, RewardType::Gems, 5),  // no id: never granted
        reward("ape", 30, RewardType::Character, 2),
        reward("sword", 35, RewardType::Weapon),  // listed twice: granted once
        reward("lava", 40, RewardType::Map),
        reward("gold", 45, RewardType::Skin),
        reward("gems3", 50, RewardType::Gems, 3),
        reward("fireGun", 60, RewardType::WeaponVariant),
        reward("far", 500, RewardType::Map),
    };
    // No unlocks are counted yet, so the gain is the full 55. It passes the thresholds up to 50
    // and stops short of 60; the grants made on the way do not shrink the gain itself.
    save.AddXP(55.f);
    const auto& p = save.Data.progression;
    EXPECT_EQ(p.claimedRewardIds, (std::vector<std::string>{"sword", "coins50", "ape", "lava", "gold", "gems3"}));
    // Coins and gems count as unlocks of the day like items do; the entry without an id and the
    // second "sword" do not.
    EXPECT_EQ(p.dailyUnlocksToday, 6);
    EXPECT_EQ(save.Data.currencies.coins, 50);
    // Three and not eight: the five gems of the entry without an id are not paid out.
    EXPECT_EQ(save.Data.currencies.gems, 3);
    EXPECT_EQ(save.Data.unlocks.ownedWeaponIds, (std::vector<std::string>{"weapon_gun", "sword"}));
    EXPECT_EQ(save.Data.unlocks.ownedCharacterIds, (std::vector<std::string>{"char_mechas", "ape"}));
    EXPECT_EQ(save.Data.unlocks.ownedMapIds, (std::vector<std::string>{"map_city", "lava"}));
    EXPECT_EQ(save.Data.unlocks.ownedSkinIds, (std::vector<std::string>{"skin_default", "gold"}));
    // Saved at once, and the next gain uses the lowered multiplier (six grants today: 0.2).
    EXPECT_EQ(save.debugClaimedRewardIds, p.claimedRewardIds);
    // 25 * 0.2 = 5 brings the total to exactly 60, which shows that reaching a threshold is enough
    // to be granted its reward.
    save.AddXP(25.f);
    EXPECT_FLOAT_EQ(p.xp, 60.f);
    EXPECT_EQ(p.claimedRewardIds.back(), "fireGun");
}

TEST_F(Progression, ThePopUpHearsOfWeaponsVariantsAndCharactersOnly) {
    SaveManager& save = boot();
    struct PopUp : core::InGameReward {
        std::vector<std::string> shown;
        std::vector<std::pair<int, int>> slots;
        void revealReward(const core::RewardDefinition& r, int slot, int ofBooking) override {
            shown.push_back(r.rewardId);
            slots.emplace_back(slot, ofBooking);
        }
    };
    auto* popup = eng::GameObject::Create("reward")->AddComponent<PopUp>();
    save.rewardTrack.rewards = {reward("coins", 1, RewardType::Coins, 5), reward("skin", 2, RewardType::Skin)};
    save.AddXP(5.f);
    EXPECT_FALSE(popup->hasUnlocked);
    // Two grants are already counted today, so the next gain is 5 * 0.5 = 2.5 and the total
    // becomes 7.5. Both new thresholds, 6 and 7, lie below that.
    save.rewardTrack.rewards.push_back(reward("tank", 6, RewardType::Character, 4));
    save.rewardTrack.rewards.push_back(reward("iceGun", 7, RewardType::WeaponVariant));
    save.AddXP(5.f);
    EXPECT_TRUE(popup->hasUnlocked);
    // The reveals are booked for later, not made inside AddXP, so time has to run before the
    // recorded lists can be compared.
    EXPECT_TRUE(popup->IsInvoking("revealReward"));
    // Two reveals, each with its own reward, as two places of one booking.
    engine->runSeconds(1.4f, 0.02f);
    EXPECT_EQ(popup->shown, (std::vector<std::string>{"tank", "iceGun"}));
    EXPECT_EQ(popup->slots, (std::vector<std::pair<int, int>>{{0, 2}, {1, 2}}));
}

TEST_F(Progression, WithoutThePopUpAGrantIsStillRecorded) {
    SaveManager& save = boot();
    save.rewardTrack.rewards = {reward("saw", 1, RewardType::Weapon)};
    save.AddXP(1.f);
    EXPECT_EQ(save.Data.unlocks.ownedWeaponIds.back(), "saw");
}

TEST_F(Progression, OperationsThatChangeNothingWriteNothing) {
    SaveManager& save = boot();
    const std::string before = mainText();
    save.AddXP(0.f);
    save.AddXP(-3.f);
    save.AddXP(std::numeric_limits<float>::quiet_NaN());
    save.AddXP(std::numeric_limits<float>::infinity());
    save.SelectMap("map_not_owned");
    save.SelectWeapon("");
    EXPECT_EQ(mainText(), before);
    // The same text could also come from writing the same data again; the missing backup rules
    // that out.
    EXPECT_FALSE(savedSinceStart());
    EXPECT_FLOAT_EQ(save.Data.progression.xp, 0.f);
    EXPECT_EQ(save.Data.equipped.selectedMapId, core::Settings::DefaultMapId);
}

TEST_F(Progression, UnlockingWritesEvenWhenNothingIsAdded) {
    SaveManager& save = boot();
    // The empty id is not added to the list, yet the save still happens.
    save.UnlockSkin("");
    EXPECT_TRUE(savedSinceStart());
    EXPECT_EQ(save.Data.unlocks.ownedSkinIds, std::vector<std::string>{std::string(core::Settings::DefaultSkinId)});
    save.UnlockSkin(std::string(core::Settings::DefaultSkinId));
    EXPECT_EQ(save.Data.unlocks.ownedSkinIds.size(), 1u);
}

TEST_F(Progression, CoinsSaturateInsteadOfWrapping) {
    SaveManager& save = boot();
    save.AddCoins(std::numeric_limits<int>::max() - 1);
    save.AddCoins(10);
    EXPECT_EQ(save.Data.currencies.coins, std::numeric_limits<int>::max());
    // The maximum plus the minimum is -1, which still fits; the second call would go below the
    // range and is held at the minimum.
    save.AddCoins(std::numeric_limits<int>::min());
    save.AddCoins(std::numeric_limits<int>::min());
    EXPECT_EQ(save.Data.currencies.coins, std::numeric_limits<int>::min());
}

TEST_F(Progression, SelectingAnOwnedItemIsSaved) {
    SaveManager& save = boot();
    // Selecting needs ownership, so the unlock has to come first. After restart() the choice can
    // only come from the file, and boot() supplies a new reference to the manager.
    save.UnlockCharacter("snake");
    save.SelectCharacter("snake");
    EXPECT_EQ(save.Data.equipped.selectedCharacterId, "snake");
    restart();
    EXPECT_EQ(boot().Data.equipped.selectedCharacterId, "snake");
}

}  // namespace
