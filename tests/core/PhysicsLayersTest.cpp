/*
 * Checks the collision layers that PhysicsLayers sets up, first as entries in the matrix and then
 * by dropping boxes in a running simulation. The fixture installs 2D physics and applies the
 * layers before each test, so the tests share one setup but no bodies. The falling tests put a
 * static box under a dynamic one, run 60 fixed steps and tell from the final height whether the
 * pair collided.
 */
#include <gtest/gtest.h>

#include <iterator>
#include <vector>

#include "core/PhysicsLayers.h"
#include "engine/object/GameObject.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics2DModule.h"
#include "engine/physics/RigidBody2D.h"
#include "support/EngineFixture.h"

using namespace eng;
using core::PhysicsLayers;

namespace {
class Layers : public EngineTest {
protected:
    // The physics module is installed first, because the collision matrix the tests read belongs
    // to it.
    void SetUp() override {
        EngineTest::SetUp();
        physics = &eng::physics::install(*engine);
        PhysicsLayers::apply(*engine);
    }
    // Every box is 2 wide and 0.5 high, so one resting squarely on another has its centre 0.25 +
    // 0.25 = 0.5 above the lower centre. The height checks depend on this size.
    RigidBody2D* body(Vec2 at, int layer, bool dynamic) {
        GameObject* go = GameObject::Create("piece");
        go->setLayer(layer);
        go->transform().setPosition(at);
        go->AddComponent<BoxCollider2D>()->setSize({2.f, 0.5f});
        auto* rb = go->AddComponent<RigidBody2D>();
        if (!dynamic) rb->setBodyType(BodyType2D::Static);
        return rb;
    }
    Physics2DModule* physics = nullptr;
};
}  // namespace

TEST_F(Layers, ATeamsFighterAndWeaponLayersPassThroughEachOtherOnly) {
    const auto& m = physics->layerCollisionMatrix();
    for (int team = 0; team < 4; ++team) {
        int f = PhysicsLayers::TeamFighter[team], w = PhysicsLayers::TeamWeapon[team];
        EXPECT_FALSE(m.collides(f, f));
        EXPECT_FALSE(m.collides(w, w));
        EXPECT_FALSE(m.collides(f, w));
        EXPECT_EQ(PhysicsLayers::weaponLayerOf(f), w);
        EXPECT_EQ(PhysicsLayers::teamOf(w), team);
        // Each pair of teams comes up twice, so fighter against fighter is checked in both
        // argument orders.
        for (int other = 0; other < 4; ++other)
            if (other != team) {
                EXPECT_TRUE(m.collides(f, PhysicsLayers::TeamFighter[other]));
                EXPECT_TRUE(m.collides(w, PhysicsLayers::TeamFighter[other]));
            }
        EXPECT_TRUE(m.collides(f, PhysicsLayers::Building));
        EXPECT_TRUE(m.collides(w, PhysicsLayers::DroppedWeapon));
        EXPECT_EQ(LayerMask::NameToLayer(PhysicsLayers::TeamFighterName[team]), f);
        EXPECT_EQ(LayerMask::NameToLayer(PhysicsLayers::TeamWeaponName[team]), w);
    }
    // A layer that has no weapon layer of its own gives -1.
    EXPECT_EQ(PhysicsLayers::weaponLayerOf(8), -1);
}

TEST_F(Layers, SameTeamPiecesFallThroughAndOtherTeamsLand) {
    body({0.f, 0.f}, 6, false);                        // team 1 fighter piece, held still
    RigidBody2D* ownWeapon = body({0.f, 2.f}, 10, true);  // team 1 weapon
    // At x = 5 this pair leaves a gap of 3 units to the first, so the two drops cannot touch.
    body({5.f, 0.f}, 6, false);
    RigidBody2D* enemy = body({5.f, 2.f}, 9, true);  // team 2 fighter
    engine->runFixedSteps(60);
    // Below -1 the box's top is under -0.75, clear of the static box's underside at -0.25: it went
    // right through.
    EXPECT_LT(ownWeapon->position().y, -1.f);
    EXPECT_NEAR(enemy->position().y, 0.5f, 0.05f);
}

TEST_F(Layers, CraftFieldsStopOnlyBuildingsAndCraftGuidesStopNothing) {
    struct Case {
        int ground;
        int piece;
        bool rests;
    };
    const Case cases[] = {
        {PhysicsLayers::CraftField, PhysicsLayers::Building, true},
        {PhysicsLayers::CraftField, PhysicsLayers::TeamFighter[0], false},
        {PhysicsLayers::CraftField, PhysicsLayers::DroppedWeapon, false},
        {PhysicsLayers::CraftField, PhysicsLayers::Default, false},
        {PhysicsLayers::CraftGuide, PhysicsLayers::Building, false},
        {PhysicsLayers::CraftGuide, PhysicsLayers::TeamFighter[0], false},
    };
    std::vector<RigidBody2D*> falling;
    for (size_t i = 0; i < std::size(cases); ++i) {
        // One column per case, 5 units apart, lets all the cases fall in the same run without
        // meeting.
        const float x = 5.f * static_cast<float>(i);
        body({x, 0.f}, cases[i].ground, false);
        falling.push_back(body({x, 2.f}, cases[i].piece, true));
    }
    engine->runFixedSteps(60);
    for (size_t i = 0; i < std::size(cases); ++i) {
        if (cases[i].rests) EXPECT_NEAR(falling[i]->position().y, 0.5f, 0.05f) << "case " << i;
        else EXPECT_LT(falling[i]->position().y, -1.f) << "case " << i;
    }
}
