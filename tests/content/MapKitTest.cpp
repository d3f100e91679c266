// The map kit: a map's root carries one settings object and one bounds object with the map's
// values, and its terrain shapes are solid ground fighters can stand on.
#include <gtest/gtest.h>

#include "body/BodySettings.h"
#include "content/world/MapKit.h"
#include "core/mapBounds.h"
#include "core/mapSettings.h"
#include "engine/object/GameObject.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Physics2DModule.h"
#include "engine/physics/RigidBody2D.h"
#include "engine/render/SplineShape2D.h"
#include "support/EngineFixture.h"

namespace {

// Builds a small map through the kit in an engine with 2D physics, reads the map's values back
// from the components on its root, then drops a box on its terrain. The fixture adds physics after
// the base set-up, since the install needs the engine to exist. The values travel from MapValues
// through the kit to the root, and the simulation at the end shows that they take effect and that
// the hill is solid.
class MapKitTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        eng::physics::install(*engine);
    }
};

TEST_F(MapKitTest, TheRootCarriesTheMapsValuesAndATerrainHillHoldsABoxUp) {
    content::MapValues v;
    v.gravity = {0.f, -5.f};
    v.waterWorld = true;
    v.killMin = {-50.f, -25.f};
    v.ceilingY = 44.f;
    content::MapKit kit("kitMap", v);
    kit.sky(eng::Color::white(), eng::Color::black());
    // A hill whose top is a ridge at y 2.
    eng::render::SplineShape2D* hill = kit.terrain("hill", {0.f, 0.f}, {{-6.f, -1.f}, {6.f, -1.f}, {1.f, 2.f}, {-1.f, 2.f}},
                                                   eng::Color::green(), eng::Color::black());
    eng::GameObject* root = kit.root();
    // The search covers the whole tree under the root, so a second settings or bounds object on a
    // child fails too.
    ASSERT_EQ(root->GetComponentsInChildren<core::mapSettings>(true).size(), 1u);
    ASSERT_EQ(root->GetComponentsInChildren<core::mapBounds>(true).size(), 1u);
    auto* settings = root->GetComponent<core::mapSettings>();
    auto* bounds = root->GetComponent<core::mapBounds>();
    EXPECT_EQ(settings->gravity, (eng::Vec2{0.f, -5.f}));
    EXPECT_TRUE(settings->waterWorld);
    EXPECT_EQ(bounds->killMin, (eng::Vec2{-50.f, -25.f}));
    EXPECT_FLOAT_EQ(bounds->ceilingY, 44.f);
    EXPECT_TRUE(body::BodySettings::isGroundTag(hill->gameObject().tag()));

    eng::GameObject* box = eng::GameObject::Create("box");
    box->transform().setPosition({0.f, 4.f});
    box->AddComponent<eng::RigidBody2D>();
    box->AddComponent<eng::BoxCollider2D>()->setSize({1.f, 1.f});
    engine->runSeconds(2.f, 0.02f);
    EXPECT_EQ(eng::Physics2D::gravity(), (eng::Vec2{0.f, -5.f}));
    // The box is one unit high, so with its underside on the ridge at y 2 its centre rests at 2 +
    // 0.5 = 2.5.
    EXPECT_NEAR(box->transform().position().y, 2.5f, 0.1f) << "rests on the ridge";
}

}  // namespace
