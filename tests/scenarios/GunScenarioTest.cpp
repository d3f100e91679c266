// The guns in a practice match: the robot takes each gun from an item, shoots at the ape standing
// across the field until the gun is spent, breaks some of its blocks, and the gun leaves its hand.
#include <gtest/gtest.h>

#include <string>

#include "characters/ape/brakkaCont.h"
#include "robot/RobotController.h"
#include "support/WeaponScenarioFixture.h"

namespace {

using core::WeaponId;

class GunScenario : public WeaponScenarioFixture, public ::testing::WithParamInterface<WeaponId> {};

TEST_P(GunScenario, TheRobotTakesTheGunShootsTheApeUntilItIsSpentAndTheGunLeavesItsHand) {
    bootWeaponMatch({.characters = {"robot", "ape"}});
    auto* robot = fightersOf<robot::RobotController>().at(0);
    auto* ape = fightersOf<characters::brakkaCont>().at(0);
    const std::string kind(core::WeaponIdNames[static_cast<size_t>(GetParam())]);
    weapons::WEAPON_CLASS* gun = takeWeapon(robot, GetParam());
    ASSERT_TRUE(gun) << kind;
    const int before = liveBlocks(ape);
    const eng::Ref<weapons::WEAPON_CLASS> held(gun);
    for (int i = 0; i < 40 && held && !held->dropped(); ++i) {
        const eng::Vec2 toApe = ape->getCorps()->position() - robot->getCorps()->position();
        hold(robot, toApe.normalized(), 0.4f);
        robot->punch();
        hold(robot, toApe.normalized(), 0.6f);
        if (i == 0) {
            EXPECT_TRUE(ape->isAlive()) << kind << " kills in no single punch";
        }
    }
    ASSERT_TRUE(held);
    EXPECT_TRUE(held->dropped()) << kind << " spent and dropped";
    EXPECT_FALSE(heldWeapon(robot, 1)) << kind;
    EXPECT_FALSE(held->gameObject().activeSelf());
    engine->runSeconds(2.f, kFrame);
    EXPECT_LT(liveBlocks(ape), before) << kind << " broke some of the ape's blocks";
}

INSTANTIATE_TEST_SUITE_P(Guns, GunScenario,
                         ::testing::Values(WeaponId::gun, WeaponId::gunFire, WeaponId::gunIce, WeaponId::gunBounce,
                                           WeaponId::blaster, WeaponId::flamethrower, WeaponId::shotGun,
                                           WeaponId::riffle),
                         [](const auto& info) { return std::string(core::WeaponIdNames[static_cast<size_t>(info.param)]); });

}  // namespace
