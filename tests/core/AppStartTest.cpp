// Application start: the entry scene makes the objects that live for the whole run.
#include <gtest/gtest.h>

#include "content/Content.h"
#include "content/SceneIndex.h"
#include "core/GAME_STATE.h"
#include "core/SaveManager.h"
#include "core/Settings.h"
#include "core/victoryCount.h"
#include "engine/platform/Files.h"
#include "support/CoreFixture.h"

namespace {

// Loads the entry scene twice and checks that the objects made by the first load are still the
// ones in use after the second. The instance pointers are noted between the loads, so the
// comparison is by identity and not merely by presence.
class AppStart : public CoreTest {};

TEST_F(AppStart, TheEntrySceneMakesThePersistentObjectsWhichOutliveItAndAreNotDuplicated) {
    content::registerContent(*engine);
    engine->scenes().LoadScene(content::kEntryScene);
    engine->runFrames(2, 1.f / 60.f);
    ASSERT_TRUE(core::GAME_STATE::instance);
    ASSERT_TRUE(core::SaveManager::Instance);
    ASSERT_TRUE(core::victoryCount::instance);
    // The save file is already on disk at this point, though the test never asks for a save.
    EXPECT_TRUE(eng::Files::exists(file(std::string(core::Settings::SaveFileName))));

    auto* state = core::GAME_STATE::instance.get();
    auto* save = core::SaveManager::Instance.get();
    engine->scenes().LoadScene(content::kEntryScene);  // built again: its copies destroy themselves
    // The copies need these frames to go before the objects are counted.
    engine->runFrames(2, 1.f / 60.f);
    EXPECT_EQ(core::GAME_STATE::instance.get(), state);
    EXPECT_EQ(core::SaveManager::Instance.get(), save);
    EXPECT_EQ(engine->findObjectsOfType<core::GAME_STATE>().size(), 1u);
    EXPECT_EQ(engine->findObjectsOfType<core::SaveManager>().size(), 1u);
}

}  // namespace
