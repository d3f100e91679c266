// A headless match on the plain map with the shared services in its scene: the spawner drops
// items of the kinds the power-up file allows, timed drops inside the map's item area (where they
// drift, turned back within a step of its edges), never more than four alive.
#include <gtest/gtest.h>

#include "core/GroundImpactParticles.h"
#include "core/Item.h"
#include "core/PowerUpFile.h"
#include "core/SoundManager.h"
#include "core/laserManager.h"
#include "core/mapSettings.h"
#include "core/particleManager.h"
#include "core/powerUpManager.h"
#include "engine/object/Object.h"
#include "support/MatchScenarioFixture.h"

namespace {

class MatchPickUps : public MatchScenarioFixture {
protected:
    void boot() { bootMatch(); }
};

TEST_F(MatchPickUps, TheSpawnerDropsAllowedItemsInsideTheMapsItemArea) {
    std::vector<bool> allowed(core::WeaponIdCount, false);
    allowed[static_cast<size_t>(core::WeaponId::gun)] = true;
    allowed[static_cast<size_t>(core::WeaponId::bomb)] = true;
    ASSERT_TRUE(core::PowerUpFile::write({allowed}));

    boot();
    engine->runSeconds(15.f, kFrame);

    ASSERT_TRUE(core::particleManager::instance);
    ASSERT_TRUE(core::GroundImpactParticles::Instance);
    ASSERT_TRUE(core::SoundManager::Instance);
    ASSERT_TRUE(core::laserManager::instance);
    core::powerUpManager* spawner = core::powerUpManager::instance.get();
    ASSERT_TRUE(spawner);
    const core::mapSettings* map = core::mapSettings::instance();
    ASSERT_TRUE(map);

    EXPECT_EQ(spawner->powerInGame_Number, (std::vector<int>{static_cast<int>(core::WeaponId::gun),
                                                             static_cast<int>(core::WeaponId::bomb)}));
    EXPECT_GE(spawner->numSpawn, 1);  // the first timed drop comes within 7 s
    auto items = eng::FindObjectsOfType<core::Item>();
    ASSERT_FALSE(items.empty());
    EXPECT_LE(items.size(), 4u);
    EXPECT_EQ(spawner->NUMBER_ITEM, static_cast<int>(items.size()));

    // The spawner's margin plus one step of drift past an edge.
    constexpr float kSlack = 0.01f + 2.f * 0.02f;
    int inArea = 0;
    for (core::Item* item : items) {
        EXPECT_TRUE(allowed[static_cast<size_t>(item->kind)]) << item->kind;
        const eng::Vec2 p = item->transform().position();
        const bool atStart = p == spawner->spawnPoint1 || p == spawner->spawnPoint2;
        if (atStart) continue;
        ++inArea;
        EXPECT_GE(p.x, map->minAreaItem.x - kSlack);
        EXPECT_LE(p.x, map->maxAreaItem.x + kSlack);
        EXPECT_GE(p.y, map->minAreaItem.y - kSlack);
        EXPECT_LE(p.y, map->maxAreaItem.y + kSlack);
    }
    EXPECT_GE(inArea, 1);
}

}  // namespace
