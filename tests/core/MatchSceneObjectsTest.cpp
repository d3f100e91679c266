// The small objects of the match scene: map settings, team markers, the marker holder and the
// test mesh.
#include <gtest/gtest.h>

#include "core/GAME_STATE.h"
#include "core/TeamManager.h"
#include "core/mapSettings.h"
#include "core/teamIndicator.h"
#include "core/testMesh_2.h"
#include "engine/object/GameObject.h"
#include "engine/object/Object.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Physics2DModule.h"
#include "engine/physics/RigidBody2D.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "support/CoreFixture.h"
#include "support/StubFighter.h"

namespace {

constexpr float kFrame = 1.f / 60.f;

// Supplies what the scene objects lean on: the physics, whose gravity the map settings write, and
// a GAME_STATE, whose GRAVITY factor scales that value. Both exist before a test creates its first
// object.
class MatchSceneObjects : public CoreTest {
protected:
    void SetUp() override {
        CoreTest::SetUp();
        eng::physics::install(*engine);
        state = eng::GameObject::Create("state")->AddComponent<core::GAME_STATE>();
    }
    core::GAME_STATE* state = nullptr;
};

TEST_F(MatchSceneObjects, TheFirstMapSettingsSetsItsGravityTimesTheGravityFactorAndStays) {
    state->GRAVITY = 2.f;
    auto* first = eng::GameObject::Create("map")->AddComponent<core::mapSettings>();
    // The factor of 2 turns (0, -5) into (0, -10). Had the second settings below been applied as
    // well, gravity would have become (2, -6).
    first->gravity = {0.f, -5.f};
    engine->runFrames(1, kFrame);
    EXPECT_EQ(eng::Physics2D::gravity(), (eng::Vec2{0.f, -10.f}));
    EXPECT_EQ(core::mapSettings::instance(), first);

    auto* second = eng::GameObject::Create("map copy")->AddComponent<core::mapSettings>();
    second->gravity = {1.f, -3.f};
    // The duplicate destroys itself, after which the plain pointer may no longer be used. The Ref
    // turns empty instead, so it can be checked safely.
    eng::Ref<core::mapSettings> secondRef(second);
    engine->runFrames(2, kFrame);
    EXPECT_EQ(eng::Physics2D::gravity(), (eng::Vec2{0.f, -10.f}));  // the duplicate leaves it alone
    EXPECT_EQ(core::mapSettings::instance(), first);
    EXPECT_FALSE(secondRef);
}

TEST_F(MatchSceneObjects, TheCurrentMapValuesAreTheLiveInstancesOrTheDefaultsWithoutAMap) {
    // No map exists yet, so these are the built-in defaults that current falls back on.
    const auto defaults = core::mapSettings::current();
    EXPECT_EQ(defaults.gravity, (eng::Vec2{0.f, -9.81f}));
    EXPECT_EQ(defaults.minAreaItem, (eng::Vec2{-10.f, 2.f}));
    EXPECT_EQ(defaults.maxAreaItem, (eng::Vec2{10.f, 15.f}));
    EXPECT_FALSE(defaults.waterWorld);

    eng::GameObject* map = eng::GameObject::Create("map");
    auto* settings = map->AddComponent<core::mapSettings>();
    // Zero gravity is a real setting and must not be taken for a missing one, which would bring
    // back the default -9.81.
    settings->gravity = {0.f, 0.f};  // a weightless map says so
    settings->minAreaItem = {-3.f, 1.f};
    settings->waterWorld = true;
    engine->runFrames(1, kFrame);
    const auto live = core::mapSettings::current();
    EXPECT_EQ(live.gravity, (eng::Vec2{0.f, 0.f}));
    EXPECT_EQ(eng::Physics2D::gravity(), (eng::Vec2{0.f, 0.f}));
    EXPECT_EQ(live.minAreaItem, (eng::Vec2{-3.f, 1.f}));
    EXPECT_TRUE(live.waterWorld);

    // Destroy only marks the object, which goes away with a later frame. From the mark on, current
    // must treat it as absent and return the defaults, both before and after that frame.
    eng::Destroy(map);
    EXPECT_FALSE(core::mapSettings::current().waterWorld);  // already on its way out
    engine->runFrames(1, kFrame);
    EXPECT_EQ(core::mapSettings::current().minAreaItem, (eng::Vec2{-10.f, 2.f}));
}

TEST_F(MatchSceneObjects, ATeamMarkerTakesItsColourAndFloatsAboveItsFightersHead) {
    auto* fighter = eng::GameObject::Create("fighter")->AddComponent<testing_support::StubFighter>();
    eng::GameObject* markerObject = eng::GameObject::Create("marker");
    auto* sprite = markerObject->AddComponent<eng::render::SpriteRenderer>();
    auto* marker = markerObject->AddComponent<core::teamIndicator>();
    marker->sp = sprite;
    marker->height = 1.5f;
    // The marker starts switched off, so that the check further down shows InitTeamIndic turning
    // it on.
    marker->setEnabled(false);
    engine->runFrames(1, kFrame);

    marker->InitTeamIndic(fighter, eng::Color::red());
    EXPECT_EQ(sprite->color(), eng::Color::red());
    EXPECT_TRUE(marker->enabled());
    // The marker looks for a head for a while after InitTeamIndic. With none to be found, init
    // stays false and the position stays at the origin.
    engine->runSeconds(0.3f, kFrame);
    EXPECT_FALSE(marker->init);  // the stub has no head yet: the marker waits where it is
    EXPECT_EQ(markerObject->transform().position(), eng::Vec2{});

    // A fighter whose head the test can supply and later destroy. The Ref makes getHead return
    // null once the body is gone, instead of a dangling pointer.
    struct Headed : testing_support::StubFighter {
        eng::Ref<eng::RigidBody2D> head;
        eng::RigidBody2D* getHead() override { return head.get(); }
    };
    auto* headed = eng::GameObject::Create("headed")->AddComponent<Headed>();
    eng::GameObject* headObject = eng::GameObject::Create("head");
    headObject->transform().setPosition({3.f, 4.f});
    auto* headBody = headObject->AddComponent<eng::RigidBody2D>();
    // A kinematic body is not moved by gravity, so the head stays at (3, 4) while the frames run.
    headBody->setBodyType(eng::BodyType2D::Kinematic);
    headed->head = headBody;
    // A second call points the same marker at another fighter, even though the first never gave it
    // a head.
    marker->InitTeamIndic(headed, eng::Color::blue());
    engine->runSeconds(0.15f, kFrame);
    EXPECT_TRUE(marker->init);
    // The height is added to the head's y only: 4 + 1.5 = 5.5, with x kept at 3.
    EXPECT_EQ(markerObject->transform().position(), (eng::Vec2{3.f, 5.5f}));

    eng::Destroy(headObject);  // the followed object is gone: the marker stays
    engine->runFrames(3, kFrame);
    EXPECT_EQ(markerObject->transform().position(), (eng::Vec2{3.f, 5.5f}));
}

TEST_F(MatchSceneObjects, TheMarkerHolderKeepsItselfAndTheTestMeshIsATintedUnitSquare) {
    auto* holder = eng::GameObject::Create("teams")->AddComponent<core::TeamManager>();
    // The holder is registered as soon as AddComponent returns, before any frame has run.
    EXPECT_EQ(core::TeamManager::instance.get(), holder);

    auto* mesh = eng::GameObject::Create("mesh")->AddComponent<core::testMesh_2>();
    engine->runFrames(1, kFrame);
    auto* renderer = mesh->GetComponent<eng::render::MeshRenderer>();
    ASSERT_NE(renderer, nullptr);
    ASSERT_TRUE(renderer->mesh());
    EXPECT_EQ(renderer->mesh()->vertices.size(), 4u);
    // The two triangles share the edge between corners 1 and 2 and together cover the square. The
    // texture coordinates equal the corner positions, so the texture spans it exactly once.
    EXPECT_EQ(renderer->mesh()->triangles, (std::vector<int>{0, 2, 1, 2, 3, 1}));
    EXPECT_EQ(renderer->mesh()->uv, renderer->mesh()->vertices);
    ASSERT_TRUE(renderer->material());
    EXPECT_EQ(renderer->material()->color, eng::Color::green());
}

}  // namespace
