// The tank on a manual clock: its answers to the contract, the laws of its drive, levelling and
// turret, its shells and their recoil, its losses and death, and its colouring.
#include <cmath>
#include <vector>

#include "body/grabAbility.h"
#include "characters/CreatureFixture.h"
#include "characters/common/pilot.h"
#include "characters/tank/tankCont.h"
#include "characters/tank/tankLife.h"
#include "content/tank/TankColorSets.h"
#include "content/tank/TankTemplate.h"
#include "content/weapons/ElementTemplates.h"
#include "core/NotImplementedError.h"
#include "engine/object/Random.h"
#include "engine/physics/LayerMask.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "weapons/destroyOnHit.h"

namespace tanktest {
namespace {

using characters::tankCont;
using characters::tankLife;
using eng::Vec2;

// The fixture adds the tank's own spawning and shell counting to the shared creature fixture.
// Tests that need a grounded tank start from ready(); the others spawn one and set up the ground
// and the release themselves. After that, time moves only when a test calls steps or seconds, so
// values read before such a call show the immediate effect of a call.
class TankTest : public creaturetest::CreatureTest {
protected:
    void SetUp() override {
        CreatureTest::SetUp();
        // Must follow the base SetUp, because it dereferences the fixture's engine pointer.
        content::ElementTemplates::registerAll(*engine);
    }
    // The cast is unchecked, so the builder has to return an object whose creature controller is a
    // tankCont. Spawning neither lays ground nor releases the map.
    tankCont* spawn(Vec2 at = {-7.f, core::GameManager::StartHeight}, bool human = true, int layer = kTeamLayer,
                    int team = 0) {
        return static_cast<tankCont*>(spawnCreature([] { return content::buildTank(); }, at, human, layer, team));
    }
    // On the ground, released and ready to fight.
    tankCont* ready(int layer = kTeamLayer) {
        // The ground is laid before the release, since a released tank starts to fall at once.
        ground();
        tankCont* t = spawn({-7.f, core::GameManager::StartHeight}, true, layer);
        releaseMap();
        seconds(2.5f);
        return t;
    }
    static tankLife* lifeOf(tankCont* t) { return t->rl.get(); }
    // A shell counts as in flight while its own object is active. Empty slots in the pool are
    // skipped rather than dereferenced.
    static int activeShells(tankCont* t) {
        int n = 0;
        for (const auto& b : lifeOf(t)->bullet.bullets())
            if (b && b->gameObject().activeSelf()) ++n;
        return n;
    }
};

// Five physical bodies stand in for a whole humanoid, so several body-part getters must return the
// same pointer. Code that loops over the getters and pushes each one would push a shared body more
// than once.
TEST_F(TankTest, TheContractIsAnsweredWithTheTanksBodies) {
    tankCont* t = spawn();
    ASSERT_EQ(t->rb.size(), 5u);
    // The order of rb is part of what is tested: turret, dome, ring, chassis, track from index 0
    // to 4.
    eng::RigidBody2D* turret = t->rb[0].get();
    eng::RigidBody2D* dome = t->rb[1].get();
    eng::RigidBody2D* ring = t->rb[2].get();
    eng::RigidBody2D* chassis = t->rb[3].get();
    eng::RigidBody2D* track = t->rb[4].get();
    for (eng::RigidBody2D* b : {t->getMain1(), t->getMain2()}) EXPECT_EQ(b, turret);
    for (eng::RigidBody2D* b : {t->getHead(), t->getCorps()}) EXPECT_EQ(b, dome);
    for (eng::RigidBody2D* b : {t->getVentre(), t->getEpaule1(), t->getEpaule2()}) EXPECT_EQ(b, ring);
    for (eng::RigidBody2D* b : {t->getBassin(), t->getLeg1(), t->getLeg2()}) EXPECT_EQ(b, chassis);
    for (eng::RigidBody2D* b : {t->getFoot1(), t->getFoot2()}) EXPECT_EQ(b, track);
    EXPECT_EQ(t->getNumFinger1(), 3);
    EXPECT_EQ(t->getNumFinger2(), 0);
    EXPECT_TRUE(t->hand1_CanHaveWeapon());
    EXPECT_FALSE(t->hand2_CanHaveWeapon());
    EXPECT_FLOAT_EQ(t->getHandOffset(), -0.5f);
    ASSERT_NE(t->getGrab(0), nullptr);
    // Both hand indices lead to one grab ability, although only the first hand may carry a weapon.
    EXPECT_EQ(t->getGrab(1), t->getGrab(0));
    EXPECT_EQ(t->getHandPart(0), nullptr);
    EXPECT_FLOAT_EQ(t->getFuel(), 0.f);
    EXPECT_FLOAT_EQ(t->getRatioHp(), 1.f);
    EXPECT_FALSE(t->getMain2Mobility());
    // These three calls must be tolerated on a tank, while the next group must throw: shared code
    // may make the former on this fighter but not the latter.
    EXPECT_NO_THROW(t->setFuel(3.f));
    EXPECT_NO_THROW(t->increaseBootsSpLayer(1, 2));
    EXPECT_NO_THROW(t->addPartRobot(4));
    EXPECT_THROW(t->setDiff1BrasNoLimit(1.f), core::NotImplementedError);
    EXPECT_THROW(t->setDiff2BrasNoLimit(1.f), core::NotImplementedError);
    EXPECT_THROW(t->getGroundTime(), core::NotImplementedError);
    EXPECT_THROW(t->setGroundTime(3), core::NotImplementedError);
    EXPECT_THROW(t->setGroundColl({}), core::NotImplementedError);
    EXPECT_EQ(lifeOf(t)->colSets, content::tankColorSets());
    // The painting test below reads set 11, so fewer than twelve sets would put that index out of
    // range.
    EXPECT_GE(lifeOf(t)->colSets.size(), 12u);
}

// Only the stick's part along the ground counts. With 1.5 as fourth argument, a full stick at
// weight 1 gives 1 along the ground and 0.5 along the normal, and the weight scales both: stick
// (-1, 0) at weight 3 gives (-3, 1.5). The normal part stays positive whichever way the stick
// points.
TEST(TankLaw, GroundDriveAlongTheGroundTowardTheSticksSide) {
    struct Case {
        Vec2 dir, normal, right;
        float w;
        Vec2 change;
    } cases[] = {
        {{1.f, 0.f}, {0.f, 1.f}, {1.f, 0.f}, 1.f, {1.f, 0.5f}},
        {{-1.f, 0.f}, {0.f, 1.f}, {1.f, 0.f}, 1.f, {-1.f, 0.5f}},
        // Braking triples the drive.
        {{-1.f, 0.f}, {0.f, 1.f}, {1.f, 0.f}, 3.f, {-3.f, 1.5f}},
        // Half the stick, half the drive; straight up, none.
        {{0.5f, 0.5f}, {0.f, 1.f}, {1.f, 0.f}, 1.f, {0.5f, 0.25f}},
        {{0.f, 1.f}, {0.f, 1.f}, {1.f, 0.f}, 1.f, {0.f, 0.f}},
    };
    // The cases use flat ground, so x reads as the push along it and y as the push along its
    // normal.
    for (const Case& c : cases) {
        const Vec2 v = tankCont::groundDrive(c.dir, c.normal, c.right, 1.5f, c.w);
        EXPECT_NEAR(v.x, c.change.x, 1e-5f) << c.dir.x << "," << c.dir.y << " w " << c.w;
        EXPECT_NEAR(v.y, c.change.y, 1e-5f) << c.dir.x << "," << c.dir.y << " w " << c.w;
    }
    // Leaning back from the ground weakens the drive; leaning into it does not; past 80 degrees
    // the lean counts as 80.
    EXPECT_FLOAT_EQ(tankCont::tiltWeight(0.f), 1.f);
    // The expected values fit (1 - angle / 90) squared: 45 degrees gives 0.5 squared, or 0.25, and
    // 80 degrees gives (1/9) squared, or 1/81.
    EXPECT_FLOAT_EQ(tankCont::tiltWeight(45.f), 0.25f);
    EXPECT_FLOAT_EQ(tankCont::tiltWeight(-30.f), 1.f);
    // Without the cap at 80 degrees, a squared law would grow again past 90, and a tank on its
    // back would regain its drive.
    EXPECT_FLOAT_EQ(tankCont::tiltWeight(170.f), tankCont::tiltWeight(80.f));
    EXPECT_NEAR(tankCont::tiltWeight(80.f), 1.f / 81.f, 1e-6f);
}

// Both functions are pure, so the clamps can be checked with exact numbers and no physics step.
TEST(TankLaw, TurretAimAndAirLevellingAreClamped) {
    // The turret aims its down axis: with its up axis straight up it points down.
    EXPECT_FLOAT_EQ(tankCont::turretAim({0.f, 1.f}, {0.f, 0.f}, 30.f), 0.f) << "released stick: no turn";
    // A stick to the right is 90 degrees counter-clockwise from the down axis, which the limit of
    // 30 cuts to 30; a stick to the left gives the mirror image.
    EXPECT_FLOAT_EQ(tankCont::turretAim({0.f, 1.f}, {1.f, 0.f}, 30.f), 30.f);
    EXPECT_FLOAT_EQ(tankCont::turretAim({0.f, 1.f}, {-1.f, 0.f}, 30.f), -30.f);
    // Inside the limit the angle passes unchanged: 0.2 radians come out as about 11.46 degrees, so
    // the result is in degrees.
    EXPECT_NEAR(tankCont::turretAim({0.f, 1.f}, {std::sin(0.2f), -std::cos(0.2f)}, 30.f), 0.2f * 57.29578f, 1e-3f);
    // The lean of 25 is held to 10 and then multiplied by 10, giving 100 instead of 250.
    EXPECT_FLOAT_EQ(tankCont::airTorque(25.f, 0.f, 10.f, 10.f, 0.1f), 100.f);
    // The lean of -4 is within the limit and gives -40; the spin of 50 times 0.1 takes off 5 more,
    // giving -45. The spin term therefore works against the present rotation.
    EXPECT_FLOAT_EQ(tankCont::airTorque(-4.f, 50.f, 10.f, 10.f, 0.1f), -45.f);
}

TEST_F(TankTest, OnTheGroundTheStickDrivesAndStraightUpOnlyAims) {
    tankCont* t = ready();
    eng::RigidBody2D* chassis = t->getBassin();
    const float x0 = chassis->position().x;
    for (int i = 0; i < 50; ++i) {
        t->setDirection({1.f, 0.f});
        steps(1);
    }
    EXPECT_GT(chassis->position().x, x0 + 1.f) << "driven right";
    // A positive timeGround means that the ground was met recently enough for the ground drive to
    // apply.
    EXPECT_GT(t->timeGround, 0) << "the probe meets the ground";
    EXPECT_NEAR(t->ground.y, 1.f, 1e-3f);
    // Let it roll out, then hold the stick up.
    t->setDirection({});
    // Without this pause, speed left from the drive would move the chassis and be mistaken for a
    // push by the upright stick.
    seconds(2.f);
    const float x1 = chassis->position().x;
    const float turret0 = t->getMain1()->rotation();
    for (int i = 0; i < 25; ++i) {
        t->setDirection({0.f, 1.f});
        steps(1);
    }
    EXPECT_NEAR(chassis->position().x, x1, 0.1f) << "no drive";
    // The difference is taken without its sign, as the turret may swing either way to reach the
    // stick.
    EXPECT_GT(std::fabs(t->getMain1()->rotation() - turret0), 20.f) << "but the turret turns";
    EXPECT_TRUE(exceptionLines.empty());
}

// The two tanks are spawned 40 units apart, so they cannot touch and the idle one serves as the
// control.
TEST_F(TankTest, AfterFifteenMissedStepsTheStickPushesItThroughTheAir) {
    // No ground: both fall once released; one steers right.
    tankCont* steered = spawn({-20.f, 40.f});
    tankCont* idle = spawn({20.f, 40.f});
    releaseMap();
    seconds(2.f);
    // Both counters are set to the full grace by hand, so the loop below starts from a known
    // count. Each step without ground lowers it, and after GroundGrace steps it is zero or less.
    for (tankCont* t : {steered, idle}) t->timeGround = tankCont::GroundGrace;
    for (int i = 0; i < tankCont::GroundGrace; ++i) {
        steered->setDirection({1.f, 0.f});
        steps(1);
    }
    EXPECT_LE(steered->timeGround, 0);
    // The starting speed is read only once the grace has run out, so the difference below holds
    // nothing but the air push.
    const float v0 = steered->getFoot1()->velocity().x;
    for (int i = 0; i < 20; ++i) {
        steered->setDirection({1.f, 0.f});
        steps(1);
    }
    const float pushed = steered->getFoot1()->velocity().x - v0;
    // Each body takes speedAir x ratioSpeedAir along the stick: 20 steps' worth, less the drag.
    EXPECT_GT(pushed, 1.f);
    // The idle tank shows that falling alone brings no sideways speed.
    EXPECT_NEAR(idle->getFoot1()->velocity().x, 0.f, 0.2f);
}

TEST_F(TankTest, AReleasedStickInTheAirStillLevelsTheChassis) {
    tankCont* t = spawn({0.f, 40.f});
    releaseMap();
    seconds(2.f);
    eng::RigidBody2D* chassis = t->getBassin();
    // Leaning right: it turns back counter-clockwise.
    chassis->setRotation(chassis->rotation() - 20.f);
    chassis->setAngularVelocity(0.f);
    // Ending the grace by hand makes the air levelling act from the first step. No direction is
    // set here, so the righting spin cannot come from the stick.
    t->timeGround = 0;
    steps(10);
    EXPECT_GT(chassis->angularVelocity(), 5.f);
}

TEST_F(TankTest, TheTurretSpinIsDampedAboveFourHundredDegreesASecond) {
    tankCont* t = ready();
    eng::RigidBody2D* turret = t->getMain1();
    // With the body's own drag at zero, a loss of spin comes from the tank's damping and not from
    // the physics engine.
    turret->setAngularDrag(0.f);
    turret->setAngularVelocity(600.f);
    steps(1);
    // One step divides the spin by 1.1, so 600 becomes about 545. The margin of 20 leaves room for
    // other torques in the same step, yet still tells 545 from an undamped 600.
    EXPECT_NEAR(turret->angularVelocity(), 600.f / 1.1f, 20.f);
    turret->setAngularVelocity(300.f);
    steps(1);
    EXPECT_NEAR(turret->angularVelocity(), 300.f, 20.f) << "slower spins are kept";
}

TEST_F(TankTest, ATeamTwoTankFiresOnItsWeaponLayerAndItsProbeIgnoresItsTeam) {
    // Only the layer changes here; the team index stays 0. The shells' layer 11 and the probe's
    // mask are therefore expected to follow from layer 9.
    tankCont* t = ready(9);
    tankLife* life = lifeOf(t);
    ASSERT_EQ(life->bullet.bullets().size(), 3u);
    for (const auto& b : life->bullet.bullets()) {
        EXPECT_EQ(b->gameObject().layer(), 11);
        // The shells are made beforehand and wait inactive; firing wakes one of them.
        EXPECT_FALSE(b->gameObject().activeSelf());
        EXPECT_EQ(b->sp->color(), tankLife::BulletColour);
        EXPECT_EQ(b->type, weapons::BulletElement::explosion);
    }
    // If the probe saw its own layer, the tank could take its own bodies for ground and keep
    // driving in the air.
    EXPECT_FALSE(eng::LayerMask::Contains(t->layerGround, 9));
    EXPECT_TRUE(eng::LayerMask::Contains(t->layerGround, 6));

    int heard = 0;
    t->onPunch.add([&heard] { ++heard; });
    ASSERT_TRUE(t->indicShot->activeSelf()) << "ready";
    eng::RigidBody2D* chassis = t->getBassin();
    // The velocity is read before the punch and again with no step between, so gravity and
    // contacts have no share in the recoil.
    const Vec2 before = chassis->velocity();
    t->punch();
    ASSERT_EQ(activeShells(t), 1);
    const weapons::destroyOnHit* shell = life->bullet.bullets()[0].get();
    EXPECT_EQ(shell->gameObject().layer(), 11);
    const Vec2 v = shell->rb->velocity();
    const Vec2 aim = t->shotPoint->transform().up() * t->speedBullet;
    EXPECT_NEAR(v.x, aim.x, 1e-3f);
    EXPECT_NEAR(v.y, aim.y, 1e-3f);
    // The chassis gets the shell's velocity reversed and scaled by knockback, so a change to
    // speedBullet changes the recoil too.
    const Vec2 recoil = chassis->velocity() - before;
    EXPECT_NEAR(recoil.x, -v.x * t->knockback, 1e-3f);
    EXPECT_NEAR(recoil.y, -v.y * t->knockback, 1e-3f);
    EXPECT_EQ(heard, 1);
    EXPECT_FALSE(t->indicShot->activeSelf()) << "not ready";
    EXPECT_TRUE(t->body->invincible);
    EXPECT_TRUE(t->wheels->invincible);
    seconds(0.16f);
    EXPECT_FALSE(t->body->invincible) << "hardened for the punch only";
    EXPECT_FALSE(t->wheels->invincible);
    // Together with the 0.16 s above, this makes 1.06 s since the punch, which is past the re-arm.
    seconds(0.9f);
    EXPECT_TRUE(t->isPunchActivable());
    EXPECT_TRUE(t->indicShot->activeSelf()) << "ready again";
}

TEST_F(TankTest, WithEveryShellInFlightThePunchStillRunsButFiresNothing) {
    tankCont* t = ready();
    // Waking all the shells by hand leaves the punch no inactive one to take.
    for (const auto& b : lifeOf(t)->bullet.bullets()) b->gameObject().SetActive(true);
    int heard = 0;
    t->onPunch.add([&heard] { ++heard; });
    eng::RigidBody2D* chassis = t->getBassin();
    const Vec2 before = chassis->velocity();
    t->punch();
    EXPECT_EQ(heard, 1);
    EXPECT_TRUE(t->isPunching());
    // Exact equality is fair here, since no step has run since the first reading.
    EXPECT_EQ(chassis->velocity(), before) << "no recoil";
    seconds(1.05f);
    EXPECT_TRUE(t->isPunchActivable());
}

TEST_F(TankTest, TheCannonDiesShortOfFourBlocksAndTheHullAtItsTwelfth) {
    ground();
    // Three sides, so the first death does not end the match.
    tankCont* a = spawn({-15.f, core::GameManager::StartHeight}, true, kTeamLayer, 0);
    tankCont* b = spawn({0.f, core::GameManager::StartHeight}, true, 9, 1);
    spawn({15.f, core::GameManager::StartHeight}, true, 14, 2);
    releaseMap();
    seconds(2.5f);
    // The cannon hangs from its root: breaking it from the muzzle end costs one block a break.
    body::partRobot* cannon = a->cannon.get();
    const int blocks = static_cast<int>(cannon->bloc.size());
    ASSERT_GE(blocks, 4);
    // Breaking from the last index down to 4 leaves blocks 0 to 3, exactly the four that still
    // keep the tank alive.
    for (int i = blocks - 1; i >= 4; --i) breakBlock(cannon, i);
    EXPECT_EQ(cannon->blocActive, 4);
    EXPECT_TRUE(a->isAlive());
    breakBlock(cannon, 3);
    EXPECT_FALSE(a->isAlive()) << "three blocks left";

    // The hull's twelve blocks are its vital parts: the top row first, then the bottom one.
    body::partRobot* hull = b->body.get();
    ASSERT_EQ(hull->bloc.size(), 12u);
    for (int i = 0; i < 11; ++i) breakBlock(hull, i);
    EXPECT_TRUE(b->isAlive());
    // numMainPart counts the vital blocks that remain: twelve less eleven broken is one.
    EXPECT_EQ(b->numMainPart, 1);
    breakBlock(hull, 11);
    EXPECT_FALSE(b->isAlive());
    // Each dead tank has left the match list, so only the third side's tank remains.
    EXPECT_EQ(gm->robotInMatch.size(), 1u);
}

TEST_F(TankTest, ADeathFromOutsideRunsOnceAndNothingDiesAfterTheMatch) {
    tankCont* t = ready();
    t->destroyBot();
    // The second call comes in the same step, before any delayed part of the first death has run.
    t->destroyBot();
    EXPECT_FALSE(t->isAlive());
    EXPECT_FALSE(t->indicShot->activeSelf());
    seconds(0.3f);
    EXPECT_EQ(engine->findObjectsOfType<characters::pilot>(false).size(), 1u) << "one death, one pilot";

    tankCont* late = spawn({7.f, core::GameManager::StartHeight});
    seconds(2.5f);
    gm->endGame = true;
    // Twelve losses would use up the whole hull, and destroyCannon is the other way to die; both
    // have to respect the end of the match.
    for (int i = 0; i < 12; ++i) late->loseMainPart();
    late->destroyCannon();
    EXPECT_TRUE(late->isAlive());
}

TEST_F(TankTest, LostPiecesSlowItToAStandstillNeverBackwards) {
    tankCont* t = spawn();
    const float speed = t->speed, air = t->speedAir;
    t->reduceSpeed();
    EXPECT_FLOAT_EQ(t->speed, speed - 0.02f);
    EXPECT_FLOAT_EQ(t->speedAir, air - 3.f);
    // Five hundred losses ask for 10 off speed and 1500 off speedAir, far enough to show that both
    // stop at exactly zero.
    for (int i = 0; i < 500; ++i) t->reduceSpeed();
    EXPECT_FLOAT_EQ(t->speed, 0.f);
    EXPECT_FLOAT_EQ(t->speedAir, 0.f);
}

TEST_F(TankTest, AComputerTankDrivesSlowerAtTheLowerDifficulties) {
    // This is read straight after spawning a human's tank, before any step, and so gives the
    // unscaled speed.
    const float full = spawn()->speed;
    const float rows[] = {0.7f, 0.8f, 1.f};
    for (int d = 0; d < 3; ++d) {
        // The difficulty has to be set before the tank's first steps, because the factor is
        // applied when it starts.
        state().difficultySetting = d;
        tankCont* t = spawn({0.f, 20.f}, false);
        seconds(0.1f);
        EXPECT_FLOAT_EQ(t->speed, full * rows[d]) << "difficulty " << d;
    }
}

TEST_F(TankTest, ItsPicturesArePaintedByTheirPlaceAndTheWheelsRideOnTheTrack) {
    tankCont* t = spawn();
    tankLife* life = lifeOf(t);
    ASSERT_EQ(life->allSp.size(), 14u);
    // A tank spawned with the fixture's defaults wears set 11. The checks go by position in allSp,
    // so reordering that list would change which picture gets which colour.
    const core::ROBOT_COLOR& c = life->colSets[11];
    EXPECT_EQ(life->allSp[0]->color(), c.Visor) << "the glass keeps the visor colour";
    EXPECT_EQ(life->allSp[2]->color(), c.Tete);
    EXPECT_EQ(life->allSp[1]->color(), c.main);
    EXPECT_EQ(life->allSp[3]->color(), c.cou);
    EXPECT_EQ(life->allSp[4]->color(), c.corps);
    EXPECT_EQ(life->allSp[5]->color(), c.bassin);
    // From index 6 on the pictures alternate: even ones take pied and odd ones jambe.
    for (int i : {6, 8, 10, 12}) EXPECT_EQ(life->allSp[static_cast<size_t>(i)]->color(), c.pied) << i;
    for (int i : {7, 9, 11, 13}) EXPECT_EQ(life->allSp[static_cast<size_t>(i)]->color(), c.jambe) << i;
    EXPECT_EQ(life->psIndic->sortingOrder(), core::GameManager::SortingBandStep) << "slot 1's band";

    // A short list paints what it has.
    life->allSp.resize(4);
    // Only four of the fourteen entries remain, so painting has to check the list's length before
    // each fixed index. The colour checks come earlier because the list stays short from here on.
    EXPECT_NO_THROW(life->initColor(1, 15));

    ground();
    releaseMap();
    seconds(2.5f);
    // Wheel i hangs on track block 7 + i, so wheel 0 rides on block 7 and wheel 3 on block 10.
    ASSERT_EQ(t->wheelsTr.size(), 4u);
    for (size_t i = 0; i < 4; ++i)
        EXPECT_EQ(t->wheelsTr[i]->transform().parent(), &t->wheels->bloc[static_cast<size_t>(7 + i)]->transform()) << i;
    EXPECT_TRUE(exceptionLines.empty());
}

}  // namespace
}  // namespace tanktest
