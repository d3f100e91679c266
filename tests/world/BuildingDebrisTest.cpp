// Blocks that break off a building: how they fly, what they take from the debris pool, and how
// they freeze while resting on other debris and wake when their support goes.
#include <gtest/gtest.h>

#include "BuildingFixture.h"
#include "body/BodySettings.h"
#include "body/DebrisPool.h"
#include "engine/core/Engine.h"
#include "engine/object/Object.h"
#include "world/WorldSettings.h"
#include "world/debrisFit.h"
#include "world/prefabManag.h"

namespace buildingtest {
namespace {

// Each case builds blocks or a whole building on the real engine, then breaks blocks with
// destroyPart or calls probeGround, freezeDebris and wakeDebris by hand, so the outcome does not
// depend on when the scheduled probe would run. Results are read straight from the block's fields
// and its debrisBody.
class BuildingDebris : public BuildingTest {
protected:
    void TearDown() override {
        // Instance is static and would carry over into the next test, so it is cleared here,
        // before the base class takes down its own state.
        body::DebrisPool::Instance.reset();
        BuildingTest::TearDown();
    }

    // A pool of `slots` debris objects (boxes on the probe's layer that take their block's size),
    // filled.
    world::prefabManag* pool(int slots) {
        engine->templates().registerTemplate("debris/test", [] {
            eng::GameObject* go = eng::GameObject::Create("debris");
            go->setLayer(core::PhysicsLayers::DroppedWeapon);
            go->setTag(std::string(body::BodySettings::GroundTag));
            go->AddComponent<eng::BoxCollider2D>();
            go->AddComponent<world::debrisFit>();
            // Idle debris waits inactive; a block that borrows it switches it on.
            go->SetActive(false);
            return go;
        });
        auto* p = eng::GameObject::Create("pool")->AddComponent<world::prefabManag>();
        p->prefabDebris = {"debris/test"};
        p->debris.resize(static_cast<size_t>(slots));
        // The pool fills over several steps. The cap of 100 keeps a pool that never fills from
        // hanging the test, so callers must check the slots they rely on.
        for (int i = 0; i < 100 && p->num < slots; ++i) steps(1);
        return p;
    }

    // A loose block resting at `at` with its own debris collider, as a broken block is.
    world::appartement* looseBlock(eng::Vec2 at) {
        eng::GameObject* go = eng::GameObject::Create("loose");
        go->setTag(std::string(body::BodySettings::GroundTag));
        go->setLayer(core::PhysicsLayers::Building);
        go->transform().setPosition(at);
        auto* b = go->AddComponent<world::appartement>();
        // destroyPart never runs on these blocks, so the body it would have provided is assigned
        // by hand.
        b->debrisBody = go->AddComponent<eng::RigidBody2D>();
        eng::GameObject* d = eng::GameObject::Create("debris", &go->transform());
        d->setLayer(core::PhysicsLayers::DroppedWeapon);
        d->AddComponent<eng::BoxCollider2D>()->setSize({1.f, 1.f});
        return b;
    }
};

TEST_F(BuildingDebris, ABrokenBlockFliesWithThreeQuartersOfTheHitPlusItsPiecesVelocityAsShadedGround) {
    world::structureManager* m = readyBuilding();
    piece(m)->rb->setVelocity({2.f, 0.f});
    world::appartement* b = block(m, 14);
    b->destroyPart({4.f, 0.f}, nullptr);
    ASSERT_TRUE(b->debrisBody);
    // Three quarters of the hit's 4 is 3, plus the piece's own 2 gives 5.
    EXPECT_NEAR(b->debrisBody->velocity().x, 5.f, 1e-4f);
    EXPECT_NEAR(b->debrisBody->velocity().y, 0.f, 1e-4f);
    // The spin may go either way, so only its size is checked.
    const float spin = std::fabs(b->debrisBody->angularVelocity());
    EXPECT_GE(spin, 40.f);
    EXPECT_LE(spin, 100.f);
    EXPECT_EQ(b->debrisBody->mass(), 5000.f);
    EXPECT_EQ(b->transform().parent(), nullptr);
    EXPECT_EQ(b->gameObject().tag(), body::BodySettings::GroundTag);
    EXPECT_EQ(b->gameObject().layer(), core::PhysicsLayers::Building);
    EXPECT_EQ(b->sp->sortingOrder(), -1);
    // The fixture tints the picture (0.5, 0.5, 1); shading multiplies by 0.8, giving 0.4 for red
    // and 0.8 for blue.
    EXPECT_NEAR(b->sp->color().b, 0.8f, 1e-5f);
    EXPECT_NEAR(b->sp->color().r, 0.4f, 1e-5f);
    EXPECT_TRUE(m->RE_UPDATE_COLLIDER);
    EXPECT_TRUE(b->IsInvoking(std::string(world::WorldSettings::CallProbeGround)));

    // A second break of the same block changes nothing.
    b->destroyPart({40.f, 0.f}, nullptr);
    // Applying the second hit would have brought in 0.75 * 40 = 30, far outside the tolerance.
    EXPECT_NEAR(b->debrisBody->velocity().x, 5.f, 1e-4f);
}

TEST_F(BuildingDebris, AOneRowBuildingBreakingItsOnlyBlockLeavesAnEmptyPiece) {
    // 20 pixels at the default 20 per unit make a single 1 x 1 block.
    world::structureManager* m = readyBuilding({.columns = 1, .rows = 1, .pixelsWide = 20, .pixelsHigh = 20});
    ASSERT_EQ(m->cl.size(), 1u);
    block(m, 0)->destroyPart({}, nullptr);
    // The break only flags the colliders for an update; the merge happens during the step.
    steps(1);
    EXPECT_TRUE(m->cl.empty());
    ASSERT_EQ(m->structures.size(), 1u);
    EXPECT_EQ(piece(m)->transform().childCount(), 0);
}

TEST_F(BuildingDebris, ABlockOnABlockFreezesAtItsProbeAndWakesWhenTheLowerOneGoes) {
    eng::GameObject* ground = eng::GameObject::Create("ground");
    ground->setTag(std::string(body::BodySettings::GroundTag));
    // The ground's top lies at y = 0, so the unit blocks centred at 0.5 and 1.5 stack exactly.
    ground->transform().setPosition({0.f, -0.5f});
    ground->AddComponent<eng::BoxCollider2D>()->setSize({10.f, 1.f});
    world::appartement* lower = looseBlock({0.f, 0.5f});
    world::appartement* upper = looseBlock({0.f, 1.5f});
    steps(1);
    // The probes start inside the blocks' own colliders: only what lies below counts.
    upper->probeGround();
    EXPECT_FALSE(upper->debrisBody->simulated());
    EXPECT_EQ(upper->restCount, 1);
    lower->probeGround();  // bare ground without a body
    EXPECT_TRUE(lower->debrisBody->simulated());
    EXPECT_EQ(lower->restCount, 0);

    eng::Destroy(&lower->gameObject());
    // Destruction takes effect with the step; probing earlier could still find the lower block.
    steps(1);
    upper->probeGround();
    EXPECT_TRUE(upper->debrisBody->simulated());
    EXPECT_EQ(upper->restCount, 0);
    steps(25);
    // It started at 1.5 and can now drop until it rests on the ground at 0.5, so a height below 1
    // proves it really fell.
    EXPECT_LT(upper->transform().position().y, 1.f);
}

TEST_F(BuildingDebris, AHundredRestsSettleABlockForGood) {
    world::structureManager* m = readyBuilding();
    world::appartement* b = block(m, 0);
    b->destroyPart({}, nullptr);
    const std::string probe(world::WorldSettings::CallProbeGround);
    for (int i = 0; i < 99; ++i) b->freezeDebris();
    EXPECT_TRUE(b->IsInvoking(probe));
    // Without the reset, the next 99 rests would carry the count past 100 and cancel the probe.
    b->wakeDebris();
    for (int i = 0; i < 99; ++i) b->freezeDebris();
    EXPECT_TRUE(b->IsInvoking(probe)) << "a wake starts the count again";
    b->freezeDebris();
    EXPECT_EQ(b->restCount, 100);
    // Without a name this covers every scheduled call, not just the probe.
    EXPECT_FALSE(b->IsInvoking());
    EXPECT_FALSE(b->debrisBody->simulated());
}

TEST_F(BuildingDebris, BrokenBlocksBorrowIdleDebrisAndGoWithoutOnceThePoolIsSpent) {
    world::prefabManag* p = pool(1);
    ASSERT_TRUE(p->debris[0]);
    world::structureManager* m = readyBuilding();
    world::appartement* first = block(m, 14);
    world::appartement* second = block(m, 10);
    // Order matters: the first break takes the pool's only object.
    first->destroyPart({}, nullptr);
    second->destroyPart({}, nullptr);
    ASSERT_EQ(first->transform().childCount(), 1);
    eng::GameObject& lent = first->transform().children()[0]->gameObject();
    // The address matches, so the block holds the pool's own object, reparented, not a copy.
    EXPECT_EQ(&lent, p->debris[0].get());
    EXPECT_TRUE(lent.activeSelf());
    EXPECT_EQ(lent.GetComponent<eng::BoxCollider2D>()->size(), eng::Vec2(1.f, 1.f));
    EXPECT_EQ(second->transform().childCount(), 0);
    // Without a collider of its own it still falls and probes.
    EXPECT_TRUE(second->IsInvoking(std::string(world::WorldSettings::CallProbeGround)));
}

TEST_F(BuildingDebris, ABlockWithoutItsBuildingCannotBreakOff) {
    auto* b = eng::GameObject::Create("stray")->AddComponent<world::appartement>();
    b->destroyPart({}, nullptr);
    // Repeating the call shows that the first refusal left nothing half done.
    b->destroyPart({}, nullptr);
    EXPECT_TRUE(b->connected);
    EXPECT_EQ(b->state, world::CellState::free);
    EXPECT_FALSE(b->debrisBody);
}

}  // namespace
}  // namespace buildingtest
