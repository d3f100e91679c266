// The city's barriers as the map builds them: over a few starts both layouts come up, every
// barrier a layout activates lies inside the city's kill rectangle, and in the force layout the
// glowing fields stand inside the moved end walls.
#include <gtest/gtest.h>

#include "content/Content.h"
#include "content/world/CityMap.h"
#include "core/mapBounds.h"
#include "engine/object/GameObject.h"
#include "engine/object/Object.h"
#include "engine/physics/Collider2D.h"
#include "support/MatchScenarioFixture.h"
#include "world/cityMapCont.h"

namespace {

class CityBarriersScenario : public MatchScenarioFixture {};

TEST_F(CityBarriersScenario, BothLayoutsComeUpAndStayInsideTheCitysBounds) {
    installModules();
    content::registerContent(*engine);
    bool seen[2] = {false, false};
    for (uint64_t seed = 1; seed <= 6 && !(seen[0] && seen[1]); ++seed) {
        SCOPED_TRACE(seed);
        engine->random().setSeed(seed);
        eng::GameObject* map = eng::Instantiate(&content::buildCityMap, {}, 0.f);
        engine->runFrames(1, kFrame);
        auto* layout = map->GetComponentInChildren<world::cityMapCont>(true);
        ASSERT_NE(layout, nullptr);
        ASSERT_EQ(layout->normalBarrier.size(), 3u);
        ASSERT_EQ(layout->forceBarrier.size(), 3u);
        const bool force = layout->forceBarrier[0]->activeSelf();
        seen[force ? 1 : 0] = true;
        const core::mapBounds& b = *map->GetComponentInChildren<core::mapBounds>(true);
        for (const auto* list : {&layout->normalBarrier, &layout->forceBarrier})
            for (const auto& go : *list) {
                SCOPED_TRACE(go->name());
                EXPECT_EQ(go->activeSelf(), force || list == &layout->normalBarrier);
                if (!go->activeSelf()) continue;
                const eng::Bounds2D box = go->GetComponent<eng::Collider2D>()->bounds();
                EXPECT_FALSE(b.outside(box.min));
                EXPECT_FALSE(b.outside(box.max));
            }
        if (force) {
            const float leftWall = layout->normalBarrier[1]->transform().position().x;
            const float leftField = layout->forceBarrier[1]->transform().position().x;
            EXPECT_LT(leftWall, leftField - 40.f) << "the wall moved out past the field";
        }
        eng::Destroy(map);
        engine->runFrames(1, kFrame);
    }
    EXPECT_TRUE(seen[0] && seen[1]);
}

}  // namespace
