#include <gtest/gtest.h>

#include <algorithm>

#include "engine/physics/EdgeCollider2D.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/PhysicsFixture.h"

using namespace eng;

class Queries : public PhysicsTest {
protected:
    void SetUp() override {
        PhysicsTest::SetUp();
        physics->setGravity({0.f, 0.f});
        for (int i = 0; i < 3; ++i) boxes[i] = box({3.f * (i + 1), 0.f}, {1.f, 1.f}, i + 1, "box" + std::to_string(i));
        wall = ground(-1.f);  // static scenery below, its top at y = -1
    }
    RigidBody2D* boxes[3] = {};
    GameObject* wall = nullptr;
};

TEST_F(Queries, LinecastReturnsTheNearestOfThreeBoxes) {
    RaycastHit2D hit = Physics2D::Linecast({0.f, 0.f}, {12.f, 0.f});
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit.rigidbody, boxes[0]);
    EXPECT_NEAR(hit.point.x, 2.5f, 1e-3f);
    EXPECT_NEAR(hit.normal.x, -1.f, 1e-3f);
    EXPECT_NEAR(hit.distance, 2.5f, 1e-3f);
    EXPECT_NEAR(hit.fraction, 2.5f / 12.f, 1e-4f);
    // By mask: the first box's layer left out.
    hit = Physics2D::Linecast({0.f, 0.f}, {12.f, 0.f}, kAllLayers & ~LayerMask::Bit(1));
    EXPECT_EQ(hit.rigidbody, boxes[1]);
    auto all = Physics2D::LinecastAll({0.f, 0.f}, {12.f, 0.f});
    ASSERT_EQ(all.size(), 3u);
    EXPECT_TRUE(std::is_sorted(all.begin(), all.end(), [](auto& a, auto& b) { return a.fraction < b.fraction; }));
    EXPECT_FALSE(Physics2D::Linecast({0.f, 2.f}, {12.f, 2.f}));
}

TEST_F(Queries, AStartInsideAShapeHitsAtFractionZeroWhenAsked) {
    RayFilter inside{kAllLayers, true, true};
    RaycastHit2D hit = Physics2D::Linecast({3.f, 0.f}, {12.f, 0.f}, inside);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit.rigidbody, boxes[0]);
    EXPECT_FLOAT_EQ(hit.fraction, 0.f);
    EXPECT_NEAR(hit.normal.x, -1.f, 1e-4f);
    RayFilter outside{kAllLayers, true, false};
    hit = Physics2D::Linecast({3.f, 0.f}, {12.f, 0.f}, outside);
    EXPECT_EQ(hit.rigidbody, boxes[1]);
    // Scenery is hit with no body.
    hit = Physics2D::Raycast({0.f, 0.f}, {0.f, -1.f}, 5.f);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit.rigidbody, nullptr);
    EXPECT_EQ(&hit.collider->gameObject(), wall);
    EXPECT_NEAR(hit.point.y, -1.f, 1e-3f);
}

// A cast that starts inside shapes hits, at its start, the one a point query there finds first,
// whatever the ray meets on its way: balls it crosses, or the ball whose edge it starts on
// (which the ray alone hits at fraction 0, and which holds the start as well), or lines through
// its start.
TEST_F(Queries, AShapeHoldingTheStartWinsOverWhatTheRayMeetsFirst) {
    GameObject* room = GameObject::Create("room");
    room->transform().setPosition({0.f, 10.f});
    room->AddComponent<BoxCollider2D>()->setSize({20.f, 4.f});
    for (float x : {-6.f, -2.f, 2.f, 6.f}) {
        GameObject* ball = GameObject::Create("ball");
        ball->transform().setPosition({x, 10.f});
        ball->AddComponent<CircleCollider2D>()->setRadius(1.f);
    }
    // Lines through a start, which the ray alone hits there at fraction 0 but which hold nothing.
    for (float tilt : {-1.f, -0.5f, 0.5f, 1.f}) {
        GameObject* line = GameObject::Create("line");
        line->transform().setPosition({-9.f, 10.f});
        line->AddComponent<EdgeCollider2D>()->setPoints({{-1.f, -tilt}, {1.f, tilt}});
    }
    const RayFilter inside{kAllLayers, true, true};
    struct Case {
        Vec2 from, to;
    };
    EXPECT_EQ(&Physics2D::OverlapPoint({-9.f, 10.f})->gameObject(), room);
    for (const Case& c : {Case{{-9.f, 10.f}, {9.f, 10.f}}, Case{{-7.f, 10.f}, {9.f, 10.f}}, Case{{3.f, 10.f}, {-9.f, 10.f}}}) {
        SCOPED_TRACE(testing::Message() << "from " << c.from.x);
        const RaycastHit2D hit = Physics2D::Linecast(c.from, c.to, inside);
        ASSERT_TRUE(hit);
        EXPECT_EQ(hit.collider, Physics2D::OverlapPoint(c.from));
        EXPECT_FLOAT_EQ(hit.fraction, 0.f);
        EXPECT_NEAR(hit.normal.x, c.to.x > c.from.x ? -1.f : 1.f, 1e-5f);
    }
    // Without a shape holding its start the cast stops at the first ball's edge.
    const RaycastHit2D hit = Physics2D::Linecast({-7.f, 10.f}, {9.f, 10.f}, RayFilter{kAllLayers, true, false});
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit.collider->gameObject().name(), "ball");
    EXPECT_FLOAT_EQ(hit.fraction, 0.f);
}

TEST_F(Queries, ACastThatIgnoresABodyPassesThroughItToTheNextShape) {
    RayFilter skipFirst{kAllLayers, true, true};
    skipFirst.ignoreBody = boxes[0];
    EXPECT_EQ(Physics2D::Linecast({3.f, 0.f}, {12.f, 0.f}, skipFirst).rigidbody, boxes[1]);
    EXPECT_EQ(Physics2D::Linecast({0.f, 0.f}, {12.f, 0.f}, skipFirst).rigidbody, boxes[1]);
}

TEST_F(Queries, TriggersAreHitOnlyWhenAsked) {
    boxes[0]->GetComponent<BoxCollider2D>()->setIsTrigger(true);
    EXPECT_EQ(Physics2D::Linecast({0.f, 0.f}, {12.f, 0.f}, RayFilter{kAllLayers, false, false}).rigidbody, boxes[1]);
    EXPECT_EQ(Physics2D::Linecast({0.f, 0.f}, {12.f, 0.f}, RayFilter{kAllLayers, true, false}).rigidbody, boxes[0]);
}

TEST_F(Queries, OverlapsByMaskDistanceAndClosestPoint) {
    EXPECT_EQ(Physics2D::OverlapPoint({6.2f, 0.3f}), boxes[1]->GetComponent<BoxCollider2D>());
    EXPECT_EQ(Physics2D::OverlapPoint({6.2f, 0.3f}, LayerMask::Bit(1)), nullptr);
    auto around = Physics2D::OverlapCircleAll({4.5f, 0.3f}, 1.1f);
    EXPECT_EQ(around.size(), 2u);
    around = Physics2D::OverlapCircleAll({4.5f, 0.3f}, 1.1f, LayerMask::Bit(2));
    ASSERT_EQ(around.size(), 1u);
    EXPECT_EQ(around[0]->attachedRigidbody(), boxes[1]);
    EXPECT_EQ(Physics2D::OverlapBoxAll({6.f, 0.f}, {7.f, 0.5f}, 0.f).size(), 3u);

    auto* a = boxes[0]->GetComponent<BoxCollider2D>();
    auto* b = boxes[1]->GetComponent<BoxCollider2D>();
    ColliderDistance2D d = Physics2D::Distance(a, b);
    ASSERT_TRUE(d.isValid);
    EXPECT_FALSE(d.isOverlapped);
    EXPECT_NEAR(d.distance, 2.f, 0.03f);  // Box2D keeps a thin skin on polygons
    EXPECT_NEAR(d.normal.x, 1.f, 1e-3f);
    Vec2 p = a->ClosestPoint({0.f, 0.2f});
    EXPECT_NEAR(p.x, 2.5f, 0.02f);
    EXPECT_NEAR(p.y, 0.2f, 1e-3f);
    EXPECT_FLOAT_EQ(a->ClosestPoint({3.1f, 0.f}).x, 3.1f);  // inside: the point itself

    // The colliders overlapping a given one, through a filter.
    boxes[1]->transform().setPosition({3.6f, 0.f});
    Physics2D::SyncTransforms();
    auto touching = a->Overlap(ContactFilter2D::Layers(kAllLayers));
    ASSERT_EQ(touching.size(), 1u);
    EXPECT_EQ(touching[0], b);
    EXPECT_TRUE(a->Overlap(ContactFilter2D::Layers(LayerMask::Bit(3))).empty());
}

TEST_F(Queries, LayerNamesBuildMasks) {
    physics->layerNames().set(9, "Team2");
    EXPECT_EQ(LayerMask::NameToLayer("Team2"), 9);
    EXPECT_EQ(LayerMask::NameToLayer("Default"), 0);
    EXPECT_EQ(LayerMask::NameToLayer("nothing"), -1);
    EXPECT_EQ(LayerMask::GetMask({"Default", "Team2", "nothing"}), (1u << 0) | (1u << 9));
    EXPECT_EQ(LayerMask::LayerToName(9), "Team2");
}

// A cast into a kept buffer finds what the returning cast finds, nearest first, including the
// shape it starts inside, and leaves nothing of an earlier cast behind.
TEST_F(Queries, ACastIntoAKeptBufferFindsWhatTheReturningCastFinds) {
    RayFilter inside{kAllLayers, true, true};
    std::vector<RaycastHit2D> kept(5);  // stale contents are dropped
    physics->LinecastAll({3.f, 0.f}, {12.f, 0.f}, inside, kept);
    const std::vector<RaycastHit2D> returned = physics->LinecastAll({3.f, 0.f}, {12.f, 0.f}, inside);
    ASSERT_EQ(kept.size(), 3u);
    ASSERT_EQ(returned.size(), kept.size());
    for (size_t i = 0; i < kept.size(); ++i) {
        EXPECT_EQ(kept[i].rigidbody, returned[i].rigidbody);
        EXPECT_FLOAT_EQ(kept[i].fraction, returned[i].fraction);
    }
    EXPECT_EQ(kept[0].rigidbody, boxes[0]);
    EXPECT_FLOAT_EQ(kept[0].fraction, 0.f);
    EXPECT_EQ(kept[2].rigidbody, boxes[2]);
    physics->LinecastAll({0.f, 2.f}, {12.f, 2.f}, inside, kept);
    EXPECT_TRUE(kept.empty());
}
