// The development scene's hand-built walker: it carries the four prototype controllers and
// walks to the right on its strip, upright, while player 1's pad is held right.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "body/MotorTest.h"
#include "body/morpMovement.h"
#include "body/oldGrabAbility.h"
#include "body/testArmMovement.h"
#include "content/dev/PrototypeRig.h"
#include "core/JoystickPad.h"
#include "core/PhysicsLayers.h"
#include "core/joystick1.h"
#include "engine/input/InputModule.h"
#include "engine/object/GameObject.h"
#include "engine/physics/HingeJoint2D.h"
#include "engine/physics/Physics2DModule.h"
#include "engine/physics/RigidBody2D.h"
#include "engine/ui/UiInstall.h"
#include "engine/ui/UiModule.h"
#include "support/EngineFixture.h"

namespace {

// Builds the walker in an engine with physics, collision layers, input and UI, then steps the
// simulation with its stick first at rest and then held right. The test first checks that the
// controllers are wired to the rig's joints and bodies, because the later steps follow those
// references to find the pelvis and torso. The pose after the idle second is the baseline that the
// walk is measured against.
class PrototypeRigTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        eng::physics::install(*engine);
        core::PhysicsLayers::apply(*engine);
        eng::input::install(*engine, true);
        eng::ui::install(*engine).setScreenSize({1920.f, 1080.f});
    }
};

TEST_F(PrototypeRigTest, WalksRightUprightWhileThePadIsHeldRight) {
    eng::GameObject* rig = content::buildPrototypeRig({3.f, 1.f});
    auto* walker = rig->GetComponentInChildren<body::morpMovement>();
    auto* arms = rig->GetComponentInChildren<body::testArmMovement>();
    auto* motors = rig->GetComponentInChildren<body::MotorTest>();
    ASSERT_TRUE(walker && arms && motors && rig->GetComponentInChildren<body::oldGrabAbility>());
    ASSERT_TRUE(walker->joystick1 && walker->leg1 && walker->leg2 && walker->foot1 && walker->foot2);
    ASSERT_TRUE(walker->hj_leg1 && walker->hj_leg2 && walker->hj_foot1 && walker->hj_foot2);
    // Both controllers must point at the very same foot joints; comparing addresses catches a rig
    // that gives each its own.
    EXPECT_EQ(motors->hjPied1.get(), walker->hj_foot1.get());
    EXPECT_EQ(motors->hjPied2.get(), walker->hj_foot2.get());
    EXPECT_TRUE(arms->state);
    ASSERT_TRUE(arms->corp);
    EXPECT_EQ(arms->Bras.size(), 2u);
    EXPECT_EQ(arms->avantBras.size(), 2u);
    // The pelvis is reached through the rig's wiring, as the body the first leg's hinge is
    // connected to.
    eng::RigidBody2D* pelvis = walker->hj_leg1->connectedBody();
    ASSERT_TRUE(pelvis);
    const eng::Vec2 built = pelvis->position();

    // Idle for a second it stands where it was built.
    steps(50);
    // Measured again after settling, so that the walk is not credited with a shift made while
    // idle.
    const eng::Vec2 start = pelvis->position();
    EXPECT_NEAR(start.x, built.x, 0.1f);
    EXPECT_NEAR(start.y, built.y, 0.1f);

    // Two seconds held right: it steps along, pelvis and torso upright.
    walker->joystick1->inputVector = {core::JoystickPad::MaxInput, 0.f};
    float leanest = 0.f, lowest = start.y;
    for (int i = 0; i < 100; ++i) {
        steps(1);
        // The worst lean and the lowest height are kept over each step: a rig that fell and got up
        // again would pass a check of the last pose alone. The absolute value counts a lean to
        // either side.
        leanest = std::max({leanest, std::fabs(pelvis->rotation()), std::fabs(arms->corp->rotation())});
        lowest = std::min(lowest, pelvis->position().y);
    }
    EXPECT_GT(pelvis->position().x, start.x + 0.3f);
    EXPECT_LT(leanest, 10.f);
    EXPECT_GT(lowest, start.y - 0.3f);
}

}  // namespace
