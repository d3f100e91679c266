// The creature controller protocol on the kaiju, on a manual clock: held until the map has
// loaded, then released; the punch gated by readiness and re-arm, its strike, pull-back and
// finger colours; the direction memo; the computer's difficulty; the death and the camera.
#include <algorithm>

#include "body/grabAbility.h"
#include "characters/kaiju/VorgaxFoot.h"
#include "engine/physics/HingeJoint2D.h"
#include "characters/KaijuFixture.h"
#include "support/StubFighter.h"

namespace kaijutest {
namespace {

class CreatureProtocol : public KaijuTest {
protected:
    int punchesHeard(characters::VorgaxCont* k) {
        auto count = std::make_shared<int>(0);
        k->onPunch.add([count] { ++*count; });
        counters.push_back(count);
        return static_cast<int>(counters.size()) - 1;
    }
    int heard(int counter) const { return *counters[static_cast<size_t>(counter)]; }
    std::vector<std::shared_ptr<int>> counters;
};

TEST_F(CreatureProtocol, HeldUntilTheMapHasLoadedThenReleasedAndReady) {
    auto* k = spawn();
    const int heardPunch = punchesHeard(k);
    seconds(2.5f);
    EXPECT_FALSE(k->readyToFight);
    EXPECT_EQ(k->getBassin()->constraints(), eng::Constraints2D::FreezeAll) << "the pelvis is held at spawn";
    EXPECT_TRUE(k->getFoot1()->isKinematic());
    EXPECT_FALSE(walk(k).enabled()) << "the walking script pauses until the release";
    k->punch();
    EXPECT_EQ(heard(heardPunch), 0) << "no punch before the map has loaded";

    releaseMap();
    seconds(0.25f);
    EXPECT_TRUE(k->readyToFight);
    EXPECT_TRUE(k->isPunchActivable());
    EXPECT_EQ(k->getBassin()->constraints(), eng::Constraints2D::None);
    EXPECT_TRUE(k->getFoot1()->isDynamic());
    EXPECT_TRUE(k->getFoot2()->isDynamic());
    EXPECT_TRUE(walk(k).enabled());
    EXPECT_FALSE(fly(k).enabled());
    ASSERT_EQ(gm->robotInMatch.size(), 1u);
    EXPECT_EQ(gm->robotInMatch[0].get(), k);
}

TEST_F(CreatureProtocol, PunchIsGatedStrikesPullsBackAndReArmsWithTheFingerColours) {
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

    seconds(0.16f);
    EXPECT_FALSE(k->isPunching());
    EXPECT_TRUE(k->unPunching);
    EXPECT_FALSE(k->getMain1()->freezeRotation());
    seconds(0.12f);
    EXPECT_FALSE(k->unPunching);
    EXPECT_TRUE(k->hjBras1->enabled());
    EXPECT_EQ(grab->colFinger, (eng::Color32{130, 130, 130, 255})) << "grey fingers: not re-armed yet";

    seconds(state().PUNCH_COOLDOWN - 0.35f);
    EXPECT_FALSE(k->isPunchActivable());
    seconds(0.1f);
    EXPECT_TRUE(k->isPunchActivable());
    EXPECT_EQ(grab->colFinger, (eng::Color32{255, 255, 255, 255})) << "white fingers: re-armed";
    k->punch();
    EXPECT_EQ(heard(heardPunch), 2);
}

TEST_F(CreatureProtocol, ADeadKaijuNeverPunches) {
    auto* k = spawn();
    const int heardPunch = punchesHeard(k);
    releaseMap();
    seconds(2.2f);
    k->lostHead();
    k->canPunch = true;
    k->punch();
    EXPECT_EQ(heard(heardPunch), 0);
    EXPECT_FALSE(k->isPunching());
}

TEST_F(CreatureProtocol, AReleasedStickKeepsTheLastDirection) {
    auto* k = spawn();
    k->setDirection({0.5f, -0.25f});
    steps(1);
    k->setDirection({});
    steps(3);
    EXPECT_EQ(k->getDirection(), (eng::Vec2{}));
    EXPECT_EQ(k->getDirPower(), (eng::Vec2{0.5f, -0.25f}));
}

TEST_F(CreatureProtocol, AComputerKaijuIsScaledByDifficultyAndAnUnknownOneIsNot) {
    struct Case {
        int difficulty;
        float minArm, maxArm, factor;
    };
    for (const Case c : {Case{0, 3.f, 30.f, 0.5f}, Case{1, 5.f, 40.f, 0.75f}, Case{2, 6.f, 50.f, 0.9f}, Case{7, -1.f, -1.f, 1.f}}) {
        SCOPED_TRACE(c.difficulty);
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
        EXPECT_FLOAT_EQ(bot->foot[0]->speedWalk, human->foot[0]->speedWalk * c.factor);
        EXPECT_FLOAT_EQ(bot->force, human->force * c.factor);
        EXPECT_FLOAT_EQ(bot->MaxFlySpeed, human->MaxFlySpeed * c.factor) << "the full values are taken after the scaling";
        eng::Destroy(&human->gameObject());
        eng::Destroy(&bot->gameObject());
        steps(1);
    }
}

TEST_F(CreatureProtocol, ADeathLeavesTheMatchAndTheCameraKeepsTheFallenFighterOfADuel) {
    testing_support::StubFighter* other = eng::GameObject::Create("other")->AddComponent<testing_support::StubFighter>();
    other->initClass(std::make_shared<core::MECHA_DATA_CLASS>(core::MechaControl::player, 1, 1, 1, 1, 1, 1, 1.f, 1));
    camera->addFighter(other);
    gm->robotInMatch.emplace_back(other);
    auto* k = spawn();
    releaseMap();
    seconds(2.2f);
    ASSERT_EQ(camera->rcCam.size(), 2u);

    k->lostHead();
    EXPECT_FALSE(k->isAlive());
    EXPECT_FALSE(k->enabled());
    EXPECT_FALSE(walk(k).enabled());
    EXPECT_TRUE(core::GameManager::endGame) << "the kaiju's side is gone: the match ends";
    EXPECT_TRUE(std::none_of(gm->robotInMatch.begin(), gm->robotInMatch.end(), [k](const auto& r) { return r.get() == k; }));
    EXPECT_EQ(k->hmJambe1.min, -90.f);
    EXPECT_EQ(k->jmPied1.max, 130.f);
    seconds(0.15f);
    ASSERT_EQ(camera->rcCam.size(), 1u);
    EXPECT_EQ(camera->rcCam[0].get(), k) << "the fallen fighter stays framed";
    k->lostHead();
    seconds(1.f);
    EXPECT_EQ(camera->rcCam.size(), 1u) << "a second death changes nothing";
}

TEST_F(CreatureProtocol, WithThreeListedOnlyTheDyingLeavesAndAnUnlistedOneTakesNobodyOut) {
    testing_support::StubFighter* a = eng::GameObject::Create("a")->AddComponent<testing_support::StubFighter>();
    testing_support::StubFighter* b = eng::GameObject::Create("b")->AddComponent<testing_support::StubFighter>();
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
    std::erase_if(camera->rcCam, [unlisted](const auto& r) { return r.get() == unlisted; });
    ASSERT_EQ(camera->rcCam.size(), 2u);
    unlisted->lostHead();
    seconds(0.15f);
    EXPECT_EQ(camera->rcCam.size(), 2u);
}

TEST_F(CreatureProtocol, TimedStepsAfterDeathFindNothingMissing) {
    auto* k = spawn();
    releaseMap();
    seconds(2.2f);
    k->punch();
    k->lostHead();
    k->Pilot = nullptr;
    // The strike, the pull-back, the re-arm and the death steps all run on a limp body.
    seconds(2.f);
    EXPECT_FALSE(k->isAlive());
}

}  // namespace
}  // namespace kaijutest
