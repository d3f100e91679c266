// The pick-up spawner and the power-up settings file: which kinds may appear, the start items,
// the limits of the timed drops and the loading of item templates.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "content/services/ServiceContent.h"
#include "core/GAME_STATE.h"
#include "core/Item.h"
#include "core/KindAddresses.h"
#include "core/PowerUpFile.h"
#include "core/WeaponId.h"
#include "core/powerUpManager.h"
#include "engine/assets/Assets.h"
#include "engine/object/GameObject.h"
#include "engine/object/Object.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Physics2DModule.h"
#include "engine/platform/Files.h"
#include "support/CoreFixture.h"

namespace {

using core::PowerUpFile;
using core::powerUpManager;

constexpr int kKinds = core::WeaponIdCount;

class PowerUps : public CoreTest {
protected:
    void SetUp() override {
        CoreTest::SetUp();
        // The items carry a trigger on a body; with no gravity they never sink from where they appear.
        eng::physics::install(*engine);
        eng::Physics2D::setGravity({0.f, 0.f});
        content::registerServiceContent(*engine);
        state = eng::GameObject::Create("GAME_STATE")->AddComponent<core::GAME_STATE>();
    }
    std::vector<bool> only(std::initializer_list<int> kinds, int size = kKinds) {
        std::vector<bool> v(static_cast<size_t>(size), false);
        for (int k : kinds) v[static_cast<size_t>(k)] = true;
        return v;
    }
    void writeFile(const std::vector<bool>& values) { ASSERT_TRUE(PowerUpFile::write({values})); }
    // A spawner whose own timed steps are left alone (tests call them).
    powerUpManager* spawner() {
        auto* s = eng::GameObject::Create("powerUpManager")->AddComponent<powerUpManager>();
        s->setEnabled(false);  // no Start: nothing armed
        return s;
    }
    // A spawner that runs its start as in a match.
    powerUpManager* runningSpawner() {
        return eng::GameObject::Create("powerUpManager")->AddComponent<powerUpManager>();
    }
    std::vector<core::Item*> items() { return eng::FindObjectsOfType<core::Item>(); }
    void frame() { engine->runFrames(1, 1.f / 60.f); }

    core::GAME_STATE* state = nullptr;
};

// ---- The file --------------------------------------------------------------------------------------

TEST_F(PowerUps, TheFileHoldsOneListOfFlagsAndAMalformedOneCountsAsMissing) {
    EXPECT_FALSE(PowerUpFile::read());
    writeFile({true, false, true});
    auto back = PowerUpFile::read();
    ASSERT_TRUE(back);
    EXPECT_EQ(back->values, (std::vector<bool>{true, false, true}));
    EXPECT_EQ(*eng::Files::readText(PowerUpFile::FilePath()), R"({"values":[true,false,true]})");

    for (const char* bad : {"not json", "[true]", R"({"values": [true, 1]})", R"({"other": []})"}) {
        SCOPED_TRACE(bad);
        ASSERT_TRUE(eng::Files::write(PowerUpFile::FilePath(), bad));
        EXPECT_FALSE(PowerUpFile::read());
    }
}

TEST_F(PowerUps, AFreshInstallGetsTheStarterKindsWithoutWritingAFile) {
    auto* s = spawner();
    s->loadEnabledItems();
    std::vector<int> expected;
    for (core::WeaponId k : PowerUpFile::FreshInstallKinds) expected.push_back(static_cast<int>(k));
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(s->powerInGame_Number, expected);
    EXPECT_EQ(PowerUpFile::enabledPowerUps().size(), static_cast<size_t>(kKinds));
    EXPECT_FALSE(eng::Files::exists(PowerUpFile::FilePath()));

    // A malformed file is treated the same way, and left for the next save to replace.
    PowerUpFile::enabledPowerUps().clear();
    ASSERT_TRUE(eng::Files::write(PowerUpFile::FilePath(), "{broken"));
    auto* t = spawner();
    t->loadEnabledItems();
    EXPECT_EQ(t->powerInGame_Number, expected);
}

TEST_F(PowerUps, AShortListDisablesTheMissingKindsAndALongOneIsKeptWhole) {
    writeFile({true, false, true});
    auto* s = spawner();
    s->loadEnabledItems();
    EXPECT_EQ(s->powerInGame_Number, (std::vector<int>{0, 2}));
    EXPECT_EQ(s->listOfPower.size(), static_cast<size_t>(kKinds));

    // Flags beyond the known kinds never enable anything and survive a save.
    PowerUpFile::enabledPowerUps().clear();
    std::vector<bool> longer = only({1, kKinds, kKinds + 1}, kKinds + 2);
    writeFile(longer);
    auto* t = spawner();
    t->loadEnabledItems();
    EXPECT_EQ(t->powerInGame_Number, (std::vector<int>{1}));
    EXPECT_EQ(t->listOfPower, longer);
    t->listOfPower[3] = true;
    ASSERT_TRUE(t->savePowerUps());
    longer[3] = true;
    EXPECT_EQ(PowerUpFile::read()->values, longer);
    EXPECT_EQ(PowerUpFile::enabledPowerUps(), longer);

    // The run's flags are read once; the file is not read again while they are held.
    writeFile(only({5}));
    auto* u = spawner();
    u->loadEnabledItems();
    EXPECT_EQ(u->powerInGame_Number, (std::vector<int>{1, 3}));
}

// ---- Picks and start items -------------------------------------------------------------------------

TEST_F(PowerUps, TheForcedKindGoesToTheFirstPickAndIsThenReset) {
    PowerUpFile::enabledPowerUps() = only({2, 7, 9});
    auto* s = spawner();
    s->loadEnabledItems();
    state->WEAPON_NEXT_ROUND = 7;
    EXPECT_EQ(s->pickNextItemIndex(), 1);
    EXPECT_EQ(state->WEAPON_NEXT_ROUND, -1);
    // A forced kind that is not enabled gives the first enabled one.
    state->WEAPON_NEXT_ROUND = 8;
    EXPECT_EQ(s->pickNextItemIndex(), 0);
    EXPECT_EQ(state->WEAPON_NEXT_ROUND, -1);
}

TEST_F(PowerUps, OneHumanAgainstOneComputerInTheFirstGamesGetsTheForcedItemAtTheFirstPointOnly) {
    PowerUpFile::enabledPowerUps() = only({3, 7});
    state->numPlayer = 1;
    state->numBot = 1;
    state->WEAPON_NEXT_ROUND = 7;
    auto* s = runningSpawner();
    // Start items at 0.54 s, drifting from 1.04 s on; the first timed drop comes at 4 s or later.
    engine->runSeconds(1.f, 1.f / 60.f);
    auto made = items();
    ASSERT_EQ(made.size(), 1u);
    EXPECT_EQ(made[0]->kind, 7);
    EXPECT_EQ(made[0]->transform().position(), s->spawnPoint1);
    EXPECT_EQ(state->WEAPON_NEXT_ROUND, -1);
    EXPECT_EQ(s->NUMBER_ITEM, 1);
}

TEST_F(PowerUps, ForcingKindZeroOrHavingNoStartItemsLeavesTheForcedKindInPlace) {
    PowerUpFile::enabledPowerUps() = only({0, 4});
    state->numPlayer = 1;
    state->numBot = 0;  // one fighter: no start items
    state->WEAPON_NEXT_ROUND = 0;
    runningSpawner();
    engine->runSeconds(1.f, 1.f / 60.f);
    EXPECT_TRUE(items().empty());
    EXPECT_EQ(state->WEAPON_NEXT_ROUND, 0);
}

// ---- Timed drops ------------------------------------------------------------------------------------

TEST_F(PowerUps, TimedDropsPauseWithFourAliveAndEndAfterTwenty) {
    PowerUpFile::enabledPowerUps() = only({6});
    auto* s = spawner();
    s->loadEnabledItems();
    const eng::Vec2 lo{-3, 1}, hi{3, 5};
    for (int i = 0; i < 4; ++i) s->spawnTimedItemIn(lo, hi);
    frame();
    ASSERT_EQ(s->NUMBER_ITEM, 4);
    EXPECT_EQ(s->numSpawn, 4);
    for (core::Item* item : items()) {
        const eng::Vec2 p = item->transform().position();
        EXPECT_GE(p.x, lo.x - 0.01f);
        EXPECT_LE(p.x, hi.x + 0.01f);
        EXPECT_GE(p.y, lo.y - 0.01f);
        EXPECT_LE(p.y, hi.y + 0.01f);
    }
    // Four alive: the drop waits without counting.
    s->spawnTimedItemIn(lo, hi);
    frame();
    EXPECT_EQ(s->numSpawn, 4);
    EXPECT_EQ(items().size(), 4u);

    // One is picked up (gone); the count falls and drops go on, up to twenty in the match.
    eng::Destroy(&items()[0]->gameObject());
    frame();
    EXPECT_EQ(s->NUMBER_ITEM, 3);
    s->numSpawn = 19;
    s->spawnTimedItemIn(lo, hi);
    EXPECT_EQ(s->numSpawn, 20);
    frame();
    EXPECT_EQ(s->NUMBER_ITEM, 4);
    eng::Destroy(&items()[0]->gameObject());
    frame();
    s->spawnTimedItemIn(lo, hi);
    frame();
    EXPECT_EQ(s->NUMBER_ITEM, 3);
    EXPECT_FALSE(s->IsInvoking("spawnTimedItem"));
}

TEST_F(PowerUps, WithNoKindEnabledTheTimedDropsStop) {
    PowerUpFile::enabledPowerUps() = only({});
    auto* s = spawner();
    s->loadEnabledItems();
    s->spawnTimedItemIn({0, 0}, {1, 1});
    EXPECT_EQ(s->numSpawn, 1);
    EXPECT_FALSE(s->IsInvoking("spawnTimedItem"));
    frame();
    EXPECT_TRUE(items().empty());
}

// ---- Item templates ---------------------------------------------------------------------------------

TEST_F(PowerUps, DropsOfALoadingKindWaitAndAFailedLoadMayBeRetried) {
    auto* s = spawner();
    const std::string address = core::KindAddresses::itemTemplates()[12];
    s->instantiateItem(12, 1, 1);
    s->instantiateItem(12, 2, 2);
    EXPECT_TRUE(s->isLoading(12));
    EXPECT_EQ(s->powerInGame_Waiting.size(), 1u);
    frame();
    EXPECT_EQ(items().size(), 2u);
    EXPECT_TRUE(s->isLoaded(12));
    EXPECT_TRUE(s->powerInGame_Waiting.empty());
    EXPECT_EQ(eng::Assets::registry().referenceCount(address), 1);

    const std::string broken = core::KindAddresses::itemTemplates()[13];
    eng::Assets::registry().injectFailure(broken, "test failure");
    s->instantiateItem(13, 0, 0);
    s->instantiateItem(13, 0, 0);
    frame();
    EXPECT_FALSE(s->isLoading(13));
    EXPECT_TRUE(s->powerInGame_Waiting.empty());
    EXPECT_EQ(items().size(), 2u);
    eng::Assets::registry().clearInjectedFailure(broken);
    s->instantiateItem(13, 0, 0);
    frame();
    EXPECT_EQ(items().size(), 3u);

    // A kind the list does not hold makes nothing.
    s->instantiateItem(kKinds, 0, 0);
    s->instantiateItem(-1, 0, 0);
    frame();
    EXPECT_EQ(items().size(), 3u);
}

}  // namespace
