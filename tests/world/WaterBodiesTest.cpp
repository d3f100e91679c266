// Bodies in the water: a crossing of the surface splashes by the body's speed and width, one
// ragdoll splashes once per cooldown, floating bodies are lifted by how deep they are, and what
// has left the water (or is below its bottom) is lifted no more.
#include <gtest/gtest.h>

#include <cmath>

#include "WaterFixture.h"
#include "engine/object/Object.h"
#include "engine/object/Time.h"

namespace {

using watertest::WaterTest;

class WaterBodies : public WaterTest {
protected:
    // Steps until some column has been pushed, at most `limit` steps; the steps it took.
    int stepUntilSplash(const world::Water2D& w, int limit = 100) {
        for (int i = 1; i <= limit; ++i) {
            steps(1);
            if (moved(w.columnVelocities()) > 0) return i;
        }
        return -1;
    }
};

struct Crossing {
    float width;
    float speed;  // downward
    float impulse;
};

TEST_F(WaterBodies, APieceFallingInSplashesByItsSpeedAndWidthClampedToTheLargestImpulse) {
    for (Crossing c : {Crossing{0.5f, 5.f, -0.6f}, Crossing{9.f, 20.f, -1.5f}}) {
        SCOPED_TRACE(c.width);
        world::Water2D* w = water();
        eng::RigidBody2D* rb = piece({0.f, 1.f}, {c.width, 0.5f}, {0.f, -c.speed});
        ASSERT_GT(stepUntilSplash(*w), 0);
        EXPECT_NEAR(lowest(w->columnVelocities()), c.impulse, 1e-5f);
        EXPECT_GT(w->splashSystem()->particleCount(), 0);
        ASSERT_EQ(w->trackedBodies().size(), 1u);
        EXPECT_TRUE(w->trackedBodies()[0].submerged);
        eng::Destroy(&w->gameObject());
        eng::Destroy(&rb->gameObject());
        steps(1);
    }
}

TEST_F(WaterBodies, APieceComingOutLiftsTheSurfaceWithSixTenthsOfItsImpulse) {
    world::Water2D* w = water();
    eng::RigidBody2D* rb = piece({0.f, -3.f}, {0.5f, 0.5f}, {0.f, 5.f});
    // Tracked under water: going up to the surface is its first crossing.
    ASSERT_GT(stepUntilSplash(*w), 0);
    EXPECT_NEAR(highest(w->columnVelocities()), 0.36f, 1e-5f);
    EXPECT_EQ(moved(w->columnVelocities()), 1);
    EXPECT_FALSE(w->trackedBodies().empty() || w->trackedBodies()[0].submerged);
    EXPECT_GT(rb->position().y, 0.f);
}

TEST_F(WaterBodies, ASlowCrossingOnlyChangesWhetherThePieceIsUnder) {
    world::Water2D* w = water();
    piece({0.f, 0.3f}, {0.5f, 0.5f}, {0.f, -0.5f});
    steps(60);
    ASSERT_EQ(w->trackedBodies().size(), 1u);
    EXPECT_TRUE(w->trackedBodies()[0].submerged);
    EXPECT_EQ(moved(w->columnVelocities()), 0);
    EXPECT_EQ(w->splashSystem()->particleCount(), 0);
}

TEST_F(WaterBodies, PiecesOfOneRagdollShareTheSplashCooldown) {
    struct Case {
        float apart;  // seconds between the two crossings
        int splashes;
    };
    for (Case c : {Case{0.1f, 1}, Case{0.26f, 2}}) {
        SCOPED_TRACE(c.apart);
        world::Water2D* w = water();
        eng::GameObject* fighter = eng::GameObject::Create("fighter");
        piece({-5.f, 0.5f}, {0.5f, 0.5f}, {0.f, -5.f}, 1.f, &fighter->transform());
        piece({5.f, 0.5f + 5.f * c.apart}, {0.5f, 0.5f}, {0.f, -5.f}, 1.f, &fighter->transform());
        steps(40);
        EXPECT_EQ(moved(w->columnVelocities()), c.splashes);
        eng::Destroy(&w->gameObject());
        eng::Destroy(fighter);
        steps(1);
    }
}

TEST_F(WaterBodies, AFloatingBodyIsLiftedByHowDeepItIsAndStopsAtTheBottom) {
    struct Case {
        float y;     // centre of mass
        float lift;  // upward force per unit of mass
    };
    // Immersion is full two units down; below the bottom (y -20) there is no water to lift.
    for (Case c : {Case{-1.f, 6.f}, Case{-3.f, 12.f}, Case{-21.f, 0.f}}) {
        SCOPED_TRACE(c.y);
        world::Water2D* w = water({}, [](world::Water2D& s) { s.enableFloating = true; });
        // Tall enough to reach into the water from below its bottom.
        eng::RigidBody2D* rb = piece({0.f, c.y}, {0.5f, 4.f}, {}, 2.f);
        steps(1);
        ASSERT_EQ(w->floatingBodies().size(), 1u);
        steps(1);
        EXPECT_NEAR(rb->velocity().y, c.lift * eng::Time::fixedDeltaTime(), 1e-4f);
        eng::Destroy(&w->gameObject());
        eng::Destroy(&rb->gameObject());
        steps(1);
    }
}

TEST_F(WaterBodies, OnlyABodyMovingFasterThanHalfAUnitASecondLeavesAWake) {
    struct Case {
        float speed;  // downward, two units under
        float wake;
    };
    for (Case c : {Case{0.4f, 0.f}, Case{1.f, -0.03f}}) {
        SCOPED_TRACE(c.speed);
        world::Water2D* w = water({}, [](world::Water2D& s) { s.enableFloating = true; });
        eng::RigidBody2D* rb = piece({0.f, -2.f}, {0.5f, 0.5f}, {0.f, -c.speed});
        steps(2);
        EXPECT_NEAR(lowest(w->columnVelocities()), c.wake, 1e-4f);
        eng::Destroy(&w->gameObject());
        eng::Destroy(&rb->gameObject());
        steps(1);
    }
}

TEST_F(WaterBodies, ABodyWhoseColliderIsGoneFloatsNoMore) {
    world::Water2D* w = water({}, [](world::Water2D& s) { s.enableFloating = true; });
    eng::RigidBody2D* rb = piece({0.f, -1.f}, {0.5f, 0.5f}, {}, 1.f);
    steps(2);
    ASSERT_EQ(w->floatingBodies().size(), 1u);
    eng::Destroy(rb->gameObject().GetComponent<eng::BoxCollider2D>());
    steps(2);
    EXPECT_TRUE(w->trackedBodies().empty());
    EXPECT_TRUE(w->floatingBodies().empty());
    const float vy = rb->velocity().y;
    steps(3);
    EXPECT_FLOAT_EQ(rb->velocity().y, vy);
}

TEST_F(WaterBodies, ABodyAlreadyInsideAtTheStartIsFoundByTheScanAndLeavesWithItsRecord) {
    world::Water2D* w = water({}, [](world::Water2D& s) { s.enableFloating = true; });
    eng::RigidBody2D* rb = piece({0.f, -5.f}, {0.5f, 0.5f}, {}, 1.f);
    rb->setBodyType(eng::BodyType2D::Kinematic);
    steps(3);
    ASSERT_EQ(w->trackedBodies().size(), 1u);
    EXPECT_TRUE(w->trackedBodies()[0].submerged);
    rb->gameObject().transform().setPosition({0.f, 10.f});
    steps(2);
    EXPECT_TRUE(w->trackedBodies().empty());
    EXPECT_TRUE(w->floatingBodies().empty());
    w->setEnabled(false);
    EXPECT_TRUE(w->trackedBodies().empty());
}

}  // namespace
