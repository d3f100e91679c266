// The least forms of the services other subsystems fill in: victory counters, music player,
// reward pop-up and the sprite-cache hook.
#include <gtest/gtest.h>

#include "core/InGameReward.h"
#include "core/SpriteCacheHook.h"
#include "core/musicManager.h"
#include "core/victoryCount.h"
#include "engine/object/GameObject.h"
#include "engine/object/Object.h"
#include "support/EngineFixture.h"

namespace {

constexpr int kOtherScene = 7;

// The services here are built by hand in an otherwise bare engine, to check how they keep a single
// instance and when they let go of it.
class NeighbourServices : public EngineTest {
protected:
    void changeScene() {
        engine->scenes().registerScene(kOtherScene, "other", [] {});
        engine->scenes().LoadScene(kOtherScene);
        // The frame after LoadScene lets the change take place, so what a test looks at next has
        // lived through it.
        engine->runFrames(1, 1.f / 60.f);
    }
};

TEST_F(NeighbourServices, VictoryCountersAndTheMusicPlayerExistOnceAndSurviveSceneChanges) {
    auto* wins = eng::GameObject::Create("victories")->AddComponent<core::victoryCount>();
    auto* music = eng::GameObject::Create("music")->AddComponent<core::musicManager>();
    wins->victoryPl3 = 2;
    auto* winsCopy = eng::GameObject::Create("victories copy");
    winsCopy->AddComponent<core::victoryCount>();
    auto* musicCopy = eng::GameObject::Create("music copy");
    musicCopy->AddComponent<core::musicManager>();
    // The copies are already marked for destruction when AddComponent returns, without a frame in
    // between, so a second instance never gets to run.
    EXPECT_TRUE(winsCopy->isDestroying());
    EXPECT_TRUE(musicCopy->isDestroying());

    changeScene();
    ASSERT_EQ(core::victoryCount::instance.get(), wins);
    // The count of 2 shows that the original object itself came through, not a fresh one under the
    // same name.
    EXPECT_EQ(core::victoryCount::instance->victoryPl3, 2);
    EXPECT_EQ(core::musicManager::Instance.get(), music);

    // The match manager destroys the music player on the way home; the next one takes its place.
    eng::Destroy(&music->gameObject());
    engine->runFrames(1, 1.f / 60.f);
    // The static reference has to empty with its object; otherwise the next player would find the
    // place taken and destroy itself as a copy.
    EXPECT_FALSE(core::musicManager::Instance);
    auto* next = eng::GameObject::Create("music")->AddComponent<core::musicManager>();
    EXPECT_EQ(core::musicManager::Instance.get(), next);
}

TEST_F(NeighbourServices, TheRewardPopUpRevealsItsPendingReward135SecondsLater) {
    // Overrides the reveal to count the calls and keep the reward's id, so the test needs no real
    // pop-up.
    struct PopUp : core::InGameReward {
        int reveals = 0;
        std::string shown;
        void revealReward(const core::RewardDefinition& reward, int, int) override {
            ++reveals;
            shown = reward.rewardId;
        }
    };
    auto* popup = eng::GameObject::Create("reward")->AddComponent<PopUp>();
    ASSERT_EQ(core::InGameReward::instance.get(), popup);
    core::RewardDefinition coins;
    coins.rewardId = "coins";
    coins.rewardType = core::RewardType::Coins;
    popup->unlockNewItem(coins);
    // Coins do not make a pending reward; a character, as below, does.
    EXPECT_FALSE(popup->hasUnlocked);

    core::RewardDefinition ape;
    ape.rewardId = "ape";
    ape.rewardType = core::RewardType::Character;
    popup->unlockNewItem(ape);
    EXPECT_TRUE(popup->hasUnlocked);
    // The delay is 1.35 seconds, the 135 of the test's name. Nothing has been shown after 1.3
    // seconds, and the next 0.1 passes the mark.
    engine->runSeconds(1.3f, 0.01f);
    EXPECT_EQ(popup->reveals, 0);
    engine->runSeconds(0.1f, 0.01f);
    // Exactly one reveal, and of the ape: the coins offered earlier were not queued.
    EXPECT_EQ(popup->reveals, 1);
    EXPECT_EQ(popup->shown, "ape");

    // The instance goes with its object.
    eng::Destroy(&popup->gameObject());
    engine->runFrames(1, 0.01f);
    EXPECT_FALSE(core::InGameReward::instance);
}

TEST_F(NeighbourServices, ClearCacheRunsTheInstalledOperationOfTheCurrentEngine) {
    core::SpriteCacheHook::ClearCache();  // nothing installed: nothing happens
    int clears = 0;
    // The operation belongs to the engine it is installed on, while ClearCache takes no argument
    // and finds it through the current engine.
    core::SpriteCacheHook::install(*engine, [&clears] { ++clears; });
    core::SpriteCacheHook::ClearCache();
    EXPECT_EQ(clears, 1);
}

}  // namespace
