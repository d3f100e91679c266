// The debris side of block loss: a broken block turns into a loose body that counts as ground,
// takes an idle object from the scene's debris pool and leaves the simulation 5 s later; the
// map's pool fills itself one object a physics step.
#include <gtest/gtest.h>

#include <string>

#include "body/BodySettings.h"
#include "body/DebrisPool.h"
#include "body/BlockPartFixture.h"
#include "engine/object/Object.h"
#include "engine/physics/BoxCollider2D.h"
#include "world/debrisFit.h"
#include "world/prefabManag.h"

namespace {

using blocktest::BlockPartTest;
using body::BlockState;

eng::GameObject* idleDebris(const std::string& name) {
    eng::GameObject* go = eng::GameObject::Create(name);
    go->AddComponent<eng::BoxCollider2D>()->setSize({0.1f, 0.1f});
    go->AddComponent<world::debrisFit>();
    go->SetActive(false);
    return go;
}

TEST_F(BlockPartTest, ABrokenBlockFallsAsLooseGroundAndLeavesTheSimulationLater) {
    body::partRobot* part = makePart("part", {}, 4, 3, 30.f);
    part->debris = eng::PhysicsMaterial2D::Make(0.2f, 0.5f);
    settle();
    part->vel = {4.f, 0.f};
    smash(part, 5);
    body::parts* b = block(part, 5);
    EXPECT_EQ(b->state, BlockState::destroyed);
    EXPECT_FALSE(b->connected);
    EXPECT_EQ(b->transform().parent(), nullptr);
    EXPECT_EQ(b->gameObject().tag(), body::BodySettings::GroundTag);
    EXPECT_EQ(b->sp->sortingOrder(), -1);
    EXPECT_NEAR(b->sp->color().a, 128.f / 255.f, 1e-4f);
    ASSERT_TRUE(b->debrisBody);
    EXPECT_FLOAT_EQ(b->debrisBody->mass(), 30.f);
    EXPECT_EQ(b->debrisBody->sharedMaterial(), part->debris);
    EXPECT_GE(b->debrisBody->velocity().sqrMagnitude(), 15.f);
    // The part is lighter by a fifth of the block's share.
    EXPECT_FLOAT_EQ(part->rb->mass(), 30.f - 2.5f / 5.f);
    steps(249);
    EXPECT_TRUE(b->debrisBody->simulated());
    steps(2);
    EXPECT_FALSE(b->debrisBody->simulated());
    EXPECT_FALSE(b->sp->enabled());
}

TEST_F(BlockPartTest, BlocksBorrowIdleDebrisAndGoWithoutWhenThePoolIsSpent) {
    auto* pool = eng::GameObject::Create("pool")->AddComponent<body::DebrisPool>();
    body::DebrisPool::Instance = pool;
    eng::GameObject* busy = eng::GameObject::Create("busy");
    eng::GameObject* idle[2] = {idleDebris("d1"), idleDebris("d2")};
    pool->debris = {nullptr, busy, idle[0], idle[1]};  // an unfilled slot, one in use
    body::partRobot* part = makePart("part", {});
    settle();
    for (int i = 0; i < 4; ++i) {  // the top row: everything below falls with it
        smash(part, i);
        steps(1);
    }
    ASSERT_EQ(part->blocActive, 0);
    for (eng::GameObject* d : idle) {
        ASSERT_TRUE(d->transform().parent());
        EXPECT_TRUE(d->transform().parent()->gameObject().GetComponent<body::parts>());
        EXPECT_TRUE(d->activeSelf());
        EXPECT_EQ(d->transform().localPosition(), eng::Vec2{});
        EXPECT_EQ(d->transform().localScale(), (eng::Vec2{1.f, 1.f}));
        // Its collider took the block's size.
        EXPECT_FLOAT_EQ(d->GetComponent<eng::BoxCollider2D>()->size().x, 0.25f);
    }
    EXPECT_EQ(busy->transform().parent(), nullptr);
    // Nothing idle is left: a block goes without.
    EXPECT_EQ(body::DebrisPool::lendTo(block(part, 4)->transform()), nullptr);
    body::DebrisPool::Instance.reset();
}

TEST_F(BlockPartTest, TheMapsPoolFillsOneSlotAStepAfterItsDelayThenStops) {
    engine->templates().registerTemplate("debris/a", [] {
        eng::GameObject* go = eng::GameObject::Create("debris a");
        go->AddComponent<eng::BoxCollider2D>();
        return go;  // made active: the pool switches it off
    });
    auto* pool = eng::GameObject::Create("pool")->AddComponent<world::prefabManag>();
    pool->prefabDebris = {"debris/a"};
    pool->debris.resize(3);
    auto* second = eng::GameObject::Create("pool 2")->AddComponent<world::prefabManag>();
    EXPECT_TRUE(second->isDestroying());
    EXPECT_EQ(body::DebrisPool::Instance.get(), pool);
    steps(38);  // 0.76 s
    EXPECT_EQ(pool->num, 0);
    steps(1);
    EXPECT_EQ(pool->num, 1);
    steps(2);
    EXPECT_EQ(pool->num, 3);
    EXPECT_FALSE(pool->enabled());
    for (const auto& slot : pool->debris) {
        ASSERT_TRUE(slot);
        EXPECT_FALSE(slot->activeSelf());
    }
    steps(5);
    EXPECT_EQ(pool->num, 3);
}

}  // namespace
