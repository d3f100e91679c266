/*
 * Runs rigid bodies and colliders through the simulation in fixed steps and compares the result
 * with values worked out by hand. The tests share the fixture's engine and physics module, place
 * objects with its box and ground helpers, and move time on with steps(n), where a step is 0.02 s.
 * Changes made to transforms, parents, layers or enabled state are followed by at least one step
 * before the body or its fixtures are checked, because that is when the simulation picks them up.
 * A default box is 1 x 1, so it rests on ground at height 0 with its centre at 0.5. Tests that
 * need exact distances turn gravity off first.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/physics/PhysicsFixture.h"
#include "engine/physics/PolygonCollider2D.h"

using namespace eng;

namespace {
// Speed change of a body at rest given an impulse: 1 / mass as the simulation sees it.
float responseToImpulse(RigidBody2D* rb) {
    // With a mass of 5 the impulse of 10 changes the speed by 2, and 10 / 2 gives 5 back. The body
    // must be dynamic and free to move along x, since a speed change of zero leaves nothing to
    // divide by.
    Vec2 before = rb->velocity();
    rb->AddForce({10.f, 0.f}, ForceMode2D::Impulse);
    float dv = rb->velocity().x - before.x;
    // Putting the old velocity back lets a test call this repeatedly without the body picking up
    // speed and drifting off between checks.
    rb->setVelocity(before);
    return 10.f / dv;
}
}  // namespace

// Walks one body through the operations that make Box2D recompute mass data and checks after each
// that the 5 kg still holds. Both mass() and the impulse response are read, because the stored
// number could be right while the simulated body uses another.
TEST_F(PhysicsTest, ExplicitMassSurvivesFixedRotationRescaleTypeAndFixtureChanges) {
    physics->setGravity({0.f, 0.f});
    RigidBody2D* rb = box({0.f, 0.f}, {2.f, 2.f});
    rb->setMass(5.f);
    EXPECT_NEAR(responseToImpulse(rb), 5.f, 1e-3f);
    const float inertia = rb->inertia();
    EXPECT_NEAR(inertia, 5.f * (4.f + 4.f) / 12.f, 1e-3f);  // a 2 x 2 box of 5 kg

    rb->setFreezeRotation(true);  // Box2D resets the mass data here
    EXPECT_NEAR(rb->mass(), 5.f, 1e-4f);
    EXPECT_NEAR(responseToImpulse(rb), 5.f, 1e-3f);
    rb->setFreezeRotation(false);
    // Freezing rotation takes the inertia away from the simulated body, so lifting the freeze has
    // to restore the value measured at the start, 5 * 8 / 12 = 3.33.
    EXPECT_NEAR(rb->inertia(), inertia, 1e-3f);

    // The box becomes 6 x 6, so with the mass held at 5 the inertia rises to 5 * 72 / 12 = 30. Had
    // the mass followed the area it would be 36.
    rb->transform().setLocalScale({3.f, 3.f});
    steps(1);
    EXPECT_NEAR(rb->mass(), 5.f, 1e-4f);
    EXPECT_NEAR(responseToImpulse(rb), 5.f, 1e-3f);
    EXPECT_NEAR(rb->inertia(), 5.f * (36.f + 36.f) / 12.f, 1e-2f);  // the shape grew, the mass did not

    // A kinematic body has no mass in Box2D, so the way back to dynamic must apply the explicit
    // mass again. The added circle then tests the same for a new fixture.
    rb->setBodyType(BodyType2D::Kinematic);
    rb->setBodyType(BodyType2D::Dynamic);
    rb->gameObject().AddComponent<CircleCollider2D>()->setOffset({3.f, 0.f});
    steps(1);
    EXPECT_NEAR(responseToImpulse(rb), 5.f, 1e-3f);

    rb->setUseAutoMass(true);  // density 1: the box's 36 plus the circle's area
    // The radius is the circle's 0.5 times the scale of 3. Its area of about 7.07 brings the
    // expected mass to about 43.07.
    const float circle = 3.14159265f * 1.5f * 1.5f;
    EXPECT_NEAR(rb->mass(), 36.f + circle, 0.05f);
}

// Gravity and drag are on deliberately: in one step they would change a dynamic body's velocity by
// more than the tolerance of 0.05, so the move has to make up for both to arrive exactly.
TEST_F(PhysicsTest, MovePositionEndsAtTheTargetWithVelocityDeltaOverDt) {
    physics->setGravity({0.f, -9.81f});
    for (BodyType2D type : {BodyType2D::Kinematic, BodyType2D::Dynamic}) {
        RigidBody2D* rb = box({0.f, 10.f});
        rb->setBodyType(type);
        rb->setDrag(0.5f);
        rb->MovePosition({5.f, 3.f});  // overridden: the last call before the step wins
        rb->MovePosition({1.f, 11.f});
        steps(1);
        EXPECT_NEAR(rb->position().x, 1.f, 1e-3f);
        EXPECT_NEAR(rb->position().y, 11.f, 1e-3f);
        EXPECT_NEAR(rb->transform().position().x, 1.f, 1e-3f);
        // The box goes from (0, 10) to (1, 11) in one step of 0.02 s, which is 50 units per second
        // on each axis.
        EXPECT_NEAR(rb->velocity().x, 1.f / 0.02f, 0.05f);
        EXPECT_NEAR(rb->velocity().y, 1.f / 0.02f, 0.05f);
        rb->MoveRotation(30.f);
        steps(1);
        EXPECT_NEAR(rb->rotation(), 30.f, 0.01f);
        // Only the kinematic body is expected to stand still here; gravity would carry the dynamic
        // one away.
        if (type == BodyType2D::Kinematic) {
            steps(1);  // a kinematic body stops once nothing moves it
            EXPECT_NEAR(rb->position().x, 1.f, 1e-3f);
            EXPECT_NEAR(rb->angularVelocity(), 0.f, 1e-3f);
        }
        // Both passes start at the same place, so the first body is removed, and a step run,
        // before the second is made.
        engine->destroy(&rb->gameObject());
        steps(1);
    }
}

// The move needs a speed of 50 for a single step. If that speed stayed on the body, the three
// further steps would take it from x = 1 to x = 4.
TEST_F(PhysicsTest, KinematicMoveVelocityIsGivenBack) {
    RigidBody2D* rb = box({0.f, 0.f});
    rb->setBodyType(BodyType2D::Kinematic);
    rb->MovePosition({1.f, 0.f});
    steps(1);
    EXPECT_NEAR(rb->position().x, 1.f, 1e-4f);
    steps(3);
    EXPECT_NEAR(rb->position().x, 1.f, 1e-4f);
    EXPECT_NEAR(rb->velocity().x, 0.f, 1e-4f);
}

TEST_F(PhysicsTest, FrozenAxesHoldAndCanBeCleared) {
    ground(0.f);
    RigidBody2D* rb = box({0.f, 3.f});
    rb->setConstraints(Constraints2D::FreezePositionY);
    rb->setVelocity({2.f, 0.f});
    // Half a second at speed 2 covers about 1 unit along x, while an unfrozen box would have
    // dropped well out of the 0.01 tolerance in y.
    steps(25);
    EXPECT_NEAR(rb->position().y, 3.f, 0.01f);
    EXPECT_GT(rb->position().x, 0.5f);
    // The new set replaces the old one, so y is released and the box falls. The sideways speed
    // left from before and the torque below must both come to nothing.
    rb->setConstraints(Constraints2D::FreezePositionX | Constraints2D::FreezeRotation);
    const float x = rb->position().x;
    rb->AddTorque(50.f, ForceMode2D::Impulse);
    steps(60);
    EXPECT_NEAR(rb->position().x, x, 0.01f);
    EXPECT_NEAR(rb->position().y, 0.5f, 0.03f);  // fell onto the ground
    EXPECT_NEAR(rb->rotation(), 0.f, 0.01f);
    rb->setConstraints(Constraints2D::None);
    rb->setVelocity({3.f, 0.f});
    steps(10);
    // Ten steps at speed 3 cover at most 0.6, and friction with the ground takes part of it, so
    // only 0.2 is asked for.
    EXPECT_GT(rb->position().x, x + 0.2f);
}

TEST_F(PhysicsTest, MovingTheObjectTeleportsTheBodyAndBodiesBelowIt) {
    physics->setGravity({0.f, 0.f});
    GameObject* root = GameObject::Create("fighter");
    RigidBody2D* a = box({0.f, 0.f});
    RigidBody2D* b = box({2.f, 0.f});
    // The root is still at the origin, so hanging the boxes under it moves neither of them.
    a->transform().SetParent(&root->transform());
    b->transform().SetParent(&root->transform());
    a->setVelocity({1.f, 0.f});
    steps(10);
    EXPECT_NEAR(a->position().x, 0.2f, 1e-3f);
    root->transform().setPosition({10.f, 5.f});
    steps(1);
    // Ten steps at speed 1 give 0.2, the root's move adds 10, and the step that follows adds
    // another 0.02. The body at rest just shifts from 2 to 12.
    EXPECT_NEAR(a->position().x, 10.22f, 1e-3f);
    EXPECT_NEAR(b->position().x, 12.f, 1e-3f);
    EXPECT_NEAR(b->position().y, 5.f, 1e-3f);
    EXPECT_NEAR(a->velocity().x, 1.f, 1e-4f);  // a teleport keeps the velocity
}

TEST_F(PhysicsTest, RotationIsUnboundedOnTheBodyAndWrappedOnTheTransform) {
    physics->setGravity({0.f, 0.f});
    RigidBody2D* rb = box({0.f, 0.f});
    // With any drag the turn would slow down and fall short of 720 degrees.
    rb->setAngularDrag(0.f);
    rb->setAngularVelocity(360.f);
    steps(100);  // two seconds
    EXPECT_NEAR(rb->rotation(), 720.f, 0.5f);
    // Two full turns may show on the transform as slightly above 0, slightly below 0 or just under
    // 360. Adding 180 before the modulo maps all of these close to 180: 359.8 becomes 539.8 and
    // then 179.8.
    EXPECT_NEAR(std::fmod(rb->transform().rotation() + 180.f, 360.f), 180.f, 0.5f);
    EXPECT_NEAR(rb->angularVelocity(), 360.f, 1e-2f);
}

TEST_F(PhysicsTest, ScaleTwoDoublesABoxAndRebuildsBeforeTheNextStep) {
    ground(0.f);
    RigidBody2D* rb = box({0.f, 0.5f});
    auto* c = rb->GetComponent<BoxCollider2D>();
    steps(20);
    EXPECT_NEAR(c->bounds().size().x, 1.f, 1e-4f);
    rb->transform().setLocalScale({2.f, 2.f});
    // The bounds are read before any step, so they have to reflect the new scale at once.
    EXPECT_NEAR(c->bounds().size().x, 2.f, 1e-4f);
    // Growing around its centre at 0.5 pushes the box half a unit into the ground; these steps
    // give the solver time to lift it to 1.
    steps(40);
    EXPECT_NEAR(rb->position().y, 1.f, 0.03f);  // now 2 tall, resting on the ground
    // A degenerate scale takes the collider out of the simulation; a usable one brings it back.
    // Things that grow in from nothing pass through it, so it is no warning.
    int warnings = 0;
    engine->logger().setSink([&](LogLevel l, const std::string&) { warnings += l >= LogLevel::Warning; });
    rb->transform().setLocalScale({0.f, 2.f});
    steps(1);
    EXPECT_FALSE(c->hasSimulation());
    EXPECT_EQ(warnings, 0);
    rb->transform().setLocalScale({1.f, 1.f});
    // Puts the body at a known height and at rest, so whatever it did while it had no collider
    // does not affect the landing.
    rb->SetTransform({0.f, 3.f}, 0.f);
    rb->setVelocity({});
    steps(60);
    EXPECT_TRUE(c->hasSimulation());
    EXPECT_NEAR(rb->position().y, 0.5f, 0.03f);
}

// The collider sits two levels below the body, with an object in between that has no body, so the
// search for an owner must go up more than one parent.
TEST_F(PhysicsTest, ChildCollidersJoinTheNearestBodyWithTheirOffsetAndFollowMoves) {
    physics->setGravity({0.f, 0.f});
    GameObject* root = GameObject::Create("root");
    auto* rb = root->AddComponent<RigidBody2D>();
    GameObject* mid = GameObject::Create("mid", &root->transform());
    mid->transform().setLocalPosition({2.f, 0.f});
    GameObject* leaf = GameObject::Create("leaf", &mid->transform());
    auto* c = leaf->AddComponent<CircleCollider2D>();
    c->setRadius(0.25f);
    steps(1);
    EXPECT_EQ(c->attachedRigidbody(), rb);
    ASSERT_EQ(rb->attachedColliders().size(), 1u);
    // The circle is the body's only shape, so the centre of mass lies at the circle's centre, 2
    // units from the root.
    EXPECT_NEAR(rb->centerOfMass().x, 2.f, 1e-4f);
    EXPECT_TRUE(c->OverlapPoint({2.f, 0.f}));
    // Game code moves the child: the fixture follows before the next step.
    mid->transform().setLocalPosition({-1.f, 0.f});
    steps(1);
    EXPECT_TRUE(c->OverlapPoint({-1.f, 0.f}));
    // The old place must be empty too, otherwise the fixture was copied rather than moved.
    EXPECT_FALSE(c->OverlapPoint({2.f, 0.f}));
    // Without the body the collider becomes scenery in place.
    rb->setEnabled(false);
    // The change of owner is checked after a step, with the circle expected where it last was.
    steps(1);
    EXPECT_EQ(c->attachedRigidbody(), nullptr);
    EXPECT_TRUE(c->OverlapPoint({-1.f, 0.f}));
}

TEST_F(PhysicsTest, SceneryFollowsItsObjectAndOutOfMaskLayersAreNotSimulated) {
    GameObject* g = ground(0.f);
    RigidBody2D* rb = box({0.f, 0.5f});
    steps(5);
    g->transform().setPosition({0.f, -2.5f});  // the ground drops away
    steps(30);
    // The box rested at 0.5, so a centre below 0 proves that the ground really left and that the
    // box did not stay hanging on its old contact.
    EXPECT_LT(rb->position().y, 0.f);
    // Layer 5 is cleared from the mask, so moving the box to that layer stops it in mid-air, and
    // layer 0 sets it falling again.
    physics->setSimulationLayers(kAllLayers & ~(1u << 5));
    rb->gameObject().setLayer(5);
    const float y = rb->position().y;
    steps(10);
    EXPECT_FLOAT_EQ(rb->position().y, y);
    rb->gameObject().setLayer(0);
    steps(10);
    EXPECT_LT(rb->position().y, y);
}

TEST_F(PhysicsTest, ConcavePolygonRestsOnItsOutline) {
    ground(0.f);
    GameObject* go = GameObject::Create("u");
    go->transform().setPosition({0.f, 2.f});
    auto* poly = go->AddComponent<PolygonCollider2D>();
    // A U shape: two legs and a base; the gap between the legs is open.
    poly->setPoints({{-1.5f, 0.f}, {1.5f, 0.f}, {1.5f, 2.f}, {0.5f, 2.f}, {0.5f, 1.f}, {-0.5f, 1.f}, {-0.5f, 2.f}, {-1.5f, 2.f}});
    auto* rb = go->AddComponent<RigidBody2D>();
    steps(80);
    // Box2D polygons are convex, so the U has to be split. The test asks for at least two pieces
    // because the exact split does not matter.
    EXPECT_GE(poly->pieceCount(), 2);
    // The outline's lowest edge is at local y = 0, so the object's origin comes to rest at ground
    // level and local points equal world points in the checks below.
    EXPECT_NEAR(rb->position().y, 0.f, 0.03f);
    EXPECT_NEAR(rb->rotation(), 0.f, 0.5f);
    EXPECT_FALSE(poly->OverlapPoint({0.f, 1.5f}));  // inside the notch
    EXPECT_TRUE(poly->OverlapPoint({1.f, 1.5f}));
    poly->setPoints({{-1.f, 0.f}, {1.f, 0.f}, {0.f, 1.f}});  // points change at run time
    steps(1);
    // A triangle is convex and needs one piece. It is only 1 high, so the point that was inside
    // the right leg is now outside.
    EXPECT_EQ(poly->pieceCount(), 1);
    EXPECT_FALSE(poly->OverlapPoint({1.f, 1.5f}));
}

// Moves colliders from one body to none, to a new body, and under another object's body, checking
// the owner at each stage and that the first body keeps its explicit mass even with no colliders
// left.
TEST_F(PhysicsTest, AChildColliderMovedOutOfItsBodyLeavesItAndJoinsTheBodyItIsGiven) {
    physics->setGravity({0.f, 0.f});
    GameObject* root = GameObject::Create("weapon");
    auto* rb = root->AddComponent<RigidBody2D>();
    rb->setMass(8.f);
    GameObject* piece = GameObject::Create("piece", &root->transform());
    piece->transform().setLocalPosition({0.f, -1.f});
    auto* c = piece->AddComponent<BoxCollider2D>();
    c->setSize({0.5f, 0.5f});
    GameObject* tip = GameObject::Create("tip", &root->transform());
    tip->transform().setLocalPosition({0.f, -2.f});
    auto* t = tip->AddComponent<BoxCollider2D>();
    t->setSize({0.5f, 0.5f});
    steps(1);
    ASSERT_EQ(c->attachedRigidbody(), rb);

    // Out of the body, to the scene root: scenery until it gets a body of its own.
    piece->SetActive(false);
    // The piece is switched off during the move, so the test covers reparenting an inactive object
    // and activating it in its new place.
    piece->transform().SetParent(nullptr, true);
    piece->SetActive(true);
    steps(1);
    EXPECT_EQ(c->attachedRigidbody(), nullptr);
    ASSERT_EQ(rb->attachedColliders().size(), 1u);
    EXPECT_NEAR(rb->mass(), 8.f, 1e-4f) << "the explicit mass is kept";
    auto* own = piece->AddComponent<RigidBody2D>();
    steps(1);
    EXPECT_EQ(c->attachedRigidbody(), own);
    EXPECT_NEAR(own->position().y, -1.f, 1e-4f);

    // Under that piece: part of its body.
    tip->transform().SetParent(&piece->transform(), true);
    steps(1);
    EXPECT_EQ(t->attachedRigidbody(), own);
    EXPECT_TRUE(rb->attachedColliders().empty());
    EXPECT_NEAR(rb->mass(), 8.f, 1e-4f);
    own->setVelocity({0.f, -2.f});
    steps(10);
    // The tip kept its world height of -2 when it changed parents, and ten steps at speed -2 take
    // it down 0.4. Had its local offset been kept instead, it would have started at -3.
    EXPECT_NEAR(t->transform().position().y, -2.4f, 1e-3f) << "falls with the piece";
    EXPECT_NEAR(root->transform().position().y, 0.f, 1e-4f);
}
