// The guns in a practice match: the robot takes each gun from an item, shoots at the ape standing
// across the field until the gun is spent, breaks some of its blocks, and the gun leaves its hand.
#include <gtest/gtest.h>

#include <string>

#include "characters/ape/brakkaCont.h"
#include "characters/kaiju/VorgaxCont.h"
#include "content/weapons/GunParts.h"
#include "core/PhysicsLayers.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "robot/RobotController.h"
#include "support/WeaponScenarioFixture.h"
#include "weapons/GunBase.h"
#include "weapons/riffle.h"

namespace {

using core::WeaponId;

// One run per WeaponId in the instantiation below; each gun gets a fresh fixture and so a match of
// its own.
class GunScenario : public WeaponScenarioFixture, public ::testing::WithParamInterface<WeaponId> {};

TEST_P(GunScenario, TheRobotTakesTheGunShootsTheApeUntilItIsSpentAndTheGunLeavesItsHand) {
    bootWeaponMatch({.characters = {"robot", "ape"}});
    auto* robot = fightersOf<robot::RobotController>().at(0);
    auto* ape = fightersOf<characters::brakkaCont>().at(0);
    const std::string kind(core::WeaponIdNames[static_cast<size_t>(GetParam())]);
    weapons::WEAPON_CLASS* gun = takeWeapon(robot, GetParam());
    ASSERT_TRUE(gun) << kind;
    // Counted with the gun already in hand and no shot fired, so the comparison at the end covers
    // the shooting and what follows it, not the pick-up.
    const int before = liveBlocks(ape);
    // The loop tests this reference before each look at the gun, and the ASSERT after the loop
    // tests it once more before the closing checks read through it.
    const eng::Ref<weapons::WEAPON_CLASS> held(gun);
    // Each round holds the stick for 0.4 + 0.6 = 1 second, so a gun has about 40 seconds to be
    // spent. Running out of rounds ends the loop quietly; the check on dropped() below then
    // reports it.
    for (int i = 0; i < 40 && held && !held->dropped(); ++i) {
        // Taken anew each round because both fighters may have moved. The same direction serves
        // before and after the punch, so the aim is not corrected while the shot is under way.
        const eng::Vec2 toApe = ape->getCorps()->position() - robot->getCorps()->position();
        hold(robot, toApe.normalized(), 0.4f);
        robot->punch();
        hold(robot, toApe.normalized(), 0.6f);
        // Only the first shot must leave the ape alive, judged 0.6 seconds after the punch. Later
        // rounds go on whether it lives or not.
        if (i == 0) {
            EXPECT_TRUE(ape->isAlive()) << kind << " kills in no single punch";
        }
    }
    ASSERT_TRUE(held);
    EXPECT_TRUE(held->dropped()) << kind << " spent and dropped";
    EXPECT_FALSE(heldWeapon(robot, 1)) << kind;
    EXPECT_FALSE(held->gameObject().activeSelf());
    // Two more seconds let damage that lands after the last shot count as well. Any loss of blocks
    // passes; no amount is asked for.
    engine->runSeconds(2.f, kFrame);
    EXPECT_LT(liveBlocks(ape), before) << kind << " broke some of the ape's blocks";
}

// The last argument names each case after its weapon, using the id's value as the index into
// WeaponIdNames. GoogleTest needs these names to be unique within the suite.
INSTANTIATE_TEST_SUITE_P(Guns, GunScenario,
                         ::testing::Values(WeaponId::gun, WeaponId::gunFire, WeaponId::gunIce, WeaponId::gunBounce,
                                           WeaponId::blaster, WeaponId::flamethrower, WeaponId::shotGun,
                                           WeaponId::riffle),
                         [](const auto& info) { return std::string(core::WeaponIdNames[static_cast<size_t>(info.param)]); });

class HeldGunLines : public WeaponScenarioFixture {
protected:
    // Whether any stretch of the drawn aiming line lies inside the ground or the scenery.
    static bool rayInsideScenery(const eng::Transform& ray) {
        // Colliders on any other layer do not count as scenery here.
        const uint32_t solid = eng::LayerMask::Bit(core::PhysicsLayers::Default) | eng::LayerMask::Bit(core::PhysicsLayers::Building);
        const float reach = ray.lossyScale().y;
        // Samples lie 0.1 apart and leave out 0.05 at both ends, so the tip may touch the surface
        // that stopped it. A reach of 1.02 is probed at 0.05, 0.15 and so on up to 0.95; a reach
        // of 0.1 or less is not probed and gives false.
        for (float d = 0.05f; d < reach - 0.05f; d += 0.1f)
            if (eng::Physics2D::OverlapPoint(ray.position() + ray.up() * d, solid)) return true;
        return false;
    }
};

TEST_F(HeldGunLines, AGunsAimingLineEndsOnTheGroundItMeetsAndReachesFarIntoOpenAir) {
    bootWeaponMatch({.characters = {"kaiju", "ape"}});
    auto* ape = fightersOf<characters::brakkaCont>().at(0);
    auto* gun = dynamic_cast<weapons::GunBase*>(takeWeapon(ape, WeaponId::gun));
    ASSERT_TRUE(gun && gun->targetRay);
    // A reference, so the checks after each hold read the line's current direction and length.
    const eng::Transform& ray = gun->targetRay->transform();
    // Hanging from the hand, the gun points into the road.
    hold(ape, {0.f, -1.f}, 0.6f);
    // The length check means something only if the gun really points down: below -0.5 is more than
    // 30 degrees under the horizontal.
    ASSERT_LT(ray.up().y, -0.5f);
    EXPECT_LT(ray.lossyScale().y, content::GunParts::AimRayLength - 1.f);
    EXPECT_FALSE(rayInsideScenery(ray));
    // Raised into the sky, nothing stops it.
    hold(ape, {0.f, 1.f}, 0.8f);
    ASSERT_GT(ray.up().y, 0.5f);
    EXPECT_NEAR(ray.lossyScale().y, content::GunParts::AimRayLength, 1e-3f);
    EXPECT_FALSE(rayInsideScenery(ray));
}

TEST_F(HeldGunLines, AHeldRifleDrawsNothingBeyondItselfUntilItFires) {
    bootWeaponMatch({.characters = {"kaiju", "ape"}});
    auto* kaiju = fightersOf<characters::VorgaxCont>().at(0);
    auto* rifle = dynamic_cast<weapons::riffle*>(takeWeapon(kaiju, WeaponId::riffle));
    ASSERT_TRUE(rifle && rifle->sp && rifle->laserLine);
    hold(kaiju, {0.f, -1.f}, 0.6f);
    // The rifle's own sprite, grown by half a unit on each side, is the room its other sprites may
    // take up.
    eng::render::Bounds body = rifle->sp->bounds();
    body.min = body.min - eng::Vec2{0.5f, 0.5f};
    body.max = body.max + eng::Vec2{0.5f, 0.5f};
    for (const auto* r : rifle->gameObject().GetComponentsInChildren<eng::render::SpriteRenderer>()) {
        if (!r->enabled()) continue;
        const eng::render::Bounds b = r->bounds();
        EXPECT_TRUE(body.contains(b.min) && body.contains(b.max)) << r->gameObject().name() << " reaches past the rifle";
    }
    // The line shows only when its renderer is enabled and its object is active, so either one
    // being off is enough here, while after the shot both must be on.
    EXPECT_FALSE(rifle->laserLine->enabled() && rifle->laserLine->gameObject().activeInHierarchy());
    // Its shot draws the line.
    kaiju->punch();
    engine->runFrames(2, kFrame);
    EXPECT_TRUE(rifle->laserLine->enabled() && rifle->laserLine->gameObject().activeInHierarchy());
}

}  // namespace
