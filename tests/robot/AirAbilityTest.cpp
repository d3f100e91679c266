// The abilities that work while the owner is off the ground, on a manual clock: the chest's lift
// and steering, fading with the part's blocks, and the foot pulse after a long time airborne with
// the stick held; both switch themselves off on a fighter kind that cannot tell when it stands.
#include <string>
#include <vector>

#include "body/BlockState.h"
#include "body/parts.h"
#include "engine/core/Log.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/AreaEffector2D.h"
#include "robot/AbilityFixture.h"
#include "robot/RobotSettings.h"
#include "robot/flyingHelp.h"
#include "robot/footPulse.h"

namespace abilitytest {
namespace {

using eng::Vec2;

class AirAbility : public AbilityTest {
protected:
    void SetUp() override {
        AbilityTest::SetUp();
        fighter->knowsGround = true;
        engine->logger().setSink([this](eng::LogLevel level, const std::string& line) {
            if (level == eng::LogLevel::Warning) warnings.push_back(line);
        });
    }
    void TearDown() override {
        engine->logger().setSink({});
        AbilityTest::TearDown();
    }
    template <class T>
    T* add(std::string_view name) {
        return dynamic_cast<T*>(carrier->gameObject().AddComponentByName(std::string(name)));
    }
    // The chest's speed gained over one step from (vx, 0).
    Vec2 chestGain(float vx) {
        clearTrunk();
        fighter->trunk[2]->setVelocity({vx, 0.f});
        steps(1);
        return trunkVelocity(2) - Vec2{vx, 0.f};
    }
    std::vector<std::string> warnings;
};

TEST_F(AirAbility, TheLiftAndSteeringFadeWithThePartsBlocksAndStopOnTheGround) {
    auto* lift = add<robot::flyingHelp>(robot::RobotSettings::AbilityFlyingHelp);
    ASSERT_TRUE(lift);
    seconds(1.f);
    ASSERT_EQ(part->blocActive, 9);

    // Half of the best count: (200 x 0.5, 0) and (0, (50 + 2) x 0.5) on a chest of 2 kg.
    lift->numPartMax = 8;
    part->blocActive = 4;
    fighter->setDirection({1.f, 0.f});
    const Vec2 gain = chestGain(2.f);
    EXPECT_NEAR(gain.x, 100.f / 2.f * 0.02f, 1e-4f);
    EXPECT_NEAR(gain.y, 26.f / 2.f * 0.02f, 1e-4f);
    EXPECT_EQ(lift->numPartMax, 8) << "the best count never falls";
    EXPECT_EQ(trunkVelocity(0).y, 0.f) << "only the chest";

    // The stick up steers half as much again; nothing on the ground or with no block left.
    fighter->setDirection({0.f, 1.f});
    EXPECT_NEAR(chestGain(0.f).y, (200.f * 1.5f + 50.f) * 0.5f / 2.f * 0.02f, 1e-4f);
    fighter->grounded = true;
    EXPECT_EQ(chestGain(2.f).y, 0.f);
    fighter->grounded = false;
    part->blocActive = 0;
    EXPECT_EQ(chestGain(2.f).y, 0.f);
    part->blocActive = 10;
    chestGain(0.f);
    EXPECT_EQ(lift->numPartMax, 10);
    EXPECT_TRUE(warnings.empty());
}

TEST_F(AirAbility, OnAKindThatCannotTellTheGroundBothSwitchOffAfterOneLine) {
    fighter->knowsGround = false;
    auto* lift = add<robot::flyingHelp>(robot::RobotSettings::AbilityFlyingHelp);
    auto* pulse = add<robot::footPulse>(robot::RobotSettings::AbilityFootPulse);
    fighter->setDirection({0.f, 1.f});
    seconds(3.f);
    EXPECT_FALSE(lift->enabled());
    EXPECT_FALSE(pulse->enabled());
    EXPECT_EQ(trunkVelocity(2).y, 0.f);
    ASSERT_EQ(warnings.size(), 2u) << "one line each";
    EXPECT_NE(warnings[0].find("getGroundTime"), std::string::npos) << warnings[0];
}

class FootPulse : public AirAbility {
protected:
    void SetUp() override {
        AirAbility::SetUp();
        pulse = add<robot::footPulse>(robot::RobotSettings::AbilityFootPulse);
        ASSERT_TRUE(pulse);
        pulse->speed = 10.f;
        steps(1);
        EXPECT_FALSE(pulse->enabled()) << "off until set up";
        seconds(0.6f);
        ASSERT_TRUE(pulse->enabled());
        ASSERT_TRUE(pulse->connectedPart && pulse->cl && pulse->pe);
        fighter->setDirection({0.f, 1.f});
    }
    // Steps with the stick at `stick`; true when the trunk was thrown up in one of them.
    bool run(int n, Vec2 stick = {0.f, 1.f}) {
        fighter->setDirection(stick);
        bool pulsed = false;
        for (int i = 0; i < n; ++i) {
            clearTrunk();
            steps(1);
            pulsed = pulsed || trunkVelocity(0).y != 0.f;
        }
        return pulsed;
    }
    robot::footPulse* pulse = nullptr;
};

TEST_F(FootPulse, PulsesOnTheHundredAndFirstAirborneStepWithTheStickHeld) {
    EXPECT_FALSE(run(100));
    clearTrunk();
    steps(1);
    for (int i = 0; i < 4; ++i) EXPECT_NEAR(trunkVelocity(i).y, 10.f, 1e-4f) << "the trunk along the facing";
    EXPECT_TRUE(pulse->cl->enabled()) << "the wave's area is on";
    EXPECT_EQ(pulse->pulseObject->transform().parent(), nullptr) << "left where it went off";
    const uint32_t mask = pulse->pe->colliderMask();
    EXPECT_EQ(mask & eng::LayerMask::Bit(kOwnerLayer), 0u);
    EXPECT_NE(mask & eng::LayerMask::Bit(core::PhysicsLayers::TeamFighter[3]), 0u);
    seconds(0.55f);
    EXPECT_FALSE(pulse->cl->enabled());
    EXPECT_EQ(pulse->pulseObject->transform().parent(), &carrier->transform()) << "back on the part";
}

TEST_F(FootPulse, ReleasingTheStickPausesTheCountAndTheGroundResetsIt) {
    EXPECT_FALSE(run(50));
    EXPECT_FALSE(run(30, {}));
    EXPECT_FALSE(run(50));
    EXPECT_TRUE(run(1)) << "went on from 50";

    EXPECT_FALSE(run(80));
    fighter->grounded = true;
    EXPECT_FALSE(run(1));
    fighter->grounded = false;
    EXPECT_FALSE(run(100));
    EXPECT_TRUE(run(1));
}

TEST_F(FootPulse, WithItsBlockGoneItNeverPulses) {
    pulse->connectedPart->state = body::BlockState::destroyed;
    EXPECT_FALSE(run(300));
}

TEST_F(AirAbility, APartWithoutALiveBlockKeepsThePulseOffAndTriesAgain) {
    eng::GameObject* go = eng::GameObject::Create("emptyPart");
    auto* empty = go->AddComponent<body::partRobot>();
    empty->rc = fighter;
    empty->isConnectToPart = false;
    auto* pulse = dynamic_cast<robot::footPulse*>(go->AddComponentByName(std::string(robot::RobotSettings::AbilityFootPulse)));
    ASSERT_TRUE(pulse);
    seconds(2.f);
    EXPECT_FALSE(pulse->enabled());
    EXPECT_FALSE(pulse->connectedPart);
    EXPECT_TRUE(pulse->IsInvoking(std::string(robot::RobotSettings::CallSetupPulse)));
}

}  // namespace
}  // namespace abilitytest
