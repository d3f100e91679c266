// The knock-back effector: its mask by the attacker's team, the puff by the size, its firing and
// recovery times, and the push itself on bodies of several teams.
#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>

#include "body/hitEffector.h"
#include "core/PhysicsLayers.h"
#include "engine/object/GameObject.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics2DModule.h"
#include "engine/physics/PointEffector2D.h"
#include "engine/physics/RigidBody2D.h"
#include "engine/render/ParticleSystem.h"
#include "support/EngineFixture.h"

namespace {

// Folds a list of layer numbers into a collider mask, one bit per layer: bits({0, 8}) is 1 | 256 =
// 257. A layer given twice sets the same bit, and an empty list gives 0. The numbers must stay
// within 0..31, the width of the shift.
uint32_t bits(std::initializer_list<int> layers) {
    uint32_t m = 0;
    for (int l : layers) m |= 1u << l;
    return m;
}

class HitEffectorTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        eng::physics::install(*engine);
        core::PhysicsLayers::apply(*engine);
        he = body::hitEffector::create();
    }

    // A floating box on a layer, its centre at `at`.
    eng::RigidBody2D* box(eng::Vec2 at, int layer) {
        eng::GameObject* go = eng::GameObject::Create("box");
        go->setLayer(layer);
        go->transform().setPosition(at);
        go->AddComponent<eng::BoxCollider2D>()->setSize({0.5f, 0.5f});
        auto* rb = go->AddComponent<eng::RigidBody2D>();
        rb->setMass(1.f);
        // With gravity off, the only velocity a box can gain comes from a push, which is what lets
        // the tests compare untouched bodies with exactly zero.
        rb->setGravityScale(0.f);
        return rb;
    }

    body::hitEffector* he = nullptr;
};

TEST_F(HitEffectorTest, TheMaskLeavesOutTheAttackersOwnTeam) {
    const uint32_t base = bits({0, 8});
    struct Case {
        int attacker;
        uint32_t mask;
    };
    // The rows come in pairs that share a mask: 6 with 10, 9 with 11, 14 with 12 and 15 with 13.
    // Each pair is left out of its own mask, while layers 0 and 8 stay in for all of them.
    // Attackers on 7 or 8 belong to no pair, so they reach all eight fighter and weapon layers.
    const Case cases[] = {
        {6, base | bits({9, 11, 14, 12, 15, 13})},  {10, base | bits({9, 11, 14, 12, 15, 13})},
        {9, base | bits({6, 10, 14, 12, 15, 13})},  {11, base | bits({6, 10, 14, 12, 15, 13})},
        {14, base | bits({6, 10, 9, 11, 15, 13})},  {12, base | bits({6, 10, 9, 11, 15, 13})},
        {15, base | bits({6, 10, 9, 11, 14, 12})},  {13, base | bits({6, 10, 9, 11, 14, 12})},
        {7, base | bits({6, 9, 10, 11, 12, 13, 14, 15})}, {8, base | bits({6, 9, 10, 11, 12, 13, 14, 15})},
    };
    for (const Case& c : cases) {
        he->Layer(c.attacker);
        EXPECT_EQ(he->eff->colliderMask(), c.mask) << "attacker on " << c.attacker;
    }
    // The flag is set before Layer is called, since the mask is worked out in that call. Only bit
    // 8 drops out compared with the first row; bit 0 stays.
    he->noCity = true;
    he->Layer(6);
    EXPECT_EQ(he->eff->colliderMask(), bits({0, 9, 11, 14, 12, 15, 13}));
}

TEST_F(HitEffectorTest, SetUpDetachesTheObjectAndCoversTheFightersOnly) {
    eng::GameObject* owner = eng::GameObject::Create("owner");
    body::hitEffector* own = body::hitEffector::create("own", &owner->transform());
    own->transform().setPosition({3.f, 4.f});
    own->gameObject().SetActive(true);
    EXPECT_EQ(own->transform().parent(), nullptr);
    EXPECT_EQ(own->transform().position(), (eng::Vec2{3.f, 4.f}));
    // Before an attacker's layer is given, the mask holds 6, 9, 14 and 15 but none of their
    // partner layers 10 to 13.
    EXPECT_EQ(own->eff->colliderMask(), bits({0, 8, 6, 9, 14, 15}));
    EXPECT_EQ(own->eff->forceMode(), eng::EffectorForceMode2D::Constant);
}

TEST_F(HitEffectorTest, ThePuffAndTheReachFollowTheSize) {
    he->setForce(100.f, 6, 10.f);
    EXPECT_FLOAT_EQ(he->ps->main.startSpeed.constant(), 1.f);
    EXPECT_FLOAT_EQ(he->eff->forceMagnitude(), 100.f);
    EXPECT_EQ(he->transform().localScale(), (eng::Vec2{10.f, 10.f}));
    const float sizeBefore = he->ps->main.startSize.constant();
    he->setForce(100.f, 6, 20.f);
    EXPECT_FLOAT_EQ(he->ps->main.startSpeed.constant(), 2.f);
    EXPECT_FLOAT_EQ(he->ps->main.startSize.constant(), sizeBefore);
    he->setForce(100.f, 6, 50.f);
    // Sizes 10 and 20 give a tenth of the size as speed, but 50 gives 1.6 instead of 5, and here
    // the particle size changes too.
    EXPECT_FLOAT_EQ(he->ps->main.startSpeed.constant(), 1.6f);
    EXPECT_FLOAT_EQ(he->ps->main.startSize.constant(), 0.032f);
}

TEST_F(HitEffectorTest, AFiringLastsAThirdOfASecondAndTheEffectorIsReadyOneSecondLater) {
    EXPECT_TRUE(he->active);
    he->fire({0.f, 0.f}, 0.f, 10.f, 6, 10.f);
    EXPECT_FALSE(he->active);
    EXPECT_TRUE(he->gameObject().activeSelf());
    // The two checks bracket the switch-off: still on after 14 steps, off by 16.
    steps(14);
    EXPECT_TRUE(he->gameObject().activeSelf());
    steps(2);
    EXPECT_FALSE(he->gameObject().activeSelf());
    EXPECT_FALSE(he->active);
    // Fired again while recovering (only callers check `active`): the recovery starts over.
    steps(40);
    he->fire({0.f, 0.f}, 0.f, 10.f, 6, 10.f);
    // This is 61 steps after the second firing but 117 after the first, so an unrestarted first
    // recovery would already have ended. Ten steps more and the effector is ready.
    steps(16 + 45);
    EXPECT_FALSE(he->active);
    steps(10);
    EXPECT_TRUE(he->active);
}

TEST_F(HitEffectorTest, APushMovesOtherTeamsAndBuildingsButNotTheAttackersTeam) {
    eng::RigidBody2D* enemy = box({1.f, 0.f}, 9);
    eng::RigidBody2D* enemyWeapon = box({-1.f, 0.f}, 13);
    eng::RigidBody2D* mate = box({0.f, 1.f}, 6);
    eng::RigidBody2D* mateWeapon = box({0.f, -1.f}, 10);
    eng::RigidBody2D* building = box({1.f, 1.f}, 8);
    eng::RigidBody2D* far = box({6.f, 0.f}, 9);
    steps(1);
    he->fire({0.f, 0.f}, 0.f, 200.f, 6, 20.f);  // reach 2
    steps(3);
    EXPECT_GT(enemy->velocity().x, 1.f);
    EXPECT_LT(enemyWeapon->velocity().x, -1.f);
    // The building stands on the diagonal, 1.41 from the centre and within reach 2. Its push is
    // split between both axes, hence the lower bound for each.
    EXPECT_GT(building->velocity().x, 0.5f);
    EXPECT_GT(building->velocity().y, 0.5f);
    EXPECT_EQ(mate->velocity(), eng::Vec2{});
    EXPECT_EQ(mateWeapon->velocity(), eng::Vec2{});
    EXPECT_EQ(far->velocity(), eng::Vec2{});

    // Out after the firing: nothing more is pushed.
    steps(20);
    const eng::Vec2 v = enemy->velocity();
    steps(5);
    EXPECT_EQ(enemy->velocity(), v);
}

TEST_F(HitEffectorTest, WithoutTheCityBuildingsStayPut) {
    he->noCity = true;
    eng::RigidBody2D* building = box({1.f, 0.f}, 8);
    eng::RigidBody2D* enemy = box({-1.f, 0.f}, 15);
    steps(1);
    // Fired from layer 9, so the box on 15 is a target and shows that the push did happen while
    // the building stayed still.
    he->fire({0.f, 0.f}, 0.f, 200.f, 9, 20.f);
    steps(3);
    EXPECT_EQ(building->velocity(), eng::Vec2{});
    EXPECT_LT(enemy->velocity().x, -1.f);
}

}  // namespace
