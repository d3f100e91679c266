// The debris side of block loss: a broken block turns into a loose body that counts as ground,
// takes an idle object from the scene's debris pool and leaves the simulation 5 s later; the
// map's pool fills itself one object a physics step.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "body/BodySettings.h"
#include "body/DebrisPool.h"
#include "core/MECHA_DATA_CLASS.h"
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

// A fighter's own broken-off block, with or without a lent debris object, bounces off the rest of
// that fighter without harm; the same debris breaks a block of another fighter, and so does any
// plain hit of the same strength.
TEST_F(BlockPartTest, AFightersOwnDebrisHitsItHarmlesslyButBreaksAnotherFightersBlocks) {
    auto* pool = eng::GameObject::Create("pool")->AddComponent<body::DebrisPool>();
    body::DebrisPool::Instance = pool;
    eng::GameObject* lent = idleDebris("d1");
    pool->debris = {lent};
    body::partRobot* shedding = makePart("shedding", {});
    body::partRobot* sameFighter = makePart("sameFighter", {3.f, 0.f});
    auto* otherObject = eng::GameObject::Create("other");
    auto* other = otherObject->AddComponent<blocktest::CountingFighter>();
    other->initClass(std::make_shared<core::MECHA_DATA_CLASS>());
    other->human = true;
    body::partRobot* otherFighter = makePart("otherFighter", {6.f, 0.f});
    otherFighter->rc = other;
    settle();
    // The top row goes: the whole part falls, the first block breaking takes the lent object.
    for (int i = 0; i < 4; ++i) {
        smash(shedding, i);
        steps(1);
    }
    ASSERT_EQ(shedding->blocActive, 0);
    ASSERT_TRUE(lent->activeSelf());
    body::parts* broken = block(shedding, 0);

    const auto debrisHit = [this](body::partRobot* part, eng::GameObject* debris) {
        std::vector<eng::ContactPoint2D> points(1);
        points[0].point = block(part, 5)->transform().position();
        eng::Collision2D c;
        c.gameObject = debris;
        c.relativeVelocity = {60.f, 0.f};
        c.setSource(&points, &blocktest::fillFromList);
        part->vel = {8.f, 0.f};
        part->OnCollisionEnter2D(c);
    };
    for (eng::GameObject* debris : {lent, &broken->gameObject()}) {
        SCOPED_TRACE(debris->name());
        const int before = sameFighter->blocActive;
        debrisHit(sameFighter, debris);
        steps(1);
        EXPECT_EQ(sameFighter->blocActive, before) << "its own debris";
    }
    const int before = otherFighter->blocActive;
    debrisHit(otherFighter, lent);
    steps(1);
    EXPECT_LT(otherFighter->blocActive, before) << "another fighter's debris";
    const int sameBefore = sameFighter->blocActive;
    smash(sameFighter, 5);
    EXPECT_LT(sameFighter->blocActive, sameBefore) << "a plain hit still breaks its blocks";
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
