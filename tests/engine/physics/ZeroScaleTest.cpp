// Colliders of an object scaled to nothing on an axis (a weapon that grows in from scale 0), and
// tags changed at run time, as the contacts of the next step see them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/object/Object.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/PhysicsFixture.h"

using namespace eng;

namespace {
// Records the other object's tag at the moment of the event, so a later tag change cannot alter
// what was seen. A missing object is stored as an empty text, which keeps one entry per event.
struct TagLog : Component {
    std::vector<std::string> tags;
    void OnCollisionEnter2D(const Collision2D& c) override { tags.push_back(c.gameObject ? c.gameObject->tag() : ""); }
    void OnTriggerEnter2D(Collider2D* other) override { tags.push_back(other ? other->gameObject().tag() : ""); }
};
}  // namespace

TEST_F(PhysicsTest, AColliderScaledToNothingWaitsUntilItGrowsBack) {
    physics->setGravity({0.f, -10.f});
    ground(0.f);
    // Covers both axes flat, then y alone, then x alone, since a single zero is enough to leave a
    // shape without area.
    for (const Vec2 flat : {Vec2{0.f, 0.f}, Vec2{1.f, 0.f}, Vec2{0.f, 1.f}}) {
        RigidBody2D* grower = box({0.f, 2.f}, {1.f, 1.f});
        grower->transform().setLocalScale(flat);
        steps(5);
        auto* c = grower->GetComponent<Collider2D>();
        EXPECT_FALSE(c->hasSimulation()) << "no shape while flat";
        grower->transform().setLocalScale({1.f, 1.f});
        // The body has been falling without a shape, so height and speed are reset to make each
        // drop the same.
        grower->setPosition({0.f, 2.f});
        grower->setVelocity({});
        steps(100);
        EXPECT_TRUE(c->hasSimulation());
        EXPECT_NEAR(grower->position().y, 0.5f, 0.05f) << "it stands on the floor once grown";
        Destroy(&grower->gameObject());
        steps(1);
    }
}

// In both halves a step runs before the tag is set, so the bodies already exist in the simulation
// and a tag copied at creation would be out of date.
TEST_F(PhysicsTest, ATagSetAtRunTimeReachesTheNextStepsContactsAndTriggers) {
    physics->setGravity({0.f, 0.f});
    RigidBody2D* target = box({0.f, 0.f}, {1.f, 1.f});
    target->setBodyType(BodyType2D::Kinematic);
    auto* log = target->gameObject().AddComponent<TagLog>();
    RigidBody2D* mover = box({-3.f, 0.f}, {1.f, 1.f});
    steps(1);
    mover->gameObject().setTag("armed");
    mover->setVelocity({20.f, 0.f});
    // At 0.4 units a step the gap of 2 closes in about five steps; twenty leave ample room.
    steps(20);
    // Stops the test here if nothing was recorded, because front() on an empty vector is
    // undefined.
    ASSERT_FALSE(log->tags.empty());
    EXPECT_EQ(log->tags.front(), "armed");

    // The second pair sits 5 units higher, clear of the first pair's path.
    RigidBody2D* sensor = box({0.f, 5.f}, {1.f, 1.f});
    sensor->GetComponent<Collider2D>()->setIsTrigger(true);
    sensor->setBodyType(BodyType2D::Kinematic);
    auto* sensed = sensor->gameObject().AddComponent<TagLog>();
    RigidBody2D* passer = box({-3.f, 5.f}, {0.5f, 0.5f});
    steps(1);
    passer->gameObject().setTag("hot");
    passer->setVelocity({20.f, 0.f});
    steps(20);
    ASSERT_FALSE(sensed->tags.empty());
    EXPECT_EQ(sensed->tags.front(), "hot");
}
