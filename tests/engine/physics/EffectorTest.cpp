/*
 * Checks that effectors push bodies over simulated time, with gravity off so that the velocity
 * read back comes from the effector or constant force alone. Trigger colliders mark the area of
 * effect, and expected speeds follow from force times elapsed time on 1 kg boxes.
 */
#include <gtest/gtest.h>

#include "engine/physics/AreaEffector2D.h"
#include "engine/physics/ConstantForce2D.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/PhysicsFixture.h"
#include "engine/physics/PointEffector2D.h"

using namespace eng;

TEST_F(PhysicsTest, PointEffectorPushesBodiesOnItsMaskedLayersOnly) {
    physics->setGravity({0.f, 0.f});
    GameObject* fx = GameObject::Create("push");
    auto* area = fx->AddComponent<CircleCollider2D>();
    area->setRadius(3.f);
    area->setIsTrigger(true);
    auto* pe = fx->AddComponent<PointEffector2D>();
    pe->setForceMagnitude(50.f);
    pe->setColliderMask(LayerMask::Bit(6));
    // Each box isolates one condition: this one is in range and on the masked layer, the second is
    // in range on layer 9, the third is on layer 6 but beyond the 3-unit radius.
    RigidBody2D* enemy = box({1.f, 0.f}, {0.5f, 0.5f}, 6, "enemy");
    RigidBody2D* friendly = box({-1.f, 0.f}, {0.5f, 0.5f}, 9, "friend");
    RigidBody2D* far = box({8.f, 0.f}, {0.5f, 0.5f}, 6, "far");
    steps(10);
    EXPECT_GT(enemy->position().x, 1.5f);  // pushed away from the centre
    EXPECT_NEAR(enemy->position().y, 0.f, 1e-3f);
    EXPECT_FLOAT_EQ(friendly->position().x, -1.f);
    EXPECT_FLOAT_EQ(far->position().x, 8.f);
    // Each body once per step, however many colliders it has inside.
    const float v = enemy->velocity().x;
    EXPECT_NEAR(v, 50.f * 0.2f, 0.5f);  // 10 steps of 50 N on 1 kg
    pe->setEnabled(false);
    steps(5);
    EXPECT_NEAR(enemy->velocity().x, v, 1e-3f);
}

TEST_F(PhysicsTest, AreaEffectorAndConstantForcePushAlongTheirDirections) {
    physics->setGravity({0.f, 0.f});
    GameObject* fx = GameObject::Create("wind");
    fx->transform().setRotation(90.f);
    auto* zone = fx->AddComponent<BoxCollider2D>();
    zone->setSize({10.f, 10.f});
    zone->setIsTrigger(true);
    auto* ae = fx->AddComponent<AreaEffector2D>();
    ae->setForceMagnitude(10.f);
    ae->setForceAngle(0.f);  // along the effector's own x axis: world up
    // Ten steps last 0.2 s, so 10 N on 1 kg gives 2 units per second, upward because of the 90
    // degree turn.
    RigidBody2D* rb = box({0.f, 0.f});
    steps(10);
    EXPECT_NEAR(rb->velocity().x, 0.f, 1e-3f);
    EXPECT_NEAR(rb->velocity().y, 2.f, 0.1f);
    ae->setUseGlobalAngle(true);
    // Placed beyond the zone's edge at x = 5, so only its own force moves it: 5 N for 0.2 s gives
    // 1.
    RigidBody2D* rocket = box({20.f, 0.f});
    rocket->gameObject().AddComponent<ConstantForce2D>()->setRelativeForce({0.f, 5.f});
    rocket->setRotation(-90.f);  // its up is world right
    steps(10);
    EXPECT_NEAR(rocket->velocity().x, 1.f, 0.05f);
    EXPECT_NEAR(rocket->velocity().y, 0.f, 0.05f);
}
