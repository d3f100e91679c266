// Two small fighters of different teams standing on the ground: one grabs the other, carries it
// and throws it; a bite of a fighter of the first team knocks back the other team only.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "body/BodySettings.h"
#include "body/biteAttack.h"
#include "body/grabAbility.h"
#include "body/hitEffector.h"
#include "core/PhysicsLayers.h"
#include "engine/object/GameObject.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/HingeJoint2D.h"
#include "engine/physics/Physics2DModule.h"
#include "engine/physics/RigidBody2D.h"
#include "support/EngineFixture.h"
#include "support/GrabTestFighter.h"

namespace {

using testing_support::buildGrabTestFighter;
using testing_support::GrabTestFighter;

class GrabKnockBackScenario : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        eng::physics::install(*engine);
        core::PhysicsLayers::apply(*engine);
        eng::GameObject* ground = eng::GameObject::Create("ground");
        ground->setTag(std::string(body::BodySettings::GroundTag));
        ground->transform().setPosition({0.f, -0.5f});
        ground->AddComponent<eng::BoxCollider2D>()->setSize({80.f, 1.f});
    }

    // A fighter of a team standing on the ground with its torso's centre at x.
    GrabTestFighter* standing(float x, int team, float facing, const std::string& name) {
        return buildGrabTestFighter(
            {.at = {x, 1.f}, .layer = core::PhysicsLayers::TeamFighter[team], .facing = facing, .gravityScale = 1.f}, name);
    }

    static bool finite(eng::Vec2 v) { return std::isfinite(v.x) && std::isfinite(v.y); }
};

TEST_F(GrabKnockBackScenario, AFighterGrabsAnotherCarriesItAndThrowsIt) {
    GrabTestFighter* a = standing(0.f, 0, 1.f, "a");
    GrabTestFighter* b = standing(2.5f, 1, 1.f, "b");
    a->armAngle = 0.f;
    b->armAngle = 0.f;

    // Holding the stick toward b: three probes, then the grip.
    a->dir = {1.f, 0.f};
    int gripStep = -1;
    for (int i = 0; i < 75 && gripStep < 0; ++i) {
        steps(1);
        if (a->grab->grabbed) gripStep = i + 1;
    }
    ASSERT_GT(gripStep, 0);
    EXPECT_GE(gripStep, 48);  // 0.6 s of start-up, then 0.36 s of probing at the least
    EXPECT_EQ(a->grab->rc_grab.get(), b);
    EXPECT_FALSE(b->grab->grabbed);

    // Carried: a rises for a second and b comes along, off the ground, at the hand.
    const eng::Vec2 offset = b->torso->position() - a->torso->position();
    for (int i = 0; i < 50; ++i) {
        a->torso->setVelocity({0.f, 3.f});
        steps(1);
    }
    ASSERT_TRUE(a->grab->grabbed);
    EXPECT_GT(b->torso->position().y, 3.f);
    EXPECT_LT((b->torso->position() - a->torso->position() - offset).magnitude(), 0.5f);

    // Thrown: the stick goes back to rest, b flies off along the hand's down axis and lands
    // well away; a keeps its hand, and nothing has gone wild.
    a->dir = {};
    a->torso->setVelocity({});
    steps(1);
    EXPECT_FALSE(a->grab->grabbed);
    EXPECT_GT(b->torso->velocity().x, 15.f);
    steps(100);
    EXPECT_GT(b->torso->position().x - a->torso->position().x, 8.f);
    EXPECT_LT(b->torso->position().y, 1.5f);
    for (GrabTestFighter* f : {a, b}) {
        EXPECT_TRUE(finite(f->torso->position()));
        EXPECT_TRUE(finite(f->hand->position()));
    }
}

TEST_F(GrabKnockBackScenario, ABiteOfAFirstTeamFighterKnocksBackOnlyTheOtherTeam) {
    // The biter faces right with its hand on its left; a team-mate hovers above its jaws and an
    // enemy stands just right of them.
    GrabTestFighter* biter = standing(0.f, 0, -1.f, "biter");
    GrabTestFighter* enemy = standing(2.f, 1, 1.f, "enemy");
    GrabTestFighter* mate = buildGrabTestFighter({.at = {0.8f, 3.6f}, .layer = 6}, "mate");
    eng::GameObject& root = biter->gameObject();
    body::biteAttack* bite = root.AddComponent<body::biteAttack>();
    for (int i = 0; i < 2; ++i) {
        eng::GameObject* jaw = eng::GameObject::Create("jaw", &root.transform());
        jaw->setLayer(6);
        jaw->transform().setLocalPosition({0.8f, i == 0 ? 0.3f : 0.7f});
        jaw->AddComponent<eng::BoxCollider2D>()->setSize({0.5f, 0.15f});
        auto* rb = jaw->AddComponent<eng::RigidBody2D>();
        rb->setMass(0.2f);
        auto* hinge = jaw->AddComponent<eng::HingeJoint2D>();
        hinge->setConnectedBody(biter->torso.get());
        hinge->setUseLimits(true);
        hinge->setLimits(-30.f, 30.f);
        bite->rbJaws[static_cast<size_t>(i)] = rb;
        bite->hjJaws[static_cast<size_t>(i)] = hinge;
    }
    bite->rc = biter;
    bite->hitEff = body::hitEffector::create("biterEffector");
    steps(40);  // settled on the ground, the bite listening

    const eng::Vec2 enemyAt = enemy->torso->position();
    const eng::Vec2 biterAt = biter->torso->position();
    const eng::Vec2 mateAt = mate->torso->position();
    biter->punch();
    steps(19);
    EXPECT_NEAR(enemy->torso->velocity().x, 0.f, 0.05f);
    steps(1);  // the knock-back
    ASSERT_TRUE(bite->hitEff->gameObject().activeSelf());
    steps(15);
    EXPECT_GT(enemy->torso->position().x - enemyAt.x, 1.f);
    EXPECT_LT((biter->torso->position() - biterAt).magnitude(), 0.1f);
    EXPECT_LT((mate->torso->position() - mateAt).magnitude(), 0.1f);
    EXPECT_LT(mate->torso->velocity().magnitude(), 0.1f);
    EXPECT_FALSE(bite->hitEff->active);
}

}  // namespace
