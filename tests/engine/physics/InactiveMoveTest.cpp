// Bodies of inactive objects: moved while out of the world, they come back where the move put
// them; built held back, they are never in it until switched on.
#include <gtest/gtest.h>

#include "engine/object/Ref.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/HingeJoint2D.h"
#include "engine/physics/PhysicsFixture.h"

using namespace eng;

// A hierarchy of hinged bodies whose root is moved while the whole object is inactive comes back,
// when it is switched on again, with every body and joint where the move put it: nothing is
// pulled back toward the place it left.
TEST_F(PhysicsTest, ARootMovedWhileInactiveBringsItsBodiesAndJointsAlong) {
    physics->setGravity({0.f, 0.f});
    GameObject* root = GameObject::Create("fighter");
    RigidBody2D* trunk = box({0.f, 0.f}, {1.f, 2.f}, 0, "trunk");
    RigidBody2D* arm = box({1.5f, 0.5f}, {2.f, 0.4f}, 0, "arm");
    trunk->transform().SetParent(&root->transform());
    arm->transform().SetParent(&root->transform());
    auto* shoulder = arm->gameObject().AddComponent<HingeJoint2D>();
    shoulder->setAnchor({-1.f, 0.f});
    shoulder->setConnectedBody(trunk);
    trunk->setVelocity({1.f, 0.f});
    arm->setVelocity({1.f, 0.f});
    steps(5);
    const Vec2 trunkAt = trunk->position(), armAt = arm->position();
    const float armTurn = arm->rotation();
    // Where the shoulder pin sits on the trunk.
    const Vec2 pinOnTrunk = trunk->GetPoint(arm->GetRelativePoint({-1.f, 0.f}));

    root->SetActive(false);
    const Vec2 move{30.f, -12.f};
    root->transform().setPosition(root->transform().position() + move);
    EXPECT_NEAR(trunk->position().x, trunkAt.x + move.x, 1e-4f) << "an inactive body reads its object's place";
    root->SetActive(true);
    trunk->setVelocity({});
    arm->setVelocity({});
    steps(3);

    EXPECT_NEAR(trunk->position().x, trunkAt.x + move.x, 0.02f);
    EXPECT_NEAR(trunk->position().y, trunkAt.y + move.y, 0.02f);
    EXPECT_NEAR(arm->position().x, armAt.x + move.x, 0.02f);
    EXPECT_NEAR(arm->position().y, armAt.y + move.y, 0.02f);
    EXPECT_NEAR(arm->rotation(), armTurn, 0.5f);
    // The hinge still joins the arm's end to the trunk where it did.
    EXPECT_LT((trunk->GetPoint(arm->GetRelativePoint({-1.f, 0.f})) - pinOnTrunk).magnitude(), 0.02f);
    EXPECT_TRUE(shoulder->enabled());
}

namespace {
struct TouchCounter : Component {
    int touches = 0;
    void OnTriggerEnter2D(Collider2D*) override { ++touches; }
    void OnCollisionEnter2D(const Collision2D&) override { ++touches; }
};
}  // namespace

// A body built held back is out of the world: no simulation, no contact with what overlaps it,
// no fall; switched on where it was moved meanwhile, it simulates from there.
TEST_F(PhysicsTest, ABodyBuiltHeldBackStaysOutOfTheWorldUntilSwitchedOn) {
    ground(0.f);
    box({0.f, 0.5f}, {1.f, 1.f}, 0, "resting");
    steps(2);
    Ref<RigidBody2D> held;
    GameObject* root = engine->instantiateInactive(
        [&held] {
            GameObject* go = GameObject::Create("held");
            go->AddComponent<BoxCollider2D>()->setSize({1.f, 1.f});
            held = go->AddComponent<RigidBody2D>();
            go->AddComponent<TouchCounter>();
            return go;
        },
        {0.f, 0.5f}, 0.f);
    ASSERT_TRUE(held);
    steps(20);
    EXPECT_FALSE(held->hasSimulation());
    EXPECT_EQ(root->GetComponent<TouchCounter>()->touches, 0) << "overlapping a body it never meets";
    EXPECT_EQ(root->transform().position(), Vec2(0.f, 0.5f)) << "no fall";

    root->transform().setPosition({10.f, 5.f});
    root->SetActive(true);
    steps(10);
    EXPECT_TRUE(held->hasSimulation());
    EXPECT_NEAR(held->position().x, 10.f, 1e-3f);
    EXPECT_LT(held->position().y, 5.f) << "it falls from where it was switched on";
}
