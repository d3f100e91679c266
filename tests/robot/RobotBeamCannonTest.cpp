// The robot's head beam and shoulder cannon on a manual clock: the charge cycle they share with
// every punch ability, the beam's path (mirrors, an empty sky, scenery, the stick held down) and
// the cannon's shot and recoil.
#include <cmath>

#include "engine/physics/BoxCollider2D.h"
#include "engine/render/LineRenderer.h"
#include "robot/AbilityFixture.h"
#include "robot/laserPunch.h"
#include "robot/projectilePunch.h"
#include "weapons/destroyOnHit.h"

namespace abilitytest {
namespace {

using eng::Vec2;

// Fixture with a beam fitted to the head and a cannon to the chest of the carrier. Tests either
// let the charges come up on the manual clock and call punch(), or call traceLaser() directly to
// check the beam's geometry without waiting for a charge.
class BeamAndCannon : public AbilityTest {
protected:
    void SetUp() override {
        AbilityTest::SetUp();
        content::RobotAbilities::fitHead(carrier->gameObject(), {0.1f, 0.f}, 0);
        content::RobotAbilities::fitChest(carrier->gameObject(), 0);
        steps(1);
        laser = carrier->gameObject().GetComponentInChildren<robot::laserPunch>(true);
        cannon = carrier->gameObject().GetComponentInChildren<robot::projectilePunch>(true);
        // A fatal failure in SetUp keeps the test body from running, so the tests use the three
        // pointers without checking them again.
        ASSERT_TRUE(laser && cannon);
        line = laser->laserLine.get();
        ASSERT_TRUE(line);
    }
    // A box in the beam's way, turned by `degrees`; with a body unless `scenery`.
    static eng::GameObject* box(Vec2 at, float degrees, const char* tag, int layer, bool scenery = false) {
        eng::GameObject* go = eng::GameObject::Create("box");
        go->transform().setPosition(at);
        go->transform().setRotation(degrees);
        go->setTag(tag);
        go->setLayer(layer);
        // Gravity is off so that the box is still where it was put after the step that follows,
        // and any velocity it then shows comes from the beam.
        if (!scenery) go->AddComponent<eng::RigidBody2D>()->setGravityScale(0.f);
        go->AddComponent<eng::BoxCollider2D>()->setSize({2.f, 2.f});
        return go;
    }
    static void expectNear(Vec2 a, Vec2 b, const char* what) {
        EXPECT_NEAR(a.x, b.x, 1e-3f) << what;
        EXPECT_NEAR(a.y, b.y, 1e-3f) << what;
    }

    robot::laserPunch* laser = nullptr;
    robot::projectilePunch* cannon = nullptr;
    eng::render::LineRenderer* line = nullptr;
};

TEST_F(BeamAndCannon, ABeamArmsInItsRangeTakesOnePunchAndFiresAMomentLater) {
    // Together with the step in SetUp this ends just short of 6 s; the next wait ends just past 8
    // s. The two checks enclose the whole random range, so the result does not depend on the drawn
    // delay.
    seconds(5.9f);
    EXPECT_FALSE(laser->isReady) << "first charged 6 to 8 s after start";
    EXPECT_FALSE(laser->indic->activeSelf());
    seconds(2.15f);
    ASSERT_TRUE(laser->isReady);
    EXPECT_TRUE(laser->indic->activeSelf());

    punch();
    EXPECT_FALSE(laser->isReady);
    seconds(0.1f);
    // This second punch must be ignored, not restart the delay: the beam is expected 0.16 s after
    // the first punch, which is only 0.06 s after this one.
    punch();
    EXPECT_FALSE(laser->laserOn);
    seconds(0.06f);
    EXPECT_TRUE(laser->laserOn) << "fired 0.15 s after the accepted punch";
    EXPECT_FALSE(laser->indic->activeSelf());
    seconds(0.3f);
    EXPECT_FALSE(laser->laserOn) << "shown 11 physics steps";
    EXPECT_FALSE(line->enabled());

    // Measured from the shot, 0.15 s after the punch, this ends at about 9.7 s and the next wait
    // at about 15.1 s, just outside both ends of the range.
    seconds(9.4f);
    EXPECT_FALSE(laser->isReady) << "re-charged 10 to 15 s after firing";
    seconds(5.4f);
    EXPECT_TRUE(laser->isReady);
}

TEST_F(BeamAndCannon, AnEmptiedPartHidesItsChargesAndRefusesForGood) {
    // Longer than the beam's latest first charge of 8 s, and enough for the cannon too, so both
    // are ready before the part is emptied.
    seconds(12.2f);
    ASSERT_TRUE(laser->isReady && cannon->isReady);
    part->blocActive = 0;
    seconds(1.f);
    EXPECT_FALSE(laser->indic->activeSelf());
    EXPECT_FALSE(cannon->indic->activeSelf());
    punch();
    seconds(0.3f);
    EXPECT_FALSE(laser->laserOn);
    // A charge that is still up separates a refused punch from one that was accepted and then
    // produced nothing.
    EXPECT_TRUE(laser->isReady) << "the punch was refused";
    EXPECT_FALSE(cannon->gameObject().activeSelf()) << "the cannon is switched off";
    EXPECT_EQ(cannon->bullet.firstIdle(), cannon->bullet.bullets().front().get()) << "nothing was shot";
}

TEST_F(BeamAndCannon, ABeamReflectsOffAStrikingBuildingPieceAndPushesItAlong) {
    // A building piece turned 45 degrees: its lower left face sends the beam straight down.
    eng::GameObject* mirror = box({8.f, 3.5f}, 45.f, "damage", core::PhysicsLayers::Building);
    steps(1);
    laser->pushforceMax = 12.f;
    EXPECT_TRUE(laser->traceLaser({2.f, 3.f}, {1.f, 0.f}, robot::laserPunch::BeamLength, 0));
    const float faceX = 8.f + 3.5f - 1.41421356f - 3.f;
    expectNear(line->GetPosition(0), {2.f, 3.f}, "the beam starts at the part");
    // The 0.5 is measured along the reflected direction: the hit at (7.086, 3) and a turn downward
    // give (7.086, 2.5). The last point is then 100 lower, at y = -97.5.
    expectNear(line->GetPosition(1), {faceX, 2.5f}, "the next segment starts 0.5 beyond the hit");
    expectNear(line->GetPosition(2), {faceX, 2.5f - robot::laserPunch::BeamLength}, "and runs its full length down");
    expectNear(mirror->GetComponent<eng::RigidBody2D>()->velocity(), {12.f, 0.f}, "pushed along the beam");
    // The trace returns true because the first segment struck something, yet the flash stays off
    // because the beam ends in the open.
    EXPECT_FALSE(laser->explosion->activeSelf()) << "the last segment hit nothing";
}

TEST_F(BeamAndCannon, ALineOfThreePointsReflectsAtMostTwice) {
    // Four striking building pieces turned 45 degrees, each sending the beam on at a right angle:
    // down, right, up, left.
    constexpr float kHalfDiagonal = 1.41421356f;
    const float firstFace = 8.f + 3.5f - kHalfDiagonal - 3.f;
    // Boxes two to four are set 0.7 to the side of the incoming segment, about the middle of a
    // face 1.414 wide in that direction, so the beam never meets a corner. The second, centred at
    // (6.386, -5), is hit on its upper right face at y = 2.8 - 7.086 = -4.286 and sends the beam
    // right.
    const Vec2 at[4] = {{8.f, 3.5f}, {firstFace - 0.7f, -5.f}, {14.f, -4.986f}, {13.986f, 10.f}};
    eng::GameObject* mirror[4];
    for (int i = 0; i < 4; ++i) mirror[i] = box(at[i], 45.f, "damage", core::PhysicsLayers::Building);
    steps(1);
    // The number of points in the line sets how many segments are traced. With three, boxes one to
    // three are pushed and the fourth, although in the path, must stay at rest.
    ASSERT_EQ(line->positionCount(), 3);
    laser->pushforceMax = 12.f;
    laser->traceLaser({2.f, 3.f}, {1.f, 0.f}, robot::laserPunch::BeamLength, 0);
    const Vec2 pushed[4] = {{12.f, 0.f}, {0.f, -12.f}, {12.f, 0.f}, {0.f, 0.f}};
    for (int i = 0; i < 4; ++i)
        expectNear(mirror[i]->GetComponent<eng::RigidBody2D>()->velocity(), pushed[i],
                   i < 3 ? "each segment pushes what it meets" : "the third reflection traces no fourth segment");
    expectNear(line->GetPosition(1), {firstFace, 2.5f}, "the second segment starts past the first mirror");
    // Only the height is compared; the third segment runs level, so it is -4.286 all along it.
    EXPECT_NEAR(line->GetPosition(2).y, -4.286f, 1e-2f) << "the third past the second";
}

TEST_F(BeamAndCannon, AnEmptySkySceneryAndAStickHeldDownShapeTheBeam) {
    EXPECT_FALSE(laser->traceLaser({2.f, 3.f}, {1.f, 0.f}, robot::laserPunch::BeamLength, 0));
    // Starting at x = 2, the full length of 100 ends at x = 102, and the call returns false
    // because no segment struck anything.
    expectNear(line->GetPosition(2), {102.f, 3.f}, "nothing hit: the full 100 units");
    EXPECT_FALSE(laser->explosion->activeSelf());

    // Scenery without a body ends the beam, even tagged as a mirror.
    box({8.f, 3.5f}, 45.f, "damage", core::PhysicsLayers::Building, true);
    steps(1);
    EXPECT_TRUE(laser->traceLaser({2.f, 3.f}, {1.f, 0.f}, robot::laserPunch::BeamLength, 0));
    const float faceX = 8.f + 3.5f - 1.41421356f - 3.f;
    expectNear(line->GetPosition(1), {faceX, 3.f}, "ends at the hit");
    expectNear(line->GetPosition(2), {faceX, 3.f}, "ends at the hit");
    EXPECT_TRUE(laser->explosion->activeSelf());
    expectNear(laser->explosion->transform().position(), {faceX, 3.f}, "the flash sits at the end");

    // With the stick held down the trunk is pushed along the beam, once.
    laser->knockback = 100.f;
    fighter->dir = {0.f, -0.6f};
    // Motion the trunk already has would add to the small change measured below, so it is cleared
    // first.
    clearTrunk();
    laser->traceLaser({2.f, 3.f}, {1.f, 0.f}, robot::laserPunch::BeamLength, 0);
    steps(1);
    // A force of 100 on a mass of 2 during one step of 0.02 s gives a velocity of 1. A push
    // repeated or kept up would give more.
    for (int i = 0; i < 3; ++i) EXPECT_NEAR(trunkVelocity(i).x, 100.f / 2.f * 0.02f, 1e-4f);
    EXPECT_EQ(trunkVelocity(3).x, 0.f) << "not the head";
}

TEST_F(BeamAndCannon, TheCannonShootsAlongItsAimAndRecoilsByHealth) {
    // With dirBody set the shot follows the indicator's up axis; the next test clears it to aim
    // along the fighter's facing.
    cannon->dirBody = true;
    cannon->hasBodyVel = true;
    cannon->selfKnockback = -10.f;
    seconds(12.2f);
    ASSERT_TRUE(cannon->isReady);
    part->vel = {0.f, 5.f};
    punch();
    weapons::destroyOnHit* shot = cannon->bullet.bullets().front().get();
    ASSERT_TRUE(shot->gameObject().activeSelf());
    EXPECT_EQ(shot->gameObject().layer(), core::PhysicsLayers::TeamWeapon[0]);
    // The part moves straight along the aim, 0 degrees off and so within the 50 allowed, which
    // gives 30 + 5 = 35.
    expectNear(shot->gameObject().GetComponent<eng::RigidBody2D>()->velocity(), {0.f, 35.f},
               "30 along the indicator's up axis, the part's velocity added within 50 degrees");

    // Pointing up, the recoil is 2.5 times the knock-back, times the health ratio.
    fighter->ratio = 0.5f;
    clearTrunk();
    seconds(0.16f);
    for (int i = 0; i < 4; ++i) EXPECT_NEAR(trunkVelocity(i).y, 10.f * 2.5f * 0.5f, 1e-3f);
}

TEST_F(BeamAndCannon, WithEveryBulletFlyingTheChargeAndTheRecoilAreStillSpent) {
    cannon->hasBodyVel = true;
    fighter->dirMemo = {1.f, 0.f};
    cannon->dirBody = false;
    // An active bullet counts as in flight, so switching on the whole pool leaves none idle for
    // the punch.
    for (auto& b : cannon->bullet.bullets()) b->gameObject().SetActive(true);
    // Arms the cannon at once, which spares the test the random wait.
    cannon->armAbility();
    part->vel = {0.f, 5.f};
    clearTrunk();
    punch();
    EXPECT_FALSE(cannon->isReady);
    seconds(0.16f);
    // Only the sign is checked here; the size of the recoil is covered by the test before.
    EXPECT_GT(trunkVelocity(0).y, 0.f) << "the recoil stays";

    // A velocity more than 50 degrees off the aim is not added.
    for (auto& b : cannon->bullet.bullets()) b->gameObject().SetActive(false);
    // The punch without a bullet spent the charge, so the cannon has to be armed again.
    cannon->armAbility();
    // The part moves up while the aim points right, 90 degrees apart, so the shot keeps (30, 0);
    // with the part's velocity added it would be (30, 5).
    part->vel = {0.f, 5.f};
    punch();
    expectNear(cannon->bullet.bullets().front()->gameObject().GetComponent<eng::RigidBody2D>()->velocity(), {30.f, 0.f},
               "along the facing, the part's velocity left out");
}

}  // namespace
}  // namespace abilitytest
