// A player with enough experience for the chainsaw opens the power-up page, switches everything
// off, switches the chainsaw on, leaves with BACK and starts a match: the match drops chainsaws
// and nothing else.
#include <gtest/gtest.h>

#include <vector>

#include "content/SceneIndex.h"
#include "core/GameManager.h"
#include "core/Item.h"
#include "core/PowerUpFile.h"
#include "core/SaveManager.h"
#include "core/WeaponId.h"
#include "core/powerUpManager.h"
#include "engine/input/InputModule.h"
#include "engine/object/Object.h"
#include "engine/physics/Physics2DModule.h"
#include "menus/MenuManager.h"
#include "support/MenuFixture.h"

namespace {

constexpr int kChainsaw = static_cast<int>(core::WeaponId::chainsaw);

class PowerUpChoice : public MenuTest {
protected:
    void installModules() override {
        eng::physics::install(*engine);
        eng::input::install(*engine, true);
        MenuTest::installModules();
    }
    void press(const std::string& name) {
        eng::ui::Button* b = control(name);
        ASSERT_TRUE(b && b->gameObject().activeInHierarchy()) << name;
        b->Press();
        frames(1);
    }
};

TEST_F(PowerUpChoice, OnlyTheKindLeftOnDropsInTheNextMatch) {
    core::SaveManager& save = *core::SaveManager::Instance;
    int chainsawXp = -1;
    for (const auto& r : save.rewardTrack.rewards)
        if (r.rewardType == core::RewardType::Weapon && r.amount == kChainsaw) chainsawXp = r.requiredXp;
    ASSERT_GT(chainsawXp, 0) << "the track has the chainsaw";
    save.Data.progression.xp = static_cast<float>(chainsawXp);
    ASSERT_TRUE(save.SaveGame());
    engine->scenes().LoadScene(content::kMenuScene);
    engine->runSeconds(1.f, kFrame);

    press("optionbtn");
    press("parambtn");
    press("allPowerUps");  // all on
    press("allPowerUps");  // all off
    press("powerUp" + std::to_string(kChainsaw));
    press("returnParamBtn");
    const auto saved = core::PowerUpFile::read();
    ASSERT_TRUE(saved);
    std::vector<bool> want(static_cast<size_t>(core::WeaponIdCount), false);
    want[static_cast<size_t>(kChainsaw)] = true;
    EXPECT_EQ(saved->values, want);

    menu().setOptionPage(false);
    press("player1Btn");
    press("fightBtn");
    for (int i = 0; i < 60 && !core::GameManager::Instance; ++i) frames(1);
    ASSERT_TRUE(core::GameManager::Instance);
    auto* spawner = engine->findObjectOfType<core::powerUpManager>();
    ASSERT_TRUE(spawner);
    // Items are looked at every half second: a fighter may have taken (and so hidden) every
    // item dropped by the end.
    std::vector<int> dropped;
    for (int i = 0; i < 24; ++i) {
        engine->runSeconds(0.5f, kFrame);
        for (const core::Item* item : eng::FindObjectsOfType<core::Item>()) dropped.push_back(item->kind);
    }
    EXPECT_EQ(spawner->powerInGame_Number, std::vector<int>{kChainsaw});
    ASSERT_FALSE(dropped.empty()) << "the match dropped items";
    for (int kind : dropped) EXPECT_EQ(kind, kChainsaw);
}

}  // namespace
