// The city's buildings as the map places them: a tower stands on its ground under its neon
// outline, which goes out when the tower first loses a block; the small kinds can be grabbed
// and the tall ones crumble where a falling piece meets the ground.
#include <gtest/gtest.h>

#include "content/world/CityBuildings.h"
#include "core/PhysicsLayers.h"
#include "engine/object/GameObject.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/RigidBody2D.h"
#include "engine/render/Sprite.h"
#include "engine/physics/Physics2DModule.h"
#include "engine/render/SpriteRenderer.h"
#include "support/EngineFixture.h"
#include "world/appartement.h"
#include "world/buildingOutlineRemove.h"
#include "world/structure.h"
#include "world/structureData.h"
#include "world/structureManager.h"

namespace {

class CityBuildingsTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        eng::physics::install(*engine);
        core::PhysicsLayers::apply(*engine);
    }
};

TEST_F(CityBuildingsTest, ANeonTowerStandsOnItsGroundAndItsOutlineGoesOutAtItsFirstLostBlock) {
    eng::GameObject* street = eng::GameObject::Create("street");
    eng::GameObject* ground = eng::GameObject::Create("pavement", &street->transform());
    ground->transform().setPosition({4.f, -0.7f});
    ground->AddComponent<eng::BoxCollider2D>()->setSize({20.f, 2.f});
    content::BuildingPlace place{content::BuildingKind::OfficeTower, 3, 5, 4.f, 0, true};
    eng::GameObject* go = content::buildBuilding(street->transform(), place, 0.3f);
    auto* building = go->GetComponent<world::structureManager>();
    auto* outline = go->GetComponent<world::buildingOutlineRemove>();
    ASSERT_TRUE(building && outline && outline->sp);
    for (int i = 0; i < 120 && !building->ready; ++i) steps(1);
    ASSERT_TRUE(building->ready);
    // Settled on the pavement: its lowest blocks' centres half a block above it.
    const float half = building->bloc[14]->sp->sprite()->size().y * 0.5f;
    EXPECT_NEAR(building->bloc[14]->transform().position().y, 0.3f + half, 0.05f);
    EXPECT_LT(building->structures[0]->rb->velocity().magnitude(), 0.05f);
    ASSERT_EQ(building->bloc.size(), 15u);
    EXPECT_TRUE(outline->sp->enabled());
    building->bloc[14]->destroyPart({}, nullptr);
    EXPECT_FALSE(outline->sp->enabled());

    using content::BuildingKind;
    for (BuildingKind small : {BuildingKind::BrickHouse, BuildingKind::Shop, BuildingKind::WaterTower})
        EXPECT_TRUE(content::buildingData(small)->canBeGrabbed);
    EXPECT_FALSE(content::buildingData(BuildingKind::OfficeTower)->canBeGrabbed);
    EXPECT_GT(content::buildingData(BuildingKind::OfficeTower)->solRes, 0.f);
}

}  // namespace
