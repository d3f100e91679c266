// Every map of the map table: its template holds one map settings and one map bounds, its
// pick-up area lies inside its kill rectangle, every slot's start point is free, over ground and apart;
// the menu's list and the match's list agree with the table, and the command line chooses a map
// by name or by number.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <ostream>
#include <set>
#include <string>

#include "content/MapTable.h"
#include "content/menu/MenuContent.h"
#include "core/GameManager.h"
#include "core/powerUpManager.h"
#include "core/mapBounds.h"
#include "core/mapSettings.h"
#include "engine/object/GameObject.h"
#include "engine/object/Object.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Physics2DModule.h"
#include "menus/mapName.h"
#include "support/MatchScenarioFixture.h"

namespace {

// How far below a start point the ground must be: a fighter enters standing, not falling.
constexpr float kGroundBelow = 6.f;
// The widest landed fighter as it enters: the kaiju measures six units from claws to tail tip.
constexpr float kFighterWidth = 6.5f;
// The band around a start point that the fighter's body takes up before it settles on its feet.
constexpr float kEntryHeight = 3.f;

bool inside(eng::Vec2 p, eng::Vec2 lo, eng::Vec2 hi) { return p.x >= lo.x && p.x <= hi.x && p.y >= lo.y && p.y <= hi.y; }

// The first solid collider straight below `from`, within `distance`.
eng::RaycastHit2D groundBelow(eng::Vec2 from, float distance) {
    eng::RayFilter filter{eng::kAllLayers, false, false};
    return eng::Physics2D::Raycast(from, {0.f, -1.f}, distance, filter);
}

class MapTable : public MatchScenarioFixture {};

TEST_F(MapTable, EveryMapCarriesItsSettingsAndBounds) {
    installModules();
    content::registerContent(*engine);
    ASSERT_FALSE(content::mapTable().empty());
    std::set<std::string> names;
    for (const content::MapRow& row : content::mapTable()) {
        SCOPED_TRACE(std::string(row.name));
        EXPECT_TRUE(names.insert(std::string(row.name)).second) << "names are unique";
        // The summary line names a map by the last part of its address.
        EXPECT_EQ(std::string(row.address), "maps/" + std::string(row.name));
        EXPECT_FALSE(row.menuName.empty());

        eng::GameObject* map = eng::Instantiate(row.build, {}, 0.f);
        ASSERT_NE(map, nullptr);
        engine->runFrames(1, kFrame);
        const auto settings = map->GetComponentsInChildren<core::mapSettings>(true);
        const auto bounds = map->GetComponentsInChildren<core::mapBounds>(true);
        ASSERT_EQ(settings.size(), 1u);
        ASSERT_EQ(bounds.size(), 1u);
        const core::mapBounds& b = *bounds[0];
        EXPECT_LT(b.killMin.x, b.killMax.x);
        EXPECT_LT(b.killMin.y, b.ceilingY);
        EXPECT_LT(b.ceilingY, b.killMax.y);
        EXPECT_GT(b.ceilingPull, 0.f);
        EXPECT_TRUE(inside(settings[0]->minAreaItem, b.killMin, b.killMax));
        EXPECT_TRUE(inside(settings[0]->maxAreaItem, b.killMin, b.killMax));

        eng::Destroy(map);
        engine->runFrames(1, kFrame);
    }
}

// For 2, 3 and 4 fighters on every map: each slot's start point is free of the map for a fighter,
// stands over ground a short drop below and inside the kill rectangle, and no two fighters start
// within a fighter's width of each other.
TEST_F(MapTable, EveryMapLeavesEachSlotsStartPointFreeOverGroundAndApart) {
    installModules();
    content::registerContent(*engine);
    for (const content::MapRow& row : content::mapTable()) {
        SCOPED_TRACE(std::string(row.name));
        eng::GameObject* map = eng::Instantiate(row.build, {}, 0.f);
        ASSERT_NE(map, nullptr);
        engine->runFrames(1, kFrame);
        eng::Physics2D::SyncTransforms();
        const core::mapBounds& b = *map->GetComponentInChildren<core::mapBounds>(true);
        for (int n = 2; n <= 4; ++n) {
            for (int i = 0; i < n; ++i) {
                const eng::Vec2 p = core::GameManager::startPoint(n, i);
                SCOPED_TRACE(testing::Message() << n << " fighters, slot " << i + 1 << " at " << p.x << "," << p.y);
                EXPECT_TRUE(inside(p, b.killMin, b.killMax));
                // Trigger areas (props a fighter knocks aside) are no obstacle.
                auto solid = eng::Physics2D::OverlapBoxAll(p, {kFighterWidth, kEntryHeight}, 0.f);
                std::erase_if(solid, [](const eng::Collider2D* c) { return c->isTrigger(); });
                EXPECT_TRUE(solid.empty()) << "not free: " << (solid.empty() ? "" : solid.front()->gameObject().name());
                eng::RaycastHit2D hit = groundBelow(p, kGroundBelow);
                ASSERT_TRUE(hit) << "no ground within " << kGroundBelow;
                EXPECT_GT(hit.point.y, b.killMin.y);
                for (int j = 0; j < i; ++j) {
                    const eng::Vec2 q = core::GameManager::startPoint(n, j);
                    EXPECT_GE(std::abs(p.x - q.x), kFighterWidth) << "within a fighter's width of slot " << j + 1;
                }
            }
        }
        eng::Destroy(map);
        engine->runFrames(1, kFrame);
    }
}

// The start items lie where the fighters enter.
TEST(StartItems, LieAtTheStartPointsOfTheirSlots) {
    core::powerUpManager spawner;
    EXPECT_EQ(spawner.spawnPoint1, core::GameManager::startPoint(2, 0));
    EXPECT_EQ(spawner.spawnPoint2, core::GameManager::startPoint(2, 1));
    for (int n : {3, 4}) {
        EXPECT_EQ(spawner.spawnPoint1, core::GameManager::startPoint(n, 0));
        EXPECT_EQ(spawner.spawnPoint2, core::GameManager::startPoint(n, 1));
    }
    EXPECT_EQ(spawner.spawnPoint3, core::GameManager::startPoint(3, 2));
    EXPECT_EQ(spawner.spawnPoint4, core::GameManager::startPoint(4, 2));
    EXPECT_EQ(spawner.spawnPoint5, core::GameManager::startPoint(4, 3));
}

TEST_F(MapTable, TheMenuAndTheMatchListTheTableAfterTheRandomChoice) {
    const auto menu = content::menuMapNames();
    const auto table = content::mapTable();
    ASSERT_EQ(menu->mapNames.size(), table.size() + 1);
    EXPECT_EQ(menu->mapNames[0], "RANDOM MAP");
    for (size_t i = 0; i < table.size(); ++i) EXPECT_EQ(menu->mapNames[i + 1], table[i].menuName);

    bootMatch();
    engine->runFrames(3, kFrame);
    ASSERT_TRUE(core::GameManager::Instance);
    const auto& matchList = core::GameManager::Instance->map;
    ASSERT_EQ(matchList.size(), table.size());
    for (size_t i = 0; i < table.size(); ++i) EXPECT_EQ(matchList[i], table[i].address);
}

TEST_F(MapTable, TheCommandLineTakesAMapByNameOrNumberWithinTheTable) {
    const int count = static_cast<int>(content::mapTable().size());
    for (int k = 0; k < count; ++k) EXPECT_EQ(content::mapNumber(content::mapTable()[k].name), k + 1);
    EXPECT_EQ(content::mapNumber("0"), 0);
    EXPECT_EQ(content::mapNumber(std::to_string(count)), count);
    for (std::string bad : {std::string("nowhere"), std::to_string(count + 1), std::string("-1"), std::string("1x"),
                            std::string("")})
        EXPECT_FALSE(content::mapNumber(bad).has_value()) << "'" << bad << "'";
    EXPECT_NE(content::mapNameList().find("plain"), std::string::npos);
}

struct Choice {
    const char* label;
    std::string map;
};

std::ostream& operator<<(std::ostream& out, const Choice& c) { return out << c.label; }

class MapChoice : public MatchScenarioFixture, public testing::WithParamInterface<Choice> {};

TEST_P(MapChoice, ThePlainFieldByNameOrByItsNumberIsTheMapThatLoads) {
    bootMatch({.map = GetParam().map});
    engine->runSeconds(0.5f, kFrame);
    ASSERT_TRUE(core::GameManager::Instance);
    EXPECT_TRUE(core::GameManager::Instance->mapLoaded);
    EXPECT_EQ(field("map"), "plain");
    EXPECT_EQ(field("out_of_map"), "0");
    EXPECT_EQ(core::mapBounds::Instance->gameObject().GetComponentInParent<core::mapSettings>(),
              core::mapSettings::instance());
}

INSTANTIATE_TEST_SUITE_P(ByNameOrNumber, MapChoice,
                         testing::Values(Choice{"name", "plain"},
                                         Choice{"number", std::to_string(*content::mapNumber("plain"))}),
                         [](const testing::TestParamInfo<Choice>& info) { return std::string(info.param.label); });

}  // namespace
