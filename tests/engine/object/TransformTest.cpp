/*
 * Checks how local and world values follow from each other through a parent, what reparenting
 * keeps, and how a parent's active state reaches its children. Positions are compared with a small
 * tolerance because they pass through rotations.
 */
#include <gtest/gtest.h>

#include "engine/object/GameObject.h"
#include "support/EngineFixture.h"

using namespace eng;

class TransformTest : public EngineTest {};

static void expectNear(Vec2 a, Vec2 b) {
    EXPECT_NEAR(a.x, b.x, 1e-4f);
    EXPECT_NEAR(a.y, b.y, 1e-4f);
}

TEST_F(TransformTest, ParentChainWithRotationAndNonUniformScale) {
    GameObject* p = GameObject::Create("p");
    GameObject* c = GameObject::Create("c", &p->transform());
    p->transform().setPosition({10, 0});
    p->transform().setLocalRotation(90.f);
    p->transform().setLocalScale({2, 1});
    c->transform().setLocalPosition({1, 0});
    // Scale comes first, then rotation, then translation: (1, 0) becomes (2, 0), then (0, 2), then
    // (10, 2). Rotating before scaling would give (10, 1).
    expectNear(c->transform().position(), {10, 2});
    EXPECT_NEAR(c->transform().rotation(), 90.f, 1e-4f);
    expectNear(c->transform().lossyScale(), {2, 1});
    expectNear(p->transform().InverseTransformPoint(c->transform().position()), {1, 0});
    c->transform().setRotation(-30.f);
    EXPECT_NEAR(c->transform().rotation(), 330.f, 1e-3f);
    // The local angle is the world angle less the parent's, -30 - 90 = -120, read back in positive
    // degrees as 240.
    EXPECT_NEAR(c->transform().localRotation(), 240.f, 1e-3f);
}

TEST_F(TransformTest, SetParentKeepsWorldPoseOrLocalValues) {
    GameObject* p = GameObject::Create("p");
    p->transform().setPosition({5, 5});
    p->transform().setLocalRotation(45.f);
    GameObject* a = GameObject::Create("a");
    a->transform().setPosition({6, 5});
    a->transform().SetParent(&p->transform(), true);
    expectNear(a->transform().position(), {6, 5});
    EXPECT_NEAR(a->transform().rotation(), 0.f, 1e-3f);
    GameObject* b = GameObject::Create("b");
    b->transform().setLocalPosition({1, 0});
    // With false the local values stay, so the object moves in the world; with true, as above, the
    // local values change to hold the world pose.
    b->transform().SetParent(&p->transform(), false);
    expectNear(b->transform().localPosition(), {1, 0});
    EXPECT_EQ(p->transform().Find("b"), &b->transform());
    EXPECT_EQ(p->transform().childCount(), 2);
}

TEST_F(TransformTest, InactiveParentHidesChildren) {
    GameObject* p = GameObject::Create("p");
    GameObject* c = GameObject::Create("c", &p->transform());
    p->SetActive(false);
    EXPECT_FALSE(c->activeInHierarchy());
    EXPECT_TRUE(c->activeSelf());
    p->SetActive(true);
    EXPECT_TRUE(c->activeInHierarchy());
}
