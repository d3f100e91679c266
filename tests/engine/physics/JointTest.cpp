#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/physics/DistanceJoint2D.h"
#include "engine/physics/FixedJoint2D.h"
#include "engine/physics/HingeJoint2D.h"
#include "engine/physics/PhysicsFixture.h"
#include "engine/physics/SpringJoint2D.h"

using namespace eng;

namespace {
struct BreakLog : Component {
    int breaks = 0;
    Joint2D* last = nullptr;
    void OnJointBreak2D(Joint2D* j) override {
        ++breaks;
        last = j;
    }
};
}  // namespace

class Joints : public PhysicsTest {
protected:
    // A static anchor body at the origin and a dynamic arm hinged to it at the origin.
    void SetUp() override {
        PhysicsTest::SetUp();
        physics->setGravity({0.f, 0.f});
        anchor = box({0.f, 0.f}, {0.2f, 0.2f}, 0, "anchor");
        anchor->setBodyType(BodyType2D::Static);
        arm = box({1.f, 0.f}, {2.f, 0.2f}, 0, "arm");
        hinge = arm->gameObject().AddComponent<HingeJoint2D>();
        hinge->setAnchor({-1.f, 0.f});
        hinge->setConnectedBody(anchor);
    }
    RigidBody2D* anchor = nullptr;
    RigidBody2D* arm = nullptr;
    HingeJoint2D* hinge = nullptr;
};

TEST_F(Joints, HingeAngleFallsWhenTheOwnBodyTurnsCounterClockwise) {
    steps(1);
    EXPECT_NEAR(hinge->jointAngle(), 0.f, 1e-3f);
    arm->setAngularDrag(0.f);
    arm->setAngularVelocity(90.f);  // counter-clockwise (slower once it swings about the pivot)
    steps(10);
    EXPECT_GT(arm->rotation(), 2.f);
    EXPECT_NEAR(hinge->jointAngle(), -arm->rotation(), 0.01f);
    EXPECT_LT(hinge->jointSpeed(), -5.f);
    EXPECT_NEAR(hinge->jointSpeed(), -arm->angularVelocity(), 0.5f);
    // The arm stayed on its pivot.
    EXPECT_NEAR((hinge->worldAnchor() - hinge->worldConnectedAnchor()).magnitude(), 0.f, 0.01f);
}

TEST_F(Joints, PositiveMotorSpeedTurnsTheOwnBodyClockwise) {
    hinge->setUseMotor(true);
    hinge->setMotor({45.f, 1000.f});
    steps(20);
    EXPECT_NEAR(arm->angularVelocity(), -45.f, 1.f);
    EXPECT_LT(arm->rotation(), -10.f);
    EXPECT_GT(hinge->jointAngle(), 10.f);
}

TEST_F(Joints, HingeHoldsItsLimitsSortedAndChangedAtRunTime) {
    hinge->setUseLimits(true);
    hinge->setLimits(30.f, -20.f);  // given reversed: kept sorted
    EXPECT_FLOAT_EQ(hinge->limits().min, -20.f);
    EXPECT_FLOAT_EQ(hinge->limits().max, 30.f);
    hinge->setUseMotor(true);
    hinge->setMotor({-90.f, 100.f});  // turns the arm counter-clockwise: the angle falls
    steps(40);
    EXPECT_NEAR(hinge->jointAngle(), -20.f, 1.f);
    hinge->setMotorSpeed(90.f);
    steps(40);
    EXPECT_NEAR(hinge->jointAngle(), 30.f, 1.f);
    // New limits, set every step as controllers do, keep the reference angle.
    for (int i = 0; i < 30; ++i) {
        hinge->setLimits(5.f, 10.f);
        steps(1);
    }
    EXPECT_NEAR(hinge->jointAngle(), 10.f, 2.5f);  // a strong motor presses it into the slop
    hinge->setUseLimits(false);
    steps(40);
    EXPECT_GT(hinge->jointAngle(), 40.f);
}

TEST_F(Joints, ReEnablingRetakesTheReferenceAngleAndConnectedAnchor) {
    arm->setAngularVelocity(90.f);
    steps(10);
    hinge->setEnabled(false);
    arm->setAngularVelocity(0.f);
    arm->setVelocity({});
    arm->SetTransform({5.f, 5.f}, 40.f);
    hinge->setEnabled(true);
    steps(1);
    EXPECT_NEAR(hinge->jointAngle(), 0.f, 0.1f);
    EXPECT_NEAR(hinge->referenceAngle(), -40.f, 0.1f);
    EXPECT_NEAR(arm->position().x, 5.f, 0.01f);  // held where it was put, not pulled back
}

TEST_F(Joints, JointBreaksAboveItsBreakForceOnceAndCallsBack) {
    physics->setGravity({0.f, -10.f});
    auto* log = arm->gameObject().AddComponent<BreakLog>();
    hinge->setBreakForce(30.f);  // holds the 1 kg arm's weight (~10 N)
    steps(20);
    EXPECT_EQ(log->breaks, 0);
    EXPECT_TRUE(hinge->hasSimulation());
    EXPECT_GT(hinge->reactionForce().magnitude(), 5.f);
    hinge->setBreakForce(8.f);  // just below the load it carries
    steps(1);
    EXPECT_EQ(log->breaks, 1);
    EXPECT_EQ(log->last, hinge);
    EXPECT_TRUE(hinge->broken());
    EXPECT_FALSE(hinge->enabled());  // the default action disables the component
    const float y = arm->position().y;
    steps(20);
    EXPECT_LT(arm->position().y, y - 0.5f);
    EXPECT_EQ(log->breaks, 1);
    // Enabling it again rebuilds it where the bodies are now.
    hinge->setBreakForce(Joint2D::kInfinity);
    hinge->setEnabled(true);
    steps(1);
    EXPECT_FALSE(hinge->broken());
    EXPECT_TRUE(hinge->hasSimulation());
}

TEST_F(Joints, ABreakForceOfZeroLetsGoAndDestroyRemovesTheComponent) {
    physics->setGravity({0.f, -10.f});
    hinge->setBreakAction(JointBreakAction2D::Destroy);
    steps(2);
    hinge->setBreakForce(0.f);  // as a grab does to let go
    steps(2);
    EXPECT_EQ(arm->GetComponent<HingeJoint2D>(), nullptr);
}

TEST_F(Joints, AJointOutlivesItsConnectedBodyAndReadsUnconnected) {
    steps(2);
    engine->destroy(&anchor->gameObject());
    steps(2);
    EXPECT_EQ(hinge->connectedBody(), nullptr);
    EXPECT_FALSE(hinge->hasSimulation());
    arm->setVelocity({0.f, 3.f});
    steps(5);
    EXPECT_GT(arm->position().y, 0.2f);  // free, not pinned to the world
    hinge->setConnectedBody(nullptr);  // explicitly to the world: holds again
    steps(1);
    EXPECT_TRUE(hinge->hasSimulation());
}

TEST_F(Joints, AHingeToABodySwitchedOffPinsNothingAndTakesTheNextBody) {
    // A hand's grab hinge still joined to a weapon whose object went out.
    anchor->setBodyType(BodyType2D::Dynamic);
    steps(2);
    anchor->gameObject().SetActive(false);
    arm->setVelocity({0.f, 3.f});
    steps(10);
    EXPECT_GT(arm->position().y, 0.4f) << "free, not pinned where the body went out";
    // The next weapon hung on the same hinge holds.
    RigidBody2D* next = box({-1.f, 5.f}, {2.f, 2.f}, 0, "next");
    hinge->setConnectedBody(next);
    hinge->setAutoConfigureConnectedAnchor(false);
    hinge->setConnectedAnchor({0.f, 0.f});
    next->setVelocity({4.f, 0.f});
    steps(20);
    EXPECT_TRUE(hinge->hasSimulation());
    EXPECT_NEAR((hinge->worldAnchor() - hinge->worldConnectedAnchor()).magnitude(), 0.f, 0.05f);
    EXPECT_GT(arm->velocity().x, 2.f) << "taken along by the next body";
}

TEST_F(Joints, ScaleTwoDoublesTheHingeAnchors) {
    physics->setGravity({0.f, -10.f});
    GameObject* go = GameObject::Create("pendulum");
    go->transform().setPosition({10.f, 0.f});  // clear of the fixture's bodies
    go->AddComponent<BoxCollider2D>()->setSize({0.5f, 0.5f});
    auto* rb = go->AddComponent<RigidBody2D>();
    go->transform().setLocalScale({2.f, 2.f});
    auto* h = go->AddComponent<HingeJoint2D>();
    h->setAnchor({0.f, 0.5f});  // to the world, the connected anchor taken from the pose
    steps(1);
    EXPECT_NEAR(h->worldAnchor().y, 1.f, 0.02f);
    EXPECT_NEAR(h->worldConnectedAnchor().y, 1.f, 1e-4f);
    go->transform().setLocalScale({3.f, 3.f});
    rb->setAngularDrag(5.f);
    steps(60);
    // The pivot stays at the world point; the anchor is now 1.5 above the centre.
    EXPECT_NEAR(rb->position().y, 1.f - 1.5f, 0.05f);
    EXPECT_NEAR(h->worldAnchor().y, 1.f, 0.05f);
}

TEST_F(Joints, FixedSpringAndDistanceJointsHold) {
    physics->setGravity({0.f, -10.f});
    RigidBody2D* a = box({0.f, -3.f}, {0.5f, 0.5f}, 0, "welded");
    auto* weld = a->gameObject().AddComponent<FixedJoint2D>();
    weld->setConnectedBody(anchor);
    RigidBody2D* b = box({3.f, -2.f}, {0.5f, 0.5f}, 0, "roped");
    auto* rope = b->gameObject().AddComponent<DistanceJoint2D>();
    rope->setConnectedBody(anchor);
    rope->setMaxDistanceOnly(true);
    RigidBody2D* c = box({-2.f, 0.f}, {0.5f, 0.5f}, 0, "sprung");
    auto* spring = c->gameObject().AddComponent<SpringJoint2D>();
    spring->setFrequency(2.f);
    spring->setDampingRatio(0.7f);
    spring->setConnectedBody(anchor);
    steps(150);
    EXPECT_NEAR(a->position().y, -3.f, 0.05f);
    EXPECT_NEAR(a->rotation(), 0.f, 1.f);
    EXPECT_NEAR(rope->distance(), std::sqrt(13.f), 1e-3f);
    EXPECT_NEAR(b->position().magnitude(), std::sqrt(13.f), 0.05f);  // swings on the rope's length
    EXPECT_NEAR(spring->distance(), 2.f, 1e-3f);
    EXPECT_LT(c->position().y, -0.2f);  // sags below its rest point under gravity
    EXPECT_GT(c->position().y, -3.f);
}
