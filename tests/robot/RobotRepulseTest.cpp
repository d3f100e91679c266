// The repulse wave on a manual clock, added by its type name as the assembler adds it: it does
// not charge while a hand holds a weapon, and its wave leaves the part at a punch, pushes the
// other sides only and comes back.
#include <algorithm>
#include <string>
#include <vector>

#include "body/grabAbility.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/PointEffector2D.h"
#include "robot/AbilityFixture.h"
#include "robot/RepulseAb.h"
#include "robot/RobotSettings.h"

namespace abilitytest {
namespace {

class Repulse : public AbilityTest {
protected:
    void SetUp() override {
        AbilityTest::SetUp();
        // Hands whose hold the test sets (switched off, so they do not probe or let go).
        for (int i = 0; i < 2; ++i) {
            fighter->grabs[i] = eng::GameObject::Create("hand")->AddComponent<body::grabAbility>();
            fighter->grabs[i]->setEnabled(false);
        }
        wave = dynamic_cast<robot::RepulseAb*>(carrier->gameObject().AddComponentByName(std::string(robot::RobotSettings::AbilityRepulse)));
        ASSERT_TRUE(wave);
        steps(1);
        ASSERT_TRUE(wave->ObjInstance && wave->pushEffect) << "made from the wave template";
    }
    void holdInHandTwo(int layer) {
        fighter->grabs[1]->grabbed = true;
        fighter->grabs[1]->grabLayer = layer;
    }
    robot::RepulseAb* wave = nullptr;
};

TEST_F(Repulse, NoChargeWhileAHandHoldsAWeaponButAGrippedFighterIsNoObstacle) {
    holdInHandTwo(core::PhysicsLayers::TeamWeapon[1]);
    seconds(7.f);
    EXPECT_FALSE(wave->isReady) << "charged 3.3 to 6.7 s after start, but a weapon is held";
    fighter->grabs[1]->grabbed = false;
    seconds(3.05f);
    EXPECT_TRUE(wave->isReady) << "tried again within 3 s";

    // A fresh one while the hand grips another fighter charges on time.
    auto* second = dynamic_cast<robot::RepulseAb*>(carrier->gameObject().AddComponentByName(std::string(robot::RobotSettings::AbilityRepulse)));
    holdInHandTwo(core::PhysicsLayers::TeamFighter[1]);
    seconds(6.8f);
    EXPECT_TRUE(second->isReady);
}

TEST_F(Repulse, APunchThrowsTheWaveOutPushingTheOtherSidesAndItComesBack) {
    seconds(6.8f);
    ASSERT_TRUE(wave->isReady);
    eng::GameObject* w = wave->ObjInstance.get();
    EXPECT_FALSE(w->activeSelf());
    const uint32_t mask = wave->pushEffect->colliderMask();
    EXPECT_EQ(mask & (eng::LayerMask::Bit(kOwnerLayer) | eng::LayerMask::Bit(core::PhysicsLayers::TeamWeapon[0])), 0u);
    EXPECT_NE(mask & eng::LayerMask::Bit(core::PhysicsLayers::TeamFighter[2]), 0u);

    punch();
    seconds(0.16f);
    EXPECT_TRUE(w->activeSelf());
    EXPECT_EQ(w->transform().parent(), nullptr) << "left where it was thrown";
    EXPECT_EQ(w->layer(), core::PhysicsLayers::TeamWeapon[0]);
    EXPECT_NEAR(w->transform().position().x, 2.f, 1e-3f);
    EXPECT_NEAR(w->transform().position().y, 3.f, 1e-3f);
    seconds(0.55f);
    EXPECT_FALSE(w->activeSelf()) << "the wave has faded";
    EXPECT_EQ(w->transform().parent(), &carrier->transform()) << "and is back on the part";
}

TEST_F(Repulse, ItFirstChargesWithinAThirdLessOfItsWindowThenWithinItsWindow) {
    // Five more waves, each drawing its own times; the fixture's wave is the sixth.
    std::vector<robot::RepulseAb*> waves{wave};
    for (int i = 0; i < 5; ++i)
        waves.push_back(dynamic_cast<robot::RepulseAb*>(carrier->gameObject().AddComponentByName(std::string(robot::RobotSettings::AbilityRepulse))));
    const float start = engine->clock().time;
    std::vector<float> charged(waves.size(), -1.f);
    auto watch = [&](float from) {
        for (float t = 0.f; t < 12.f; t += 0.02f) {
            steps(1);
            for (size_t i = 0; i < waves.size(); ++i)
                if (charged[i] < 0.f && waves[i]->isReady) charged[i] = engine->clock().time - from;
        }
    };
    watch(start);
    for (float t : charged) {
        EXPECT_GE(t, 5.f / 1.5f - 0.05f);
        EXPECT_LE(t, 10.f / 1.5f + 0.05f);
    }
    EXPECT_GT(*std::max_element(charged.begin(), charged.end()) - *std::min_element(charged.begin(), charged.end()), 0.1f)
        << "a window, not a fixed delay";

    punch();
    const float fired = engine->clock().time + robot::partAbility::FireDelay;
    for (auto* w : waves) ASSERT_FALSE(w->isReady);
    std::fill(charged.begin(), charged.end(), -1.f);
    watch(fired);
    for (float t : charged) {
        EXPECT_GE(t, 5.f - 0.05f);
        EXPECT_LE(t, 10.f + 0.05f);
    }
}

}  // namespace
}  // namespace abilitytest
