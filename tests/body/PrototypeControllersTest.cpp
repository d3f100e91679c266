// The prototype body controllers on small rigs: four limb bodies, each hinged at its centre to a
// fixed anchor with its limits stored but not enforced, so every drive shows as a clean turn.
#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "body/MotorTest.h"
#include "body/morpMovement.h"
#include "body/oldGrabAbility.h"
#include "body/testArmMovement.h"
#include "core/joystick1.h"
#include "engine/object/GameObject.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/HingeJoint2D.h"
#include "engine/physics/Physics2DModule.h"
#include "engine/physics/RigidBody2D.h"
#include "support/EngineFixture.h"

namespace {

constexpr float kDt = 0.02f;

class PrototypeTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        eng::physics::install(*engine);
        anchor = eng::GameObject::Create("anchor")->AddComponent<eng::RigidBody2D>();
        anchor->setBodyType(eng::BodyType2D::Static);
    }

    // A limb whose joint angle starts at `angle` (its own rotation is the angle negated).
    struct Limb {
        eng::RigidBody2D* rb;
        eng::HingeJoint2D* hj;
    };
    Limb limb(const std::string& name, float angle, float x) {
        eng::GameObject* go = eng::GameObject::Create(name);
        go->transform().setPosition({x, 0.f});
        auto* rb = go->AddComponent<eng::RigidBody2D>();
        rb->setRotation(-angle);  // a body's rotation is unbounded, the transform's wraps
        rb->setGravityScale(0.f);
        go->AddComponent<eng::BoxCollider2D>()->setSize({0.2f, 0.6f});
        auto* hj = go->AddComponent<eng::HingeJoint2D>();
        hj->setConnectedBody(anchor);
        hj->setAutoConfigureConnectedAnchor(false);
        hj->setConnectedAnchor({x, 0.f});
        hj->setReferenceAngle(0.f);
        hj->setUseLimits(false);
        return {rb, hj};
    }

    eng::RigidBody2D* anchor = nullptr;
};

TEST_F(PrototypeTest, LimbDriveLowersTheJointAngleAndStopsShortOfTheLimit) {
    auto* m = eng::GameObject::Create("walker")->AddComponent<body::morpMovement>();
    Limb a = limb("a", 0.f, 0.f);
    a.hj->setLimits(-50.f, 50.f);
    steps(1);
    m->moveMember(100.f, a.rb, a.hj);
    steps(1);
    EXPECT_NEAR(a.hj->jointAngle(), -100.f * kDt, 0.05f);
    EXPECT_NEAR(a.rb->rotation(), 100.f * kDt, 0.05f);

    // 4 degrees above the lower limit: no turn, the spin is stopped.
    Limb b = limb("b", -46.f, 2.f);
    b.hj->setLimits(-50.f, 50.f);
    steps(1);
    b.rb->setAngularVelocity(30.f);
    m->moveMember(100.f, b.rb, b.hj);
    EXPECT_FLOAT_EQ(b.rb->angularVelocity(), 0.f);
    // Driven the other way it has room.
    m->moveMember(-100.f, b.rb, b.hj);
    steps(1);
    EXPECT_NEAR(b.hj->jointAngle(), -46.f + 100.f * kDt, 0.05f);
}

class WalkCycleTest : public PrototypeTest {
protected:
    void SetUp() override {
        PrototypeTest::SetUp();
        // Its steps are run by hand.
        walker = eng::GameObject::Create("walker")->AddComponent<body::morpMovement>();
        walker->setEnabled(false);
        // Mid-range of the walking limits, so every limb can be driven either way.
        leg1 = limb("leg1", 100.f, 0.f);
        leg2 = limb("leg2", -100.f, 1.f);
        foot1 = limb("foot1", -100.f, 2.f);
        foot2 = limb("foot2", 100.f, 3.f);
        walker->leg1 = leg1.rb;
        walker->leg2 = leg2.rb;
        walker->foot1 = foot1.rb;
        walker->foot2 = foot2.rb;
        walker->hj_leg1 = leg1.hj;
        walker->hj_leg2 = leg2.hj;
        walker->hj_foot1 = foot1.hj;
        walker->hj_foot2 = foot2.hj;
        walker->speedMove1 = 10.f;
        walker->speedMove2 = 20.f;
        walker->speedMoveLeg1 = 30.f;
        walker->speedMoveLeg2 = 40.f;
        walker->speedNoMove1 = 50.f;
        walker->speedNoMove2 = 60.f;
        // As a walking step before would have left them (the drive reads the hinges' own limits).
        leg1.hj->setLimits(80.f, 120.f);
        leg2.hj->setLimits(-120.f, -80.f);
        foot1.hj->setLimits(-130.f, -70.f);
        foot2.hj->setLimits(70.f, 130.f);
        steps(1);
    }
    // Degrees each limb turned (counter-clockwise) over one step with the pad at `pad`.
    std::array<float, 4> stepWith(eng::Vec2 pad) {
        const std::array<float, 4> before = {leg1.rb->rotation(), leg2.rb->rotation(), foot1.rb->rotation(),
                                             foot2.rb->rotation()};
        walker->playDir = pad;
        walker->FixedUpdate();
        engine->runFrames(1, kDt);
        walker->playDir = {};
        return {leg1.rb->rotation() - before[0], leg2.rb->rotation() - before[1], foot1.rb->rotation() - before[2],
                foot2.rb->rotation() - before[3]};
    }
    void expectTurns(const std::array<float, 4>& got, std::array<float, 4> speeds) {
        for (int i = 0; i < 4; ++i) EXPECT_NEAR(got[static_cast<size_t>(i)], speeds[static_cast<size_t>(i)] * kDt, 0.05f) << i;
    }

    body::morpMovement* walker = nullptr;
    Limb leg1{}, leg2{}, foot1{}, foot2{};
};

TEST_F(WalkCycleTest, StartTakesTheHingesLimitsUntilTheFirstStep) {
    leg1.hj->setLimits(1.f, 2.f);
    foot2.hj->setLimits(-3.f, 4.f);
    walker->Start();
    EXPECT_FLOAT_EQ(walker->hm_leg1.max, 2.f);
    EXPECT_FLOAT_EQ(walker->jm_foot2.min, -3.f);
    stepWith({0.f, 0.f});
    EXPECT_FLOAT_EQ(walker->hm_leg1.max, 120.f);
    EXPECT_FLOAT_EQ(leg1.hj->limits().max, 120.f);
}

TEST_F(WalkCycleTest, EachHalfOfTheCycleDrivesTheLimbsItsWay) {
    struct Case {
        const char* what;
        int cycle;
        float x;
        std::array<float, 4> speeds;  // leg1, leg2, foot1, foot2
    };
    const Case cases[] = {
        {"first half, right", 30, 1.f, {30.f, -40.f, 10.f, -20.f}},
        {"first half, left", 30, -1.f, {40.f, -30.f, 10.f, -20.f}},
        {"second half, right", 1, 1.f, {-30.f, 40.f, -10.f, 20.f}},
        {"second half, left", 1, -1.f, {-40.f, 30.f, -10.f, 20.f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        walker->TIME_CYCLE = c.cycle;
        walker->time = 0;
        expectTurns(stepWith({c.x, 0.f}), c.speeds);
        EXPECT_EQ(walker->state, 1);
        EXPECT_EQ(walker->cycleLength, c.cycle);
        // The walking limits are on the hinges after the step.
        EXPECT_FLOAT_EQ(leg1.hj->limits().min, 80.f);
        EXPECT_FLOAT_EQ(foot2.hj->limits().max, 130.f);
        EXPECT_EQ(walker->time, c.cycle == 1 ? 0 : 1);  // a cycle of 1 wraps after every step
    }
}

TEST_F(WalkCycleTest, TheCycleCountsItsStepsAndWraps) {
    walker->TIME_CYCLE = 4;
    std::vector<int32_t> seen;
    for (int i = 0; i < 6; ++i) {
        walker->playDir = {1.f, 0.f};
        walker->FixedUpdate();
        seen.push_back(walker->time);
    }
    EXPECT_EQ(seen, (std::vector<int32_t>{1, 2, 3, 0, 1, 2}));
}

TEST_F(WalkCycleTest, APadPointingStraightUpIsIdle) {
    walker->time = 7;
    // The rest limits, with the legs and feet folding back at their idle speeds.
    expectTurns(stepWith({0.f, 4.f}), {50.f, -50.f, 60.f, -60.f});
    EXPECT_EQ(walker->time, 0);
    EXPECT_FLOAT_EQ(leg1.hj->limits().max, 120.f);
    EXPECT_FLOAT_EQ(leg2.hj->limits().min, -120.f);
    EXPECT_FLOAT_EQ(foot1.hj->limits().min, -130.f);
    EXPECT_FLOAT_EQ(foot2.hj->limits().max, 130.f);
}

TEST_F(PrototypeTest, PadDirectionIsReadEachFrameTimesFour) {
    eng::GameObject* padObject = eng::GameObject::Create("pad");
    auto* pad = padObject->AddComponent<core::joystick1>();
    pad->setEnabled(false);  // a bare pad: only its value is read
    auto* walker = eng::GameObject::Create("walker")->AddComponent<body::morpMovement>();
    walker->joystick1 = pad;
    pad->inputVector = {0.5f, -0.25f};
    steps(1);
    EXPECT_FLOAT_EQ(walker->playDir.x, 2.f);
    EXPECT_FLOAT_EQ(walker->playDir.y, -1.f);
}

TEST_F(PrototypeTest, ArmsFollowTheTorsoOnlyWhileSwitchedOn) {
    Limb torso = limb("torso", -30.f, 0.f);  // rotation 30
    Limb fore = limb("fore", 0.f, 1.f);
    Limb upper = limb("upper", 0.f, 2.f);
    auto* arms = eng::GameObject::Create("arms")->AddComponent<body::testArmMovement>();
    arms->corp = torso.rb;
    arms->avantBras = {fore.rb};
    arms->Bras = {upper.rb};
    steps(2);
    EXPECT_NEAR(fore.rb->rotation(), 0.f, 1e-3f);
    arms->state = true;
    steps(1);
    EXPECT_NEAR(fore.rb->rotation(), 30.f, 0.05f);
    EXPECT_NEAR(upper.rb->rotation(), 30.f, 0.05f);
    // With nothing to move it does nothing.
    auto* empty = eng::GameObject::Create("empty")->AddComponent<body::testArmMovement>();
    empty->state = true;
    steps(1);
}

TEST_F(PrototypeTest, MotorTestRecordsTheAnkleLimits) {
    Limb a = limb("a", 0.f, 0.f);
    Limb b = limb("b", 0.f, 1.f);
    a.hj->setLimits(-10.f, 20.f);
    b.hj->setLimits(-30.f, 40.f);
    auto* motor = eng::GameObject::Create("motor")->AddComponent<body::MotorTest>();
    motor->hjPied1 = a.hj;
    motor->hjPied2 = b.hj;
    motor->gameObject().AddComponent<body::oldGrabAbility>();  // carries nothing, does nothing
    steps(1);
    EXPECT_FLOAT_EQ(motor->bow.min, -10.f);
    EXPECT_FLOAT_EQ(motor->box.max, 40.f);
    motor->setValue(3.f);
    EXPECT_FLOAT_EQ(motor->bow.max, 20.f);
}

}  // namespace
