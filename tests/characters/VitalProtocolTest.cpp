// The protocol of the fighters that die when their last vital part is gone, on a manual clock and
// with each fighter's own values: the release once the map has loaded (polled), the punch and
// re-arm times, the computer's speed by difficulty, and the vital-part death with its camera step.
#include <algorithm>
#include <array>
#include <functional>
#include <memory>
#include <string>

#include "characters/CreatureFixture.h"
#include "characters/common/creatureLife.h"
#include "characters/shark/sharkCont.h"
#include "characters/squid/squidCont.h"
#include "characters/starfish/starCont.h"
#include "content/shark/SharkTemplate.h"
#include "content/squid/SquidTemplate.h"
#include "content/starfish/StarfishTemplate.h"
#include "support/StubFighter.h"

namespace creaturetest {
namespace {

using characters::creatureCont;

// The least fighter on the vital-part protocol: no bodies, a speed the difficulty scales, and
// counters of its own death steps.
class vitalTestCont : public creatureCont {
public:
    // Filled in by the builder below; getRobotLife returns null until then.
    eng::Ref<core::ROBOTLIFE_CLASS> rl;
    float speed = 10.f;
    int preChecks = 0;
    int hidden = 0;

    // The protocol's values are set in the constructor, so they are in place before the first
    // step. They must agree with the ones plain() lists, since the timing tests measure against
    // those.
    vitalTestCont() {
        protocol.death = DeathForm::vitalPart;
        protocol.strikeTime = 0.15f;
        protocol.rearmTime = 1.f;
        protocol.speedFactors({0.7f, 0.8f, 1.f});
    }
    // All the body getters return null, so whatever the protocol does with a body in these tests
    // has to cope with having none.
    eng::RigidBody2D* getHead() override { return nullptr; }
    eng::RigidBody2D* getBassin() override { return nullptr; }
    eng::RigidBody2D* getVentre() override { return nullptr; }
    eng::RigidBody2D* getCorps() override { return nullptr; }
    eng::RigidBody2D* getMain1() override { return nullptr; }
    eng::RigidBody2D* getMain2() override { return nullptr; }
    eng::RigidBody2D* getFoot1() override { return nullptr; }
    eng::RigidBody2D* getFoot2() override { return nullptr; }
    eng::RigidBody2D* getEpaule1() override { return nullptr; }
    eng::RigidBody2D* getEpaule2() override { return nullptr; }
    eng::RigidBody2D* getLeg1() override { return nullptr; }
    eng::RigidBody2D* getLeg2() override { return nullptr; }
    core::ROBOTLIFE_CLASS* getRobotLife() override { return rl.get(); }
    float getHandOffset() override { return -0.5f; }
    // The protocol advances with the physics steps, which lets the manual clock drive its timers.
    void FixedUpdate() override { protocolStep(); }

protected:
    // The factor multiplies the current speed, so applying it twice would compound: 10 at 0.7
    // becomes 7, then 4.9.
    void scaleForDifficulty(float factor) override { speed *= factor; }
    // The strike hooks are left empty, so the punch tests on this fighter see the protocol's own
    // flags and timing alone.
    void startStrike() override {}
    void finishStrike() override {}
    void finishPullBack() override {}
    // The two counters separate the check made before a death from the hiding done at it, which
    // the hook test below compares.
    void beforeVitalDeath() override { ++preChecks; }
    void hideOnVitalDeath() override { ++hidden; }
};

class vitalTestLife : public characters::creatureLife {
public:
    // Twelve default sets keep colour indices up to 11 in range, though initColor paints nothing.
    vitalTestLife() : creatureLife("vitalTestLife", "the test fighter") { colSets.resize(12); }
    void initColor(int, int) override {}
};

// Controller and life sit on the same root, and the controller must be handed its life here, as
// nothing else in this fighter links them.
eng::GameObject* buildVitalTestFighter() {
    eng::GameObject* root = eng::GameObject::Create("vitalTest");
    auto* cont = root->AddComponent<vitalTestCont>();
    cont->rl = root->AddComponent<vitalTestLife>();
    return root;
}

// One fighter of the vital-part protocol: how to build it, its punch and re-arm times, its
// computer speed factors by difficulty 0, 1, 2, and where its speed is.
struct VitalKind {
    // The name becomes part of the generated test name, so it has to be unique and made of
    // letters, digits or underscores.
    std::string name;
    CreatureTest::Builder build;
    float punchTime;
    float rearmTime;
    std::array<float, 3> speedFactors;
    // It returns a reference, so one function serves both to set the speed and to read it back.
    // Its cast must match the type that build creates.
    std::function<float&(creatureCont*)> speed;
};

VitalKind plain() {
    // These repeat the values of vitalTestCont's constructor; change both together.
    return {"plain", &buildVitalTestFighter, 0.15f, 1.f, {0.7f, 0.8f, 1.f},
            [](creatureCont* c) -> float& { return static_cast<vitalTestCont*>(c)->speed; }};
}

VitalKind squid() {
    return {"squid", [] { return content::buildSquid(); }, 0.25f, 0.5f, {0.7f, 0.85f, 1.f},
            [](creatureCont* c) -> float& { return static_cast<characters::squidCont*>(c)->speed; }};
}

VitalKind shark() {
    return {"shark", [] { return content::buildShark(); }, 0.25f, 0.5f, {0.7f, 0.85f, 1.f},
            [](creatureCont* c) -> float& { return static_cast<characters::sharkCont*>(c)->speed; }};
}

// The starfish scales nothing by difficulty: its head pull stands for its speed.
VitalKind starfish() {
    // With all factors at 1, the difficulty test checks that the starfish's value is left alone.
    return {"starfish", [] { return content::buildStarfish(); }, 0.25f, 0.6f, {1.f, 1.f, 1.f},
            [](creatureCont* c) -> float& { return static_cast<characters::starCont*>(c)->forceHead; }};
}

class VitalProtocol : public CreatureTest, public ::testing::WithParamInterface<VitalKind> {
protected:
    creatureCont* spawn(eng::Vec2 at = {0.f, 5.f}, bool human = true, int team = 0) {
        return spawnCreature(GetParam().build, at, human, kTeamLayer, team);
    }
    // No ground is laid, so the fighter may be falling during the test; the protocol's timing does
    // not depend on landing.
    creatureCont* ready() {
        auto* k = spawn();
        releaseMap();
        seconds(2.f);
        return k;
    }
    // The listener holds its own share of the counter, so the count stays valid even if the
    // listener outlives the test's pointer. Punches made before this call are not counted.
    std::shared_ptr<int> punchesHeard(creatureCont* k) {
        auto count = std::make_shared<int>(0);
        k->onPunch.add([count] { ++*count; });
        return count;
    }
    // Another fighter of another team, listed in the match and by the camera.
    testing_support::StubFighter* rival(const char* name = "rival") {
        auto* other = eng::GameObject::Create(name)->AddComponent<testing_support::StubFighter>();
        // The rival is entered in the match list by hand and does not go through the release.
        other->initClass(std::make_shared<core::MECHA_DATA_CLASS>(core::MechaControl::player, 1, 1, 1, 1, 1, 1, 1.f, 1));
        gm->robotInMatch.emplace_back(other);
        return other;
    }
    bool listed(creatureCont* k) const {
        return std::any_of(gm->robotInMatch.begin(), gm->robotInMatch.end(), [k](const auto& r) { return r.get() == k; });
    }
};

TEST_P(VitalProtocol, TheMapLoadedLateIsFoundByThePollAndAPunchBeforeDoesNothing) {
    auto* k = spawn();
    auto heard = punchesHeard(k);
    // This outlasts the poll at 2.4 s, so several polls have already found no map when it is
    // released.
    seconds(2.5f);
    k->punch();
    EXPECT_EQ(*heard, 0) << "no punch before the release";
    EXPECT_FALSE(k->readyToFight);
    releaseMap();
    // The polls run at 1.8, 2.0, 2.2, 2.4 s: the next one, at 2.6 s, finds the map.
    seconds(0.05f);
    EXPECT_FALSE(k->readyToFight);
    // The clock goes from 2.55 to 2.65 s and so passes the poll at 2.6 s.
    seconds(0.1f);
    EXPECT_TRUE(k->readyToFight);
    EXPECT_TRUE(k->isPunchActivable());
    ASSERT_EQ(gm->robotInMatch.size(), 1u);
    EXPECT_EQ(gm->robotInMatch[0].get(), k);
}

TEST_P(VitalProtocol, ThePunchRunsOnTheFightersOwnTimes) {
    const VitalKind& kind = GetParam();
    auto* k = ready();
    auto heard = punchesHeard(k);
    k->punch();
    EXPECT_EQ(*heard, 1);
    EXPECT_TRUE(k->isPunching());
    EXPECT_FALSE(k->isPunchActivable());
    k->punch();
    EXPECT_EQ(*heard, 1) << "a punch while disarmed is ignored";
    seconds(kind.punchTime - 0.03f);
    EXPECT_TRUE(k->isPunching());
    seconds(0.05f);
    EXPECT_FALSE(k->isPunching());
    EXPECT_TRUE(k->unPunching);
    seconds(0.1f);
    EXPECT_FALSE(k->unPunching);
    // The 0.15 cancels the 0.02 s past the strike and the 0.1 s of pull-back, and leaves 0.03 s
    // before the re-arm.
    seconds(kind.rearmTime - kind.punchTime - 0.15f);
    EXPECT_FALSE(k->isPunchActivable());
    seconds(0.05f);
    EXPECT_TRUE(k->isPunchActivable());
    k->punch();
    EXPECT_EQ(*heard, 2);
}

TEST_P(VitalProtocol, AComputerFightersSpeedFollowsTheDifficultyAndAHumansDoesNot) {
    const VitalKind& kind = GetParam();
    // Difficulty 3 lies beyond the three factors and must leave the speed unscaled.
    for (int d = 0; d <= 3; ++d) {
        SCOPED_TRACE(d);
        state().difficultySetting = d;
        auto* human = spawn({-10.f, 5.f}, true);
        auto* bot = spawn({10.f, 5.f}, false);
        // Both speeds start at 10, so the expected result is ten times the factor whatever the
        // fighter's own speed is.
        kind.speed(human) = 10.f;
        kind.speed(bot) = 10.f;
        // The scaling happens at start: set the speed before it.
        steps(1);
        const float factor = d < 3 ? kind.speedFactors[static_cast<size_t>(d)] : 1.f;
        EXPECT_FLOAT_EQ(kind.speed(human), 10.f);
        EXPECT_FLOAT_EQ(kind.speed(bot), 10.f * factor);
        // The pair is destroyed and one step run, so that neither is still there when the next
        // difficulty spawns its own.
        eng::Destroy(&human->gameObject());
        eng::Destroy(&bot->gameObject());
        steps(1);
    }
}

TEST_P(VitalProtocol, TheDeathRunsOnceCancelsTheReArmAndEndsTheDuel) {
    // The rival gives the match a second team; with it, the fighter's death leaves one team
    // standing and ends the match.
    rival();
    auto* k = ready();
    auto* pad = eng::GameObject::Create("pad");
    k->setJoystick(pad);
    k->punch();
    // The death comes straight after the punch, while the strike and the re-arm are both pending.
    k->vitalPartDeath();
    EXPECT_FALSE(k->isAlive());
    EXPECT_FALSE(k->enabled());
    EXPECT_FALSE(k->isPunchActivable());
    EXPECT_FALSE(pad->activeSelf());
    EXPECT_FALSE(listed(k));
    EXPECT_TRUE(core::GameManager::matchOver(*engine)) << "the match recounts and the rival's team is left";
    seconds(GetParam().rearmTime + 0.1f);
    EXPECT_FALSE(k->isPunchActivable()) << "the pending re-arm was cancelled";

    // A second death (a loss, or leaving the map) does nothing more.
    pad->SetActive(true);
    k->vitalPartDeath();
    k->destroyBot();
    EXPECT_TRUE(pad->activeSelf());
}

using VitalHooks = CreatureTest;

// The first call, with the match over, runs the check but not the death. The second does both, and
// the third finds the fighter dead and does neither, which leaves two checks and one hiding.
TEST_F(VitalHooks, ThePreCheckRunsEvenAfterTheEndAndTheHidingOnlyAtTheDeath) {
    auto* k = static_cast<vitalTestCont*>(spawnCreature(&buildVitalTestFighter));
    gm->endGame = true;
    k->vitalPartDeath();
    EXPECT_EQ(k->preChecks, 1);
    EXPECT_EQ(k->hidden, 0);
    gm->endGame = false;
    k->vitalPartDeath();
    k->vitalPartDeath();
    EXPECT_EQ(k->preChecks, 2) << "a dead fighter checks nothing more";
    EXPECT_EQ(k->hidden, 1);
}

TEST_P(VitalProtocol, AfterTheMatchHasEndedAVitalLossKillsNothing) {
    rival();
    auto* k = ready();
    gm->endGame = true;
    k->vitalPartDeath();
    // The vital loss and the death from outside are separate ways in, and both have to stop at the
    // end of the match.
    k->destroyBot();
    EXPECT_TRUE(k->isAlive());
    EXPECT_TRUE(k->enabled());
    EXPECT_TRUE(listed(k));
    // The wait is longer than the 0.25 s that the next test allows for the camera step, so a
    // delayed one would show.
    seconds(0.3f);
    EXPECT_EQ(camera->rcCam.size(), 1u);
}

TEST_P(VitalProtocol, TheFallenFighterOfATwoEntryCameraListStaysFramed) {
    struct Case {
        const char* name;
        int others;
        bool selfFirst;
        bool selfStays;
    };
    for (const Case c : {Case{"self first of two", 1, true, true}, Case{"self second of two", 1, false, true},
                         Case{"one of three", 2, true, false}}) {
        SCOPED_TRACE(c.name);
        // The lists and the flag are reset for each case, because an endGame left from an earlier
        // duel would prevent the next death.
        camera->rcCam.clear();
        gm->robotInMatch.clear();
        gm->endGame = false;
        std::vector<testing_support::StubFighter*> others;
        for (int i = 0; i < c.others; ++i) others.push_back(rival(i == 0 ? "a" : "b"));
        auto* k = spawn();
        // Cleared again after the spawn, so that the list holds only what the next lines add, in
        // their order.
        camera->rcCam.clear();
        if (c.selfFirst) camera->addFighter(k);
        for (auto* o : others) camera->addFighter(o);
        if (!c.selfFirst) camera->addFighter(k);
        seconds(0.1f);
        k->vitalPartDeath();
        seconds(0.25f);
        const bool framed = std::any_of(camera->rcCam.begin(), camera->rcCam.end(), [k](const auto& r) { return r.get() == k; });
        // With two entries the fallen fighter stays and the rival goes, whichever came first. With
        // three, the fallen one is dropped and the two others remain.
        EXPECT_EQ(framed, c.selfStays);
        EXPECT_EQ(camera->rcCam.size(), c.selfStays ? 1u : static_cast<size_t>(c.others));
        eng::Destroy(&k->gameObject());
        for (auto* o : others) eng::Destroy(&o->gameObject());
        steps(1);
    }
}

// This runs each parameterised test for the four fighters; a new fighter joins by adding its
// VitalKind here.
INSTANTIATE_TEST_SUITE_P(Fighters, VitalProtocol, ::testing::Values(plain(), squid(), shark(), starfish()),
                         [](const ::testing::TestParamInfo<VitalKind>& info) { return info.param.name; });

}  // namespace
}  // namespace creaturetest
