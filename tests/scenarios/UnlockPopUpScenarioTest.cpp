// A computer-only fight on a fresh data folder: its experience reaches the first reward of the
// track, whose card comes up on the end screen, and the weapon starts the replayed match.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/GAME_STATE.h"
#include "core/GameManager.h"
#include "core/Item.h"
#include "core/PowerUpFile.h"
#include "core/SaveManager.h"
#include "core/Settings.h"
#include "core/powerUpManager.h"
#include "engine/object/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "menus/InGameReward.h"
#include "menus/ItemExp_UI.h"
#include "support/MatchScenarioFixture.h"

namespace {

// Plays one whole match with real frames and follows a single reward from the save's track through
// everything it touches: the pop-up's flag and card, the end screen, the power-up file, the weapon
// set for the next round and the first item of the replay. The steps build on each other, so their
// order matters: the reward has to be off before the fight, and the waits for the card count from
// the frame in which the pop-up's flag goes up.
class UnlockPopUpScenario : public MatchScenarioFixture {
protected:
    // Looks the pop-up up again on each call, so the list shows the cards of that moment. It is
    // empty when there is no pop-up or no content, and children without the card component are
    // skipped.
    std::vector<menus::ItemExp_UI*> cards() {
        std::vector<menus::ItemExp_UI*> out;
        auto* popup = dynamic_cast<menus::InGameReward*>(core::InGameReward::instance.get());
        if (!popup || !popup->content) return out;
        for (eng::Transform* t : popup->content->transform().children())
            if (auto* c = t->gameObject().GetComponent<menus::ItemExp_UI>()) out.push_back(c);
        return out;
    }
};

TEST_F(UnlockPopUpScenario, TheFirstRewardIsAnnouncedAndStartsTheReplay) {
    bootMatch({.bots = 2, .characters = {"kaiju", "ape"}, .mode = "fight"});
    engine->runFrames(2, kFrame);
    auto* popup = dynamic_cast<menus::InGameReward*>(core::InGameReward::instance.get());
    ASSERT_TRUE(popup) << "the match scene has its unlock pop-up";
    const core::RewardDefinition first = core::SaveManager::Instance->rewardTrack.rewards.at(0);
    ASSERT_EQ(first.rewardType, core::RewardType::Weapon);
    engine->runSeconds(0.2f, kFrame);
    ASSERT_TRUE(core::powerUpManager::instance);
    // The reward's amount serves as the weapon kind and as the index into the power list and the
    // saved file. Were this kind already on, the file check further down would prove nothing.
    ASSERT_FALSE(core::powerUpManager::instance->listOfPower.at(static_cast<size_t>(first.amount)))
        << "the first reward is a kind a fresh install leaves off";

    for (int i = 0; i < 60 * 120 && !popup->hasUnlocked; ++i) engine->runFrames(1, kFrame);
    ASSERT_TRUE(popup->hasUnlocked) << "the fight ended with the first reward reached";
    // Two waits bracket the card's delay: none after 1.3 s, exactly one after 1.4 s.
    engine->runSeconds(1.3f, kFrame);
    EXPECT_TRUE(cards().empty());
    engine->runSeconds(0.1f, kFrame);
    ASSERT_EQ(cards().size(), 1u);
    EXPECT_NE(cards()[0]->rewardName->text.find(first.displayName), std::string::npos);

    // The end screen is up, without its rate offer; the card has come in with its weapon picture.
    engine->runSeconds(1.f, kFrame);
    core::GameManager* gm = core::GameManager::Instance.get();
    ASSERT_TRUE(gm);
    EXPECT_TRUE(gm->replayBtn->activeSelf());
    EXPECT_FALSE(gm->IsInvoking(std::string(core::Settings::CallOfferRateButton)));
    EXPECT_TRUE(cards()[0]->iconImage->sprite);
    EXPECT_NEAR(cards()[0]->transform().localScale().x, 1.f, 0.01f);
    EXPECT_EQ(core::GAME_STATE::instance->WEAPON_NEXT_ROUND, first.amount);
    auto file = core::PowerUpFile::read();
    ASSERT_TRUE(file);
    EXPECT_TRUE(file->values.at(static_cast<size_t>(first.amount)));

    // The reference turns empty once the old manager is destroyed, which is how the loop sees the
    // reload; the raw pointers to the old scene must not be used after that.
    eng::Ref<core::GameManager> old(gm);
    gm->btnReplay();
    for (int i = 0; i < 600 && old; ++i) engine->runFrames(1, kFrame);
    ASSERT_FALSE(old) << "the match scene was loaded again";
    // The fighters take their start items almost at once: look at the first ones that appear.
    int firstKind = -1;
    for (int i = 0; i < 90 && firstKind < 0; ++i) {
        engine->runFrames(1, kFrame);
        auto items = eng::FindObjectsOfType<core::Item>();
        if (!items.empty()) firstKind = items.front()->kind;
    }
    ASSERT_GE(firstKind, 0) << "the replay starts with items at the start points";
    EXPECT_EQ(firstKind, first.amount);
    // The weapon choice lasts for one match: it is back to -1 once the replay has used it.
    EXPECT_EQ(core::GAME_STATE::instance->WEAPON_NEXT_ROUND, -1);
    ASSERT_TRUE(core::InGameReward::instance);
    EXPECT_FALSE(core::InGameReward::instance->hasUnlocked);
}

}  // namespace
