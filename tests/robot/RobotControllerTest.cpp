// The robot fighter's controller on a manual clock: the full values taken after the difficulty,
// its punch cycle and strike direction, the losses its template binds to its block parts (cabin,
// seats, pelvis, jets, boots, fingers and forearms), the gauges, and its one death.
#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "characters/common/pilot.h"
#include "core/SoundManager.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioModule.h"
#include "engine/audio/AudioSource.h"
#include "engine/object/Object.h"
#include "engine/physics/HingeJoint2D.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "robot/FootTurbo.h"
#include "robot/RobotFixture.h"
#include "robot/laserPunch.h"
#include "robot/miniTelep.h"
#include "robot/projectilePunch.h"
#include "robot/rocketPunch.h"
#include "robot/turboAb.h"
#include "weapons/destroyOnHit.h"
#include "robot/pied.h"
#include "support/StubFighter.h"

namespace robottest {
namespace {

using robot::RobotController;

// Helpers shared by the controller tests: they look a robot up in the match's list, add an
// opponent and count the pilots in the scene. The death tests below build on this class and add
// sound.
class RobotControl : public RobotTest {
protected:
    // The list holds handles and not plain pointers, so each entry is compared through get().
    bool inMatch(RobotController* r) const {
        return std::any_of(gm->robotInMatch.begin(), gm->robotInMatch.end(), [r](const auto& f) { return f.get() == r; });
    }
    // A fighter of another team, so that a robot's death ends the match with a winner.
    void addRival() {
        auto* rival = eng::GameObject::Create("rival")->AddComponent<testing_support::StubFighter>();
        rival->initClass(std::make_shared<core::MECHA_DATA_CLASS>(core::MechaControl::player, 1, 1, 1, 1, 1, 1, 1.f, 1));
        gm->robotInMatch.emplace_back(rival);
    }
    // Counts over the whole scene and not per robot, so a test that kills two robots has to take
    // its count before the second death.
    static int pilots() { return static_cast<int>(eng::FindObjectsOfType<characters::pilot>(true).size()); }
};

TEST_F(RobotControl, TheFullFuelAndThrustAreTakenAfterTheDifficultyWhateverItIs) {
    for (const int d : {0, 1, 2, 7}) {
        SCOPED_TRACE(d);
        // Set before the robots are spawned, because the scaling is already expected in their
        // values one step later.
        state().difficultySetting = d;
        auto* human = spawn({-10.f, 5.f}, true);
        auto* bot = spawn({10.f, 5.f}, false);
        steps(1);
        for (RobotController* r : {human, bot}) {
            // If the full thrust were copied before the difficulty is applied, a scaled bot would
            // keep the unscaled number here and the two would differ.
            EXPECT_FLOAT_EQ(r->MaxFlySpeed, r->flySpeed);
            EXPECT_FLOAT_EQ(r->maxFuel, 100.f);
            EXPECT_FLOAT_EQ(r->MAX_FUEL, 100.f);
        }
        if (d == 7) EXPECT_FLOAT_EQ(bot->flySpeed, human->flySpeed) << "an unknown difficulty scales nothing";
        else EXPECT_LT(bot->flySpeed, human->flySpeed);
        // Both robots are removed, and a step run, before the next difficulty, so that no pass
        // starts with fighters from the one before.
        eng::Destroy(&human->gameObject());
        eng::Destroy(&bot->gameObject());
        steps(1);
    }
}

TEST_F(RobotControl, APunchRearmsAfterSixTenthsAndStrikesWithTheBellysMotionAlongTheArm) {
    auto* r = ready();
    int heard = 0;
    r->onPunch.add([&heard] { ++heard; });
    r->punch();
    EXPECT_EQ(heard, 1);
    EXPECT_EQ(r->posPunch, r->getBassin()->position());
    seconds(0.3f);
    r->punch();
    EXPECT_EQ(heard, 1) << "still re-arming at 0.3 s";
    // 0.64 s after the first punch but only 0.34 s after the refused one, so a refused punch must
    // not start the 0.6 s over.
    seconds(0.34f);
    r->punch();
    EXPECT_EQ(heard, 2);

    // The belly's velocity counts along the arm only when it moves within 110 degrees of the blow.
    struct Case {
        const char* name;
        float alongStrike, across, extra;
    };
    // The angle decides whether the belly's motion counts, and the part along the blow is what is
    // added. With -1 along and 4 across the angle is 90 + 14 = 104 degrees, so the blow weakens to
    // 15 - 1 = 14; with -2 along it is 117 degrees and the blow stays at 15.
    for (const Case c : {Case{"with the strike", 4.f, 0.f, 4.f}, Case{"against it", -4.f, 0.f, 0.f}, Case{"at rest", 0.f, 0.f, 0.f},
                         Case{"mostly across it", 1.f, 4.f, 1.f}, Case{"across, 104 degrees off", -1.f, 4.f, -1.f},
                         Case{"across, 117 degrees off", -2.f, 4.f, 0.f}}) {
        SCOPED_TRACE(c.name);
        seconds(0.7f);
        ASSERT_TRUE(r->isPunchActivable());
        const eng::Vec2 up = r->getMain1()->up();
        // The blow goes against the up axis of the arm body. side is the same vector turned by a
        // right angle, so the two components of a case do not mix.
        const eng::Vec2 strike = up * -1.f;
        const eng::Vec2 side{-strike.y, strike.x};
        // Written right before the punch with no step between, so the solver cannot change the
        // velocity before it is read.
        r->getVentre()->setVelocity(strike * c.alongStrike + side * c.across);
        r->punch();
        ASSERT_TRUE(r->isPunching());
        const eng::Vec2 want = strike * (15.f + c.extra);
        EXPECT_NEAR(r->dirPunch.x, want.x, 1e-3f);
        EXPECT_NEAR(r->dirPunch.y, want.y, 1e-3f);
    }
}

TEST_F(RobotControl, EightCabinBlocksKillAndSevenDoNot) {
    auto* r = ready();
    body::partRobot* chest = partOf(r->getCorps());
    ASSERT_EQ(chest->bloc.size(), 16u);
    // The ring of the cabin from the top down (nothing stands on the top row).
    for (int b : {0, 1, 2, 3, 4, 7, 8}) breakBlock(chest, b);
    EXPECT_EQ(r->cabineSpace, 5);
    EXPECT_TRUE(r->isAlive());
    breakBlock(chest, 11);
    EXPECT_FALSE(r->isAlive());
    EXPECT_EQ(r->sits, 2) << "the seats are not cabin blocks";
}

TEST_F(RobotControl, TheFirstSeatKillsAndTheTwelfthPelvisBlock) {
    auto* a = ready();
    // Block 9 of the chest is a seat. Losing it kills at once although the cabin count stays at
    // its full 12.
    breakBlock(partOf(a->getCorps()), 9);
    EXPECT_FALSE(a->isAlive()) << "the first lost seat";
    EXPECT_EQ(a->cabineSpace, 12);

    // The flag is cleared so that the second robot meets a match that is still running.
    gm->endGame = false;
    auto* b = ready({7.f, 4.9f});
    breakBlock(b->bassinPart.get(), 11);
    EXPECT_EQ(b->numBassin, 11) << "each pelvis block counts";
    // One real block shows that the part reports its loss to the controller; the other losses are
    // called directly. Counting from 12, these ten leave 1 and the robot alive, and the next call
    // reaches 0.
    for (int i = 0; i < 10; ++i) b->lostBassin();
    EXPECT_TRUE(b->isAlive());
    b->lostBassin();
    EXPECT_FALSE(b->isAlive());
}

TEST_F(RobotControl, LostJetsCostThrustAndFuelAndTheNextBootBlockRecountsFromTheStart) {
    auto* r = ready();
    const float thrust = r->MaxFlySpeed;
    for (int f = 0; f < 2; ++f)
        for (int b : RobotController::JetBlocks) breakBlock(r->footPart[static_cast<size_t>(f)].get(), b);
    EXPECT_EQ(r->liveJets(), 0);
    EXPECT_EQ(r->numPied, 6);
    EXPECT_FLOAT_EQ(r->maxFuel, 50.f);
    EXPECT_FLOAT_EQ(r->flySpeed, thrust * 0.5f);
    for (size_t i = 0; i < RobotController::Jets; ++i) {
        // The gauge is checked through the hierarchy, so it also counts as hidden when a parent is
        // switched off; the jet's own object has to be off itself.
        EXPECT_FALSE(r->fuelBar[i]->gameObject().activeInHierarchy()) << i;
        EXPECT_FALSE(r->propulsor[i]->gameObject().activeSelf()) << i;
    }

    // Called directly, with no block broken: it takes 9 from the fuel capacity (50 to 41) and 50
    // from the thrust.
    r->propulsor1Destroid();
    EXPECT_FLOAT_EQ(r->maxFuel, 41.f);
    EXPECT_FLOAT_EQ(r->flySpeed, thrust * 0.5f - 50.f);
    // Losing a boot block sets capacity and thrust anew from the full values and the jets still
    // alive, so the cut made by the direct call is dropped and both return to one half.
    breakBlock(r->footPart[0].get(), 2);
    EXPECT_EQ(r->numPied, 5);
    EXPECT_FLOAT_EQ(r->maxFuel, 50.f) << "recounted from the start values";
    EXPECT_FLOAT_EQ(r->flySpeed, thrust * 0.5f);

    // Neither the capacity nor the thrust goes below nothing, and the gauges then read empty.
    for (int i = 0; i < 8; ++i) r->propulsor2Destroid();
    EXPECT_FLOAT_EQ(r->maxFuel, 0.f);
    EXPECT_FLOAT_EQ(r->flySpeed, 0.f);
    // With a capacity of 0 there is no share to compute from 30 units of fuel, so the gauge has to
    // handle that case itself and show 0.
    r->fuel = 30.f;
    r->setFuelBar();
    EXPECT_FLOAT_EQ(r->fuelBar[0]->transform().localScale().y, 0.f);
}

TEST_F(RobotControl, TheGaugesShowTheFuelShareInTheColourOfItsLimit) {
    auto* r = ready();
    const core::ROBOT_COLOR* set = life(r).getRobotColor();
    ASSERT_NE(set, nullptr);
    EXPECT_EQ(r->colFuelBar[1], (eng::Color{set->pied.r, set->pied.g, set->pied.b, 1.f})) << "the boots' colour";
    struct Case {
        float fuel, share;
        size_t colour;
    };
    // The share is fuel over 100, held between 0 and 1, so 160 shows full and -10 shows empty. The
    // colour changes at exactly one half: 49.9 still takes colour 0, 50 already takes colour 1.
    for (const Case c : {Case{25.f, 0.25f, 0}, Case{49.9f, 0.499f, 0}, Case{50.f, 0.5f, 1}, Case{100.f, 1.f, 1}, Case{160.f, 1.f, 1},
                         Case{-10.f, 0.f, 0}}) {
        SCOPED_TRACE(c.fuel);
        r->fuel = c.fuel;
        r->setFuelBar();
        for (const auto& bar : r->fuelBar) {
            EXPECT_NEAR(bar->transform().localScale().y, c.share, 1e-4f);
            // The bar sinks as it shrinks: at a share of 0.25 its local height is 0.025 - 0.1 =
            // -0.075, at full 0 and when empty -0.1.
            EXPECT_NEAR(bar->transform().localPosition().y, 0.1f * c.share - 0.1f, 1e-4f);
            EXPECT_EQ(bar->color(), r->colFuelBar[c.colour]);
        }
    }
}

TEST_F(RobotControl, WithoutBootsTheRobotCrawlsOnItsSecondArm) {
    // Crawling on the arm depends on this setting, so it is switched on before the robot is made.
    state().HAND_MOVE = true;
    auto* r = ready();
    for (int f = 0; f < 2; ++f)
        for (int b = 5; b >= 0; --b) breakBlock(r->footPart[static_cast<size_t>(f)].get(), b);
    EXPECT_EQ(r->numPied, 0);
    EXPECT_TRUE(r->getMain2Mobility());
    // The limits have to be off, or the hinge would stop the arm before it could go all the way
    // round.
    EXPECT_FALSE(r->hjBras2->useLimits());
    EXPECT_FLOAT_EQ(r->equilforce, 5.f);
    EXPECT_FLOAT_EQ(r->bassinPart->solRes, 0.2f);
    EXPECT_TRUE(r->isAlive());

    // The upper arm is driven round at 500 degrees a second (its hinge and the body it carries
    // hold it back), clockwise while the stick points right.
    for (const float x : {1.f, -1.f}) {
        SCOPED_TRACE(x);
        r->setDirection({x, 0.f});
        // One step lets the new stick direction take hold before the starting angle is read.
        steps(1);
        const float before = r->getEpaule2()->rotation();
        steps(5);
        const float turned = r->getEpaule2()->rotation() - before;
        // At 500 degrees a second, five steps of 0.02 s turn at most 50 degrees, hence the outer
        // bound of 50.5. Multiplying by x folds both directions into one check, since clockwise
        // rotation is negative.
        EXPECT_LT(turned * x, -10.f);
        EXPECT_GT(turned * x, -50.5f);
    }
}

TEST_F(RobotControl, FingersAndForearmsCountOffAndAMissingHandHoldsNothing) {
    auto* r = ready();
    body::partRobot* hand = r->getHandPart(0);
    ASSERT_NE(hand, nullptr);
    ASSERT_EQ(hand->bloc.size(), 9u);
    const float grip = r->grabHand1Strenght;
    // Block 6 belongs to a finger, and losing it costs 50 of grip. Block 0, broken next, counts
    // against the forearm and must leave the finger count as it is.
    breakBlock(hand, 6);
    EXPECT_EQ(r->getNumFinger1(), 2);
    EXPECT_FLOAT_EQ(r->grabHand1Strenght, grip - 50.f);
    breakBlock(hand, 0);
    EXPECT_EQ(r->num1Bras, 5);
    EXPECT_EQ(r->getNumFinger1(), 2) << "recounted from the finger blocks still there";
    // A cut far larger than the grip shows the floor: the strength stops at 100 and does not reach
    // zero or go below.
    r->lowerStrenght1(1000.f);
    EXPECT_FLOAT_EQ(r->grabHand1Strenght, 100.f) << "the grip's floor";

    // With the second hand gone, losing a forearm block must still work: its fingers count as 0
    // and it can hold no weapon, while the first hand is unaffected.
    r->handPart[1] = nullptr;
    r->Lostbras2();
    EXPECT_EQ(r->getNumFinger2(), 0);
    EXPECT_FALSE(r->hand2_CanHaveWeapon());
    EXPECT_TRUE(r->hand1_CanHaveWeapon());
}

// Adds a sound manager and a test clip to the controller fixture, so that a death can be followed
// through its sound, its pilot and the robot's place in the match.
class RobotDeath : public RobotControl {
protected:
    void SetUp() override {
        RobotControl::SetUp();
        eng::audio::install(*engine, true);
        eng::GameObject* go = eng::GameObject::Create("SoundManager");
        sounds = go->AddComponent<core::SoundManager>();
        sounds->sfxSource = go->AddComponent<eng::AudioSource>();
        // As many samples as the default rate has in a second, so the clip outlasts the waits of
        // the first death test. The first explosion is then still playing when the count is taken,
        // and a second would raise it to 2.
        std::vector<float> samples(static_cast<size_t>(eng::AudioClip::kDefaultFrequency), 0.2f);
        boom = eng::AudioClip::FromFloat("boom", std::move(samples));
    }
    int booms() const { return sounds->sfxSource->oneShotsPlaying(); }

    core::SoundManager* sounds = nullptr;
    std::shared_ptr<eng::AudioClip> boom;
};

TEST_F(RobotDeath, TheDeathRunsOnceWhateverKillsAndLeavesTheMatch) {
    addRival();
    auto* r = ready();
    r->explodeSFX = boom;
    ASSERT_TRUE(inMatch(r));
    r->destroyBot();
    EXPECT_FALSE(r->isAlive());
    EXPECT_FALSE(r->enabled());
    for (const auto& s : r->stateScript) EXPECT_FALSE(s->enabled());
    EXPECT_FALSE(inMatch(r));
    EXPECT_TRUE(gm->endGame);
    EXPECT_EQ(booms(), 1);
    seconds(0.25f);
    EXPECT_EQ(pilots(), 1);

    // Three other ways to die, tried on a robot already dead: none may start a second explosion or
    // send out a second pilot.
    r->lostHead();
    r->destroyBot();
    r->lostCabinePLace();
    seconds(0.3f);
    EXPECT_EQ(booms(), 1);
    EXPECT_EQ(pilots(), 1);

    // Half a second after the death the limp windows are written again.
    gm->endGame = false;
    auto* b = ready({7.f, 4.9f});
    b->lostHead();
    // The death has already written these limits once; wiping them makes the second write visible.
    b->hmJambe1 = {0.f, 0.f};
    seconds(0.55f);
    EXPECT_EQ(b->hmJambe1.min, -90.f);
    EXPECT_EQ(b->hmJambe1.max, 90.f);
}

TEST_F(RobotDeath, ADeadRobotsPunchFiresNoneOfItsAbilities) {
    addRival();
    auto* r = ready();
    seconds(12.5f);
    auto* laser = r->gameObject().GetComponentInChildren<robot::laserPunch>(true);
    auto* cannon = r->gameObject().GetComponentInChildren<robot::projectilePunch>(true);
    auto* rocket = r->gameObject().GetComponentInChildren<robot::rocketPunch>(true);
    auto* dash = r->gameObject().GetComponentInChildren<robot::FootTurbo>(true);
    auto* jump = r->gameObject().GetComponentInChildren<robot::miniTelep>(true);
    auto* turbo = r->gameObject().GetComponentInChildren<robot::turboAb>(true);
    ASSERT_TRUE(laser && cannon && rocket && dash && jump && turbo);
    // The rocket is left out of this list and judged by its marker further down. The casts bring
    // the different classes to their common base so that one list can hold them.
    for (const robot::partAbility* a : {static_cast<robot::partAbility*>(laser), static_cast<robot::partAbility*>(cannon),
                                        static_cast<robot::partAbility*>(dash), static_cast<robot::partAbility*>(jump),
                                        static_cast<robot::partAbility*>(turbo)})
        ASSERT_TRUE(a->isReady) << "every charge is up";
    // With the punch itself re-armed and every listed charge up, only the death can be what stops
    // the abilities.
    ASSERT_TRUE(r->canPunch);

    r->lostHead();
    ASSERT_FALSE(r->isAlive());
    const eng::Vec2 rootAt = r->transform().position();
    r->punch();
    seconds(0.5f);
    // The charges are the lasting evidence: a beam fired by this punch would already be dark again
    // after 0.5 s, but its charge would stay down for at least 10 s.
    EXPECT_TRUE(laser->isReady && cannon->isReady && dash->isReady && jump->isReady && turbo->isReady) << "no charge was spent";
    EXPECT_FALSE(laser->laserOn);
    for (const auto& b : cannon->bullet.bullets()) EXPECT_FALSE(b->gameObject().activeSelf());
    EXPECT_TRUE(rocket->indic->activeSelf()) << "the marker stays";
    EXPECT_FALSE(dash->isDashing);
    EXPECT_FALSE(turbo->enabled());
    EXPECT_EQ(r->transform().position(), rootAt) << "no jump";
}

TEST_F(RobotDeath, AfterTheMatchHasEndedARobotOnlyGoesLimp) {
    addRival();
    auto* r = ready();
    r->explodeSFX = boom;
    // Set before the head is lost, because the death looks at this flag to choose between the full
    // sequence and merely going limp.
    gm->endGame = true;
    r->lostHead();
    EXPECT_FALSE(r->isAlive());
    EXPECT_TRUE(inMatch(r)) << "the match's lists are left alone";
    EXPECT_EQ(r->hmJambe1.min, -90.f);
    EXPECT_EQ(r->jmPied1.max, 130.f);
    // The new limits must also reach the joint itself and not only the controller's stored
    // windows.
    EXPECT_EQ(r->hjJambe1->limits().max, 90.f);
    // In a running match the pilot is out within 0.25 s, so this wait is long enough to show that
    // none comes.
    seconds(0.3f);
    EXPECT_EQ(pilots(), 0);
}

}  // namespace
}  // namespace robottest
