// Every map of the map table: its template holds one map settings and one map bounds, its
// pick-up area lies inside its kill rectangle, the start points are free and stand over ground;
// the menu's list and the match's list agree with the table, and the command line chooses a map
// by name or by number.
#include <gtest/gtest.h>

#include <ostream>

#include <set>
#include <string>

#include "content/MapTable.h"
#include "content/menu/MenuContent.h"
#include "core/GameManager.h"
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

// How far around a start point nothing may stand, and how far below the two-fighter points the
// ground must be.
constexpr float kClearRadius = 1.f;
constexpr float kGroundBelowPair = 6.f;

bool inside(eng::Vec2 p, eng::Vec2 lo, eng::Vec2 hi) { return p.x >= lo.x && p.x <= hi.x && p.y >= lo.y && p.y <= hi.y; }

// The first solid collider straight below `from`, within `distance`.
eng::RaycastHit2D groundBelow(eng::Vec2 from, float distance) {
    eng::RayFilter filter{eng::kAllLayers, false, false};
    return eng::Physics2D::Raycast(from, {0.f, -1.f}, distance, filter);
}

class MapTable : public MatchScenarioFixture {};

TEST_F(MapTable, EveryMapCarriesItsSettingsAndBoundsAndLeavesTheStartPointsFreeOverGround) {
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

        eng::Physics2D::SyncTransforms();
        const eng::Vec2 starts[] = {core::GameManager::StartPoints4[0], core::GameManager::StartPoints4[1],
                                    core::GameManager::StartPoints3[2], core::GameManager::StartPoints4[2],
                                    core::GameManager::StartPoints4[3]};
        for (size_t i = 0; i < std::size(starts); ++i) {
            const eng::Vec2 p = starts[i];
            SCOPED_TRACE(testing::Message() << "start point " << p.x << "," << p.y);
            EXPECT_TRUE(eng::Physics2D::OverlapCircleAll(p, kClearRadius).empty());
            EXPECT_TRUE(inside(p, b.killMin, b.killMax));
            const float reach = i < 2 ? kGroundBelowPair : p.y - b.killMin.y;
            eng::RaycastHit2D hit = groundBelow(p, reach);
            ASSERT_TRUE(hit) << "no ground below";
            EXPECT_GT(hit.point.y, b.killMin.y);
        }
        eng::Destroy(map);
        engine->runFrames(1, kFrame);
    }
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
