// A hierarchy of hinged bodies whose root is moved while the whole object is inactive comes back,
// when it is switched on again, with every body and joint where the move put it: nothing is
// pulled back toward the place it left.
#include <gtest/gtest.h>

#include "engine/physics/HingeJoint2D.h"
#include "engine/physics/PhysicsFixture.h"

using namespace eng;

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
