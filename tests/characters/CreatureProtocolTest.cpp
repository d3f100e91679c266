// The creature controller protocol, on each creature with its own constants, on a manual clock:
// held until the map has loaded, then released; the punch gated by readiness and re-arm, its
// strike, pull-back and finger colours; the direction memo; the computer's difficulty; the death
// and the camera.
#include <algorithm>
#include <functional>
#include <string>

#include "body/grabAbility.h"
#include "characters/kaiju/VorgaxFoot.h"
#include "characters/ApeFixture.h"
#include "characters/KaijuFixture.h"
#include "content/robot/RobotTemplate.h"
#include "engine/physics/HingeJoint2D.h"
#include "robot/RobotController.h"
#include "robot/pied.h"
#include "support/StubFighter.h"

namespace creaturetest {
namespace {

using characters::creatureCont;

// What the protocol tests need to know of one creature: how to build it, its strike speed, the
// values a computer fighter's difficulty scales (read from a fighter), its stored limp windows
// (a leg's and a foot's), and its re-arm time (negative: the match's punch cooldown).
struct CreatureKind {
    // Also the suffix of the test names, so it must be unique and hold only letters, digits or
    // underscores.
    std::string name;
    CreatureTest::Builder build;
    // The length of the punch direction the controller is expected to set, measured along the
    // hand's down axis.
    float strikeSpeed;
    // Read from a human and a computer fighter and compared index by index, so the list must have
    // the same order and length for both.
    std::function<std::vector<float>(creatureCont*)> scaledValues;
    std::function<std::pair<eng::JointAngleLimits2D, eng::JointAngleLimits2D>(creatureCont*)> limpWindows;
    // The negative default means that the test reads PUNCH_COOLDOWN from the match's settings
    // instead.
    float rearmTime = -1.f;
};

// The casts in this and the next two functions are unchecked. They hold because a kind's readers
// are only handed fighters made by the same kind's builder.
CreatureKind kaiju() {
    return {"kaiju", [] { return content::buildKaiju(); }, 15.f,
            [](creatureCont* c) {
                auto* k = static_cast<characters::VorgaxCont*>(c);
                // The full flight thrust is taken after the scaling.
                return std::vector<float>{k->foot[0]->speedWalk, k->foot[1]->speedWalk, k->force, k->speed, k->MaxFlySpeed};
            },
            [](creatureCont* c) {
                auto* k = static_cast<characters::VorgaxCont*>(c);
                return std::pair{k->hmJambe1, k->jmPied1};
            }};
}

// Strikes at 18 where the other two kinds use 15, and has the feet's groundForce among its scaled
// values.
CreatureKind ape() {
    return {"ape", [] { return content::buildApe(); }, 18.f,
            [](creatureCont* c) {
                auto* a = static_cast<characters::brakkaCont*>(c);
                // Each foot lifts by the scaled push, whichever started first.
                return std::vector<float>{a->foot[0]->speedWalk, a->foot[1]->speedWalk, a->force, a->foot[0]->groundForce,
                                          a->foot[1]->groundForce};
            },
            [](creatureCont* c) {
                auto* a = static_cast<characters::brakkaCont*>(c);
                return std::pair{a->hmJambe1, a->jmPied1};
            }};
}

// The robot fighter follows the same protocol, but it brings its own re-arm time, so the match's
// cooldown does not set the wait in its case.
CreatureKind robotFighter() {
    return {"robot", [] { return content::buildRobot(); }, 15.f,
            [](creatureCont* c) {
                auto* r = static_cast<robot::RobotController*>(c);
                return std::vector<float>{r->foot[0]->speedWalk, r->foot[1]->speedWalk, r->force, r->forceDir, r->speed,
                                          r->flySpeed, r->MaxFlySpeed};
            },
            [](creatureCont* c) {
                auto* r = static_cast<robot::RobotController*>(c);
                return std::pair{r->hmJambe1, r->jmPied1};
            },
            robot::RobotController::RearmTime};
}

class CreatureProtocol : public CreatureTest, public ::testing::WithParamInterface<CreatureKind> {
protected:
    creatureCont* spawn(eng::Vec2 at = {0.f, 5.f}, bool human = true) { return spawnCreature(GetParam().build, at, human); }
    // The first state script is the walking one, the only one expected to run after the release;
    // the others stay off.
    static eng::Component* walk(creatureCont* k) { return k->stateScript.at(0).get(); }

    // Counts onPunch calls and returns an index for heard(). The counter is shared between the
    // callback and the fixture, so it stays valid whichever of the two goes first, and growing the
    // vector does not move it.
    int punchesHeard(creatureCont* k) {
        auto count = std::make_shared<int>(0);
        k->onPunch.add([count] { ++*count; });
        counters.push_back(count);
        return static_cast<int>(counters.size()) - 1;
    }
    int heard(int counter) const { return *counters[static_cast<size_t>(counter)]; }
    std::vector<std::shared_ptr<int>> counters;
};

TEST_P(CreatureProtocol, HeldUntilTheMapHasLoadedThenReleasedAndReady) {
    auto* k = spawn();
    const int heardPunch = punchesHeard(k);
    // Longer than the 2.2 seconds the other tests wait after the release, so what holds the
    // fighter here is the map and not a start-up delay.
    seconds(2.5f);
    EXPECT_FALSE(k->readyToFight);
    EXPECT_EQ(k->getBassin()->constraints(), eng::Constraints2D::FreezeAll) << "the pelvis is held at spawn";
    EXPECT_TRUE(k->getFoot1()->isKinematic());
    for (const auto& s : k->stateScript) EXPECT_FALSE(s->enabled()) << "no state script runs until the release";
    k->punch();
    EXPECT_EQ(heard(heardPunch), 0) << "no punch before the map has loaded";

    releaseMap();
    // A quarter of a second is enough here because the start-up wait has already passed while the
    // map was missing.
    seconds(0.25f);
    EXPECT_TRUE(k->readyToFight);
    EXPECT_TRUE(k->isPunchActivable());
    EXPECT_EQ(k->getBassin()->constraints(), eng::Constraints2D::None);
    EXPECT_TRUE(k->getFoot1()->isDynamic());
    EXPECT_TRUE(k->getFoot2()->isDynamic());
    EXPECT_TRUE(walk(k)->enabled());
    for (size_t i = 1; i < k->stateScript.size(); ++i) EXPECT_FALSE(k->stateScript[i]->enabled());
    ASSERT_EQ(gm->robotInMatch.size(), 1u);
    EXPECT_EQ(gm->robotInMatch[0].get(), k);
}

TEST_P(CreatureProtocol, PunchIsGatedStrikesPullsBackAndReArmsWithTheFingerColours) {
    auto* k = spawn();
    const int heardPunch = punchesHeard(k);
    releaseMap();
    seconds(2.2f);
    ASSERT_TRUE(k->readyToFight);
    body::grabAbility* grab = k->getGrab(0);
    ASSERT_NE(grab, nullptr);

    k->punch();
    EXPECT_EQ(heard(heardPunch), 1);
    EXPECT_TRUE(k->isPunching());
    EXPECT_FALSE(k->isPunchActivable());
    EXPECT_FALSE(k->hjBras1->enabled()) << "the arm flies off its shoulder hinge";
    EXPECT_TRUE(k->getMain1()->freezeRotation());
    k->punch();
    EXPECT_EQ(heard(heardPunch), 1) << "a second punch within the cooldown is ignored";

    // The clock from the punch: at 0.16 s the strike is over and the pull-back runs; at 0.28 s the
    // pull-back is over too and the arm is on its hinge again, but the punch is not yet re-armed.
    seconds(0.16f);
    EXPECT_FALSE(k->isPunching());
    EXPECT_TRUE(k->unPunching);
    EXPECT_FALSE(k->getMain1()->freezeRotation());
    seconds(0.12f);
    EXPECT_FALSE(k->unPunching);
    EXPECT_TRUE(k->hjBras1->enabled());
    EXPECT_EQ(grab->colFinger, (eng::Color32{130, 130, 130, 255})) << "grey fingers: not re-armed yet";

    const float rearm = GetParam().rearmTime >= 0.f ? GetParam().rearmTime : state().PUNCH_COOLDOWN;
    // 0.28 s have passed since the punch, so this check falls 0.07 s before the re-arm time and
    // the next one 0.03 s after it. With a re-arm time of 1 s they would come at 0.93 s and 1.03
    // s.
    seconds(rearm - 0.35f);
    EXPECT_FALSE(k->isPunchActivable());
    seconds(0.1f);
    EXPECT_TRUE(k->isPunchActivable());
    EXPECT_EQ(grab->colFinger, (eng::Color32{255, 255, 255, 255})) << "white fingers: re-armed";
    k->punch();
    EXPECT_EQ(heard(heardPunch), 2);
}

// A fist that is still off its shoulder when the pull-back ends (blocked by a foe, or the body
// moved on) is drawn back onto the shoulder, not hinged where it happens to hang.
TEST_P(CreatureProtocol, AnArmKeptOffItsShoulderThroughThePullBackIsHungBackOnIt) {
    auto* k = spawn();
    releaseMap();
    seconds(2.2f);
    eng::HingeJoint2D* shoulder = k->hjBras1.get();
    ASSERT_NE(shoulder, nullptr);
    // The shoulder's place in the chest's own coordinates, saved before the punch so that the
    // final check does not depend on what the hinge holds later.
    const eng::Vec2 onChest = shoulder->connectedAnchor();

    k->punch();
    seconds(0.16f);
    ASSERT_TRUE(k->unPunching);
    const eng::Vec2 away{1.5f, 0.f};
    // The hand and the upper arm move by the same offset, so they keep their place to each other
    // and only the shoulder is pulled apart.
    for (eng::RigidBody2D* arm : {k->getMain1(), k->epaule1.get()}) arm->setPosition(arm->position() + away);
    seconds(0.12f);
    ASSERT_TRUE(shoulder->enabled());
    // The hinge is back on as soon as the pull-back ends, but the arm still needs time to be drawn
    // in.
    seconds(0.5f);

    // Uses the saved anchor on purpose. A hinge fixed where the arm happened to hang would agree
    // with its own new anchor and show no gap, while the distance to the old place would still be
    // there.
    const eng::Vec2 shoulderOnChest = shoulder->connectedBody()->transform().TransformPoint(onChest);
    EXPECT_LT((shoulder->worldAnchor() - shoulderOnChest).magnitude(), 0.05f) << "the upper arm sits on its shoulder again";
}

TEST_P(CreatureProtocol, TheStrikeThrowsTheHandAtTheCreaturesSpeedAlongItsDownAxis) {
    auto* k = spawn();
    releaseMap();
    seconds(2.2f);
    // A body at rest adds nothing of its own to the blow.
    k->getVentre()->setVelocity({});
    // Read before the punch, while the hand still has the direction from which the strike is
    // taken.
    const eng::Vec2 up = k->getMain1()->up();
    k->punch();
    ASSERT_TRUE(k->isPunching());
    // The minus sign turns the up axis into the down axis: a hand with up at (0, 1) and a speed of
    // 15 gives (0, -15).
    EXPECT_NEAR(k->dirPunch.x, -GetParam().strikeSpeed * up.x, 1e-3f);
    EXPECT_NEAR(k->dirPunch.y, -GetParam().strikeSpeed * up.y, 1e-3f);
}

TEST_P(CreatureProtocol, ADeadCreatureNeverPunches) {
    auto* k = spawn();
    const int heardPunch = punchesHeard(k);
    releaseMap();
    seconds(2.2f);
    k->lostHead();
    // Forced to true so that the cooldown cannot be what refuses the punch; only the death is left
    // to do it.
    k->canPunch = true;
    k->punch();
    EXPECT_EQ(heard(heardPunch), 0);
    EXPECT_FALSE(k->isPunching());
}

TEST_P(CreatureProtocol, AReleasedStickKeepsTheLastDirection) {
    auto* k = spawn();
    k->setDirection({0.5f, -0.25f});
    steps(1);
    // A zero stick clears getDirection but must not overwrite getDirPower, which keeps the last
    // real direction. The map is not released here, so the memo works while the fighter is still
    // held.
    k->setDirection({});
    steps(3);
    EXPECT_EQ(k->getDirection(), (eng::Vec2{}));
    EXPECT_EQ(k->getDirPower(), (eng::Vec2{0.5f, -0.25f}));
}

TEST_P(CreatureProtocol, AComputerCreatureIsScaledByDifficultyAndAnUnknownOneIsNot) {
    struct Case {
        int difficulty;
        float minArm, maxArm, factor;
    };
    // The factor applies to the kind's scaled values, while the arm speeds are set outright:
    // difficulty 1 gives three quarters of the human's values and arm speeds from 5 to 40. In the
    // last case, -1 means that the arm speeds must equal the human's.
    for (const Case c : {Case{0, 3.f, 30.f, 0.5f}, Case{1, 5.f, 40.f, 0.75f}, Case{2, 6.f, 50.f, 0.9f}, Case{7, -1.f, -1.f, 1.f}}) {
        SCOPED_TRACE(c.difficulty);
        // Must be set before the spawn, since the fighters take their difficulty as they start.
        // The human is spawned under the same setting and serves as the unscaled measure.
        state().difficultySetting = c.difficulty;
        auto* human = spawn({-10.f, 5.f}, true);
        auto* bot = spawn({10.f, 5.f}, false);
        steps(1);
        if (c.minArm < 0.f) {
            EXPECT_EQ(bot->MIN_SPEED_ARM, human->MIN_SPEED_ARM);
            EXPECT_EQ(bot->MAX_SPEED_ARM, human->MAX_SPEED_ARM);
        } else {
            EXPECT_EQ(bot->MIN_SPEED_ARM, c.minArm);
            EXPECT_EQ(bot->MAX_SPEED_ARM, c.maxArm);
        }
        const std::vector<float> full = GetParam().scaledValues(human);
        const std::vector<float> scaled = GetParam().scaledValues(bot);
        ASSERT_EQ(full.size(), scaled.size());
        for (size_t i = 0; i < full.size(); ++i) EXPECT_FLOAT_EQ(scaled[i], full[i] * c.factor) << "value " << i;
        eng::Destroy(&human->gameObject());
        eng::Destroy(&bot->gameObject());
        steps(1);
    }
}

TEST_P(CreatureProtocol, ADeathLeavesTheMatchAndTheCameraKeepsTheFallenFighterOfADuel) {
    testing_support::StubFighter* other = eng::GameObject::Create("other")->AddComponent<testing_support::StubFighter>();
    // The second number differs from the 0 in the creature's record, which puts the two on
    // opposite sides.
    other->initClass(std::make_shared<core::MECHA_DATA_CLASS>(core::MechaControl::player, 1, 1, 1, 1, 1, 1, 1.f, 1));
    camera->addFighter(other);
    gm->robotInMatch.emplace_back(other);
    auto* k = spawn();
    releaseMap();
    seconds(2.2f);
    // One entry was added by hand; the other comes from addCam in spawnCreature.
    ASSERT_EQ(camera->rcCam.size(), 2u);

    k->lostHead();
    EXPECT_FALSE(k->isAlive());
    EXPECT_FALSE(k->enabled());
    for (const auto& s : k->stateScript) EXPECT_FALSE(s->enabled());
    EXPECT_TRUE(core::GameManager::matchOver(*engine)) << "the creature's side is gone: the match ends";
    EXPECT_TRUE(std::none_of(gm->robotInMatch.begin(), gm->robotInMatch.end(), [k](const auto& r) { return r.get() == k; }));
    // Read from the stored windows straight after the death, before any step has run.
    const auto [leg, foot] = GetParam().limpWindows(k);
    EXPECT_EQ(leg.min, -90.f);
    EXPECT_EQ(leg.max, 90.f);
    EXPECT_EQ(foot.min, -130.f);
    EXPECT_EQ(foot.max, 130.f);
    // The camera's list changes a moment after the death, so it is only checked after this wait.
    seconds(0.15f);
    ASSERT_EQ(camera->rcCam.size(), 1u);
    EXPECT_EQ(camera->rcCam[0].get(), k) << "the fallen fighter stays framed";
    k->lostHead();
    seconds(1.f);
    EXPECT_EQ(camera->rcCam.size(), 1u) << "a second death changes nothing";
}

TEST_P(CreatureProtocol, WithThreeListedOnlyTheDyingLeavesAndAnUnlistedOneTakesNobodyOut) {
    testing_support::StubFighter* a = eng::GameObject::Create("a")->AddComponent<testing_support::StubFighter>();
    testing_support::StubFighter* b = eng::GameObject::Create("b")->AddComponent<testing_support::StubFighter>();
    // Spawned before the others are added, so it stands first in the camera's list. Its removal
    // must leave the other two in their order.
    auto* k = spawn();
    camera->addFighter(a);
    camera->addFighter(b);
    ASSERT_EQ(camera->rcCam.size(), 3u);
    k->lostHead();
    seconds(0.15f);
    ASSERT_EQ(camera->rcCam.size(), 2u);
    EXPECT_EQ(camera->rcCam[0].get(), a);
    EXPECT_EQ(camera->rcCam[1].get(), b);

    // A fighter the camera does not follow leaves a two-fighter list alone.
    auto* unlisted = spawn({20.f, 5.f});
    // Spawning has put this fighter on the camera's list, so it is taken off by hand. That leaves
    // two entries, the length at which a listed fighter's death would drop the survivor; an
    // unlisted one must not set that off.
    std::erase_if(camera->rcCam, [unlisted](const auto& r) { return r.get() == unlisted; });
    ASSERT_EQ(camera->rcCam.size(), 2u);
    unlisted->lostHead();
    seconds(0.15f);
    EXPECT_EQ(camera->rcCam.size(), 2u);
}

TEST_P(CreatureProtocol, TimedStepsAfterDeathFindNothingMissing) {
    auto* k = spawn();
    releaseMap();
    seconds(2.2f);
    k->punch();
    // Dies in the same step as the punch, so the strike and all that follows it are still to come
    // when the body goes limp.
    k->lostHead();
    // Cleared as well, so the timed steps also have to cope without a pilot.
    k->Pilot = nullptr;
    // The strike, the pull-back, the re-arm and the death steps all run on a limp body.
    seconds(2.f);
    EXPECT_FALSE(k->isAlive());
}

INSTANTIATE_TEST_SUITE_P(Creatures, CreatureProtocol, ::testing::Values(kaiju(), ape(), robotFighter()),
                         [](const ::testing::TestParamInfo<CreatureKind>& info) { return info.param.name; });

}  // namespace
}  // namespace creaturetest
