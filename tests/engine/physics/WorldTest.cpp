/*
 * Checks the physics world as a whole: what the debug view lists, how a body gets through a scene
 * change, and what happens in an engine without a physics module. The first two tests use the
 * fixture's world; the last builds a bare Engine, so the calls there find no world and must log
 * instead of failing.
 */
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/physics/HingeJoint2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/PhysicsFixture.h"

using namespace eng;

TEST_F(PhysicsTest, DebugViewListsWorldShapesJointsAndContacts) {
    ground(0.f);
    RigidBody2D* a = box({0.f, 0.5f});
    RigidBody2D* b = box({0.f, 1.5f});
    b->gameObject().AddComponent<HingeJoint2D>()->setConnectedBody(a);
    // Only the lower box is widened, so the debug points must include the scale for the widest
    // moving shape to measure 2.
    a->transform().setLocalScale({2.f, 1.f});
    steps(3);
    PhysicsDebugView view = physics->debugView();
    int polygons = 0;
    float widest = 0.f;
    view.forEachShape([&](const DebugShape& s) {
        if (s.kind != DebugShape::Kind::Polygon) return;
        ++polygons;
        float lo = 1e9f, hi = -1e9f;
        for (Vec2 p : s.points) {
            lo = std::min(lo, p.x);
            hi = std::max(hi, p.x);
        }
        // Static shapes are left out because the ground would hide the width of the boxes.
        if (!s.isStatic) widest = std::max(widest, hi - lo);
    });
    EXPECT_EQ(polygons, 3);
    EXPECT_NEAR(widest, 2.f, 1e-3f);
    int joints = 0;
    view.forEachJoint([&](const DebugJoint& j) {
        ++joints;
        // The hinge has no anchor set, so it sits at the centre of the upper box, at 1.5.
        EXPECT_NEAR(j.anchor.y, 1.5f, 0.05f);
    });
    EXPECT_EQ(joints, 1);
    int contacts = 0;
    view.forEachContact([&](const DebugContact& c) {
        ++contacts;
        // The sign is dropped because the normal may point from either shape to the other.
        EXPECT_NEAR(std::fabs(c.normal.y), 1.f, 1e-3f);
    });
    EXPECT_GE(contacts, 2);
}

TEST_F(PhysicsTest, GravityChangesAtRunTimeAndEachSceneGetsAFreshWorld) {
    engine->scenes().registerScene(0, "a", [this] { box({0.f, 0.f}, {1.f, 1.f}, 0, "sceneBox"); });
    engine->scenes().registerScene(1, "b", [] {});
    engine->scenes().LoadScene(0);
    RigidBody2D* keeper = box({5.f, 0.f}, {1.f, 1.f}, 0, "keeper");
    // Marked persistent before the second load, or the keeper would go away together with
    // sceneBox.
    engine->setPersistent(&keeper->gameObject());
    physics->setGravity({0.f, 0.f});
    EXPECT_EQ(Physics2D::gravity().y, 0.f);
    steps(2);
    keeper->setVelocity({1.f, 0.f});
    steps(5);
    engine->scenes().LoadScene(1);
    steps(5);
    EXPECT_EQ(engine->findObject("sceneBox"), nullptr);
    // The persistent body was rebuilt in the new world with its velocity.
    EXPECT_TRUE(keeper->hasSimulation());
    EXPECT_NEAR(keeper->velocity().x, 1.f, 1e-4f);
    EXPECT_TRUE(Physics2D::OverlapPoint(keeper->position()) != nullptr);
    physics->setGravity({0.f, -10.f});
    steps(5);
    // Five steps at -10 give about -1, which shows that the new world also obeys a gravity change.
    EXPECT_LT(keeper->velocity().y, -0.5f);
}

TEST(PhysicsWithoutModule, ComponentsAndQueriesLogAndDoNothing) {
    Engine engine;
    int errors = 0;
    engine.logger().setSink([&](LogLevel l, const std::string&) { errors += l == LogLevel::Error; });
    GameObject* go = GameObject::Create("lonely");
    auto* rb = go->AddComponent<RigidBody2D>();
    go->AddComponent<BoxCollider2D>();
    rb->AddForce({1.f, 0.f});
    EXPECT_FALSE(rb->hasSimulation());
    EXPECT_FALSE(Physics2D::Linecast({0.f, 0.f}, {1.f, 0.f}));
    // These steps must not add errors of their own: the count is checked after them.
    engine.runFixedSteps(2);
    EXPECT_EQ(errors, 2);  // once for the components, once for the facade
}
