// The computer opponent on stub fighters: which fighter it chases (replayed draw by draw from a
// seeded source), where it steers, when it punches at each difficulty, and that it steers nothing
// while switched off or once its fighter is dead.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <vector>

#include "core/GAME_STATE.h"
#include "core/GameManager.h"
#include "core/PersistentObjects.h"
#include "engine/math/Mathf.h"
#include "engine/math/RandomSource.h"
#include "engine/object/GameObject.h"
#include "engine/object/Object.h"
#include "engine/object/Time.h"
#include "engine/physics/Physics2DModule.h"
#include "engine/physics/RigidBody2D.h"
#include "robot/robotAiCont.h"
#include "support/CoreFixture.h"
#include "support/StubFighter.h"

namespace {

constexpr float kFrame = 1.f / 50.f;

// A stub fighter with a chest and a pelvis of its own, which counts what it is asked to do.
// Every punch request is noted with its time, also those the fighter refuses.
class AiFighter : public testing_support::StubFighter {
public:
    eng::Ref<eng::RigidBody2D> chest, pelvis;
    int directions = 0;
    std::vector<float> punchTimes;

    eng::RigidBody2D* getCorps() override { return chest.get(); }
    eng::RigidBody2D* getBassin() override { return pelvis.get(); }
    void setDirection(eng::Vec2 v) override {
        ++directions;
        StubFighter::setDirection(v);
    }
    void punch() override {
        punchTimes.push_back(eng::Time::time());
        StubFighter::punch();
        canPunch = true;
    }
};

eng::RigidBody2D* kinematicBody(const char* name, eng::Transform* parent, eng::Vec2 at, eng::Vec2 velocity) {
    eng::GameObject* go = eng::GameObject::Create(name, parent);
    go->transform().setPosition(at);
    auto* rb = go->AddComponent<eng::RigidBody2D>();
    rb->setBodyType(eng::BodyType2D::Kinematic);
    rb->setPosition(at);
    rb->setVelocity(velocity);
    return rb;
}

class ComputerOpponent : public CoreTest {
protected:
    void SetUp() override {
        CoreTest::SetUp();
        eng::physics::install(*engine);
        core::createPersistentObjects();
        engine->runFrames(1, kFrame);
        // The match manager only holds the list here: it never starts.
        manager = eng::GameObject::Create("GameManager")->AddComponent<core::GameManager>();
        manager->setEnabled(false);
    }

    core::GAME_STATE& state() { return *core::GAME_STATE::instance; }

    // A fighter listed in the match, its chest 0.5 above its pelvis, both moving at `velocity`.
    AiFighter* fighter(int team, eng::Vec2 pelvisAt, bool human = false, eng::Vec2 velocity = {}) {
        eng::GameObject* root = eng::GameObject::Create("fighter");
        auto* f = root->AddComponent<AiFighter>();
        f->data = std::make_shared<core::MECHA_DATA_CLASS>();
        f->data->team = team;
        f->human = human;
        f->pelvis = kinematicBody("bassin", &root->transform(), pelvisAt, velocity);
        f->chest = kinematicBody("corps", &root->transform(), pelvisAt + eng::Vec2{0.f, 0.5f}, velocity);
        manager->robotInMatch.emplace_back(f);
        return f;
    }

    // The computer opponent as a template carries it: switched off, wired to the controller.
    robot::robotAiCont* opponentOn(AiFighter* f) {
        auto* ai = f->gameObject().AddComponent<robot::robotAiCont>();
        ai->setEnabled(false);
        ai->rc = f;
        return ai;
    }

    // Switches it on and lets its start run, with no timed step due yet.
    void switchOn(robot::robotAiCont* ai) {
        ai->setEnabled(true);
        engine->runFrames(1, 0.001f);
    }

    core::GameManager* manager = nullptr;
};

// What one re-choice must come to, drawn from a copy of the seeded source in the order the
// opponent draws: re-arm delay, wander roll (and heading), then per opponent in list order own x
// and y noise, their x and y noise, score factor and, for a human, the human factor.
struct Expected {
    bool wander = false;
    int angle = 0;
    AiFighter* winner = nullptr;
    float score = 0.f;
};

Expected replayChoice(eng::RandomSource r, AiFighter* self, const std::vector<AiFighter*>& list, int difficulty) {
    Expected e;
    r.range(0.2f, 3.f);
    if (r.range(0, 4) == 0) {
        e.wander = true;
        e.angle = r.range(-360, 360);
        return e;
    }
    float best = std::numeric_limits<float>::infinity();
    for (AiFighter* f : list) {
        if (f == self || f->data->team == self->data->team) continue;
        eng::Vec2 own = self->chest->position() + self->chest->velocity();
        own.x += r.range(-5.f, 5.f);
        own.y += r.range(-5.f, 5.f);
        eng::Vec2 their = f->pelvis->position() + f->pelvis->velocity();
        their.x += r.range(-5.f, 5.f);
        their.y += r.range(-5.f, 5.f);
        float score = (own - their).sqrMagnitude() * r.range(0.5f, 2.f);
        if (f->human) score *= difficulty == 2 ? r.range(0.9f, 1.1f) : r.range(2.f, 5.f);
        if (score < best) {
            best = score;
            e.winner = f;
            e.score = score;
        }
    }
    return e;
}

TEST_F(ComputerOpponent, EachReChoiceFollowsTheScoreDrawForDrawAndNeverPicksATeamMate) {
    for (int difficulty : {0, 1, 2}) {
        SCOPED_TRACE(difficulty);
        state().difficultySetting = difficulty;
        manager->robotInMatch.clear();
        // The team-mate stands right beside it; itself sits in the middle of the list.
        AiFighter* mate = fighter(0, {1.f, 0.f});
        AiFighter* far = fighter(1, {9.f, 3.f}, false, {0.f, -1.f});
        AiFighter* self = fighter(0, {0.f, 0.f}, false, {1.f, 0.f});
        AiFighter* human = fighter(2, {-6.f, 1.f}, true);
        AiFighter* near = fighter(3, {-4.f, -1.f});
        const std::vector<AiFighter*> list{mate, far, self, human, near};
        robot::robotAiCont* ai = opponentOn(self);
        switchOn(ai);

        int wanders = 0;
        std::vector<int> wins(list.size(), 0);
        for (uint64_t seed = 1; seed <= 60; ++seed) {
            SCOPED_TRACE(seed);
            engine->random().setSeed(seed);
            const eng::RandomSource copy = engine->random();
            const eng::Ref<eng::RigidBody2D> before = ai->rbTarget;
            ai->changeDir();
            const Expected e = replayChoice(copy, self, list, difficulty);
            EXPECT_EQ(ai->randDir, e.wander);
            if (e.wander) {
                ++wanders;
                EXPECT_EQ(ai->angleRand, static_cast<float>(e.angle));
                EXPECT_EQ(ai->rbTarget.get(), before.get());
                continue;
            }
            ASSERT_NE(e.winner, nullptr);
            EXPECT_EQ(ai->rbTarget.get(), e.winner->chest.get());  // the chest, though the pelvis was scored
            EXPECT_FLOAT_EQ(ai->distance, e.score);
            EXPECT_NE(ai->rbTarget.get(), mate->chest.get());
            ++wins[std::find(list.begin(), list.end(), e.winner) - list.begin()];
        }
        // The seeds reach every branch the choice has.
        EXPECT_GT(wanders, 0);
        EXPECT_GT(wins[1], 0);
        EXPECT_GT(wins[4], 0);
        if (difficulty == 2) {
            EXPECT_GT(wins[3], 0);
        }
        eng::Destroy(&ai->gameObject());
        for (AiFighter* f : list) eng::Destroy(&f->gameObject());
        engine->runFrames(1, 0.001f);
    }
}

// Against stalemates: a fighter that has met nobody within CloseRange for StalemateTime stops
// wandering and goes for the nearest opponent, whatever the draws; a meeting ends it.
TEST_F(ComputerOpponent, AfterALongWhileMeetingNobodyItNeitherWandersNorDrawsButSeeksTheNearest) {
    state().difficultySetting = 0;
    AiFighter* self = fighter(0, {0.f, 0.f});
    AiFighter* near = fighter(1, {robot::robotAiCont::CloseRange + 2.f, 0.f});
    AiFighter* far = fighter(2, {-(robot::robotAiCont::CloseRange + 5.f), 0.f});
    robot::robotAiCont* ai = opponentOn(self);
    switchOn(ai);
    engine->runSeconds(robot::robotAiCont::StalemateTime - 1.f, kFrame);
    EXPECT_FALSE(ai->seekingOut());
    engine->runSeconds(1.5f, kFrame);
    ASSERT_TRUE(ai->seekingOut());
    for (uint64_t seed = 1; seed <= 60; ++seed) {
        engine->random().setSeed(seed);
        ai->changeDir();
        ASSERT_FALSE(ai->randDir) << seed;
        ASSERT_EQ(ai->rbTarget.get(), near->chest.get()) << seed;
    }
    EXPECT_NE(ai->rbTarget.get(), far->chest.get());

    // Once an opponent stands within range at a re-choice, the ordinary choice is back.
    near->pelvis->setPosition({robot::robotAiCont::CloseRange - 0.5f, 0.f});
    engine->runFixedSteps(1);
    ai->changeDir();
    EXPECT_FALSE(ai->seekingOut());
    int wanders = 0;
    for (uint64_t seed = 1; seed <= 60; ++seed) {
        engine->random().setSeed(seed);
        ai->changeDir();
        wanders += ai->randDir ? 1 : 0;
    }
    EXPECT_GT(wanders, 0);
}

TEST_F(ComputerOpponent, BelowHardAHumanAsNearAsAComputerFighterIsMostlyLeftAlone) {
    state().difficultySetting = 0;
    AiFighter* self = fighter(0, {0.f, 0.f});
    AiFighter* human = fighter(1, {10.f, 0.f}, true);
    AiFighter* computer = fighter(2, {-10.f, 0.f});
    robot::robotAiCont* ai = opponentOn(self);
    switchOn(ai);
    int humanPicks = 0, computerPicks = 0;
    for (int i = 0; i < 400; ++i) {
        ai->changeDir();
        if (ai->randDir) continue;
        if (ai->rbTarget.get() == human->chest.get()) ++humanPicks;
        if (ai->rbTarget.get() == computer->chest.get()) ++computerPicks;
    }
    EXPECT_GT(computerPicks, 4 * humanPicks);
    EXPECT_GT(humanPicks, 0);
}

TEST_F(ComputerOpponent, ChasingSteersAFullStickFromTheOwnChestTowardTheTarget) {
    struct Case {
        eng::Vec2 offset;  // target chest minus own chest
        eng::Vec2 steer;
    };
    const float h = std::sqrt(0.5f);
    for (const Case& c : {Case{{3.f, 0.f}, {1.f, 0.f}}, Case{{0.f, 4.f}, {0.f, 1.f}}, Case{{-2.f, -2.f}, {-h, -h}},
                          Case{{-5.f, 0.f}, {-1.f, 0.f}}, Case{{0.f, 0.f}, {-1.f, 0.f}}}) {
        SCOPED_TRACE(testing::Message() << c.offset.x << "," << c.offset.y);
        manager->robotInMatch.clear();
        AiFighter* self = fighter(0, {0.f, 0.f});
        AiFighter* other = fighter(1, c.offset);
        robot::robotAiCont* ai = opponentOn(self);
        ai->rbTarget = other->chest.get();  // preset on the template
        switchOn(ai);
        EXPECT_TRUE(ai->hasTarget);
        engine->runFixedSteps(1);
        EXPECT_NEAR(self->dir.x, c.steer.x, 1e-5f);
        EXPECT_NEAR(self->dir.y, c.steer.y, 1e-5f);
        EXPECT_EQ(ai->steerDir, self->dir);
        eng::Destroy(&self->gameObject());
        eng::Destroy(&other->gameObject());
        engine->runFrames(1, 0.001f);
    }
}

TEST_F(ComputerOpponent, SwitchedOffItSteersNothingAndSwitchedOnItPushesLeftUntilItsFirstChoice) {
    AiFighter* self = fighter(0, {0.f, 0.f});
    fighter(1, {6.f, 0.f});
    robot::robotAiCont* ai = opponentOn(self);
    engine->runSeconds(12.f, kFrame);
    EXPECT_EQ(self->directions, 0);
    EXPECT_TRUE(self->punchTimes.empty());

    ai->setEnabled(true);
    engine->random().setSeed(7);
    // The first choice comes 0.5 s at the earliest; until then it aims at its own chest.
    for (int i = 0; i < 24; ++i) {
        engine->runFixedSteps(1);
        EXPECT_EQ(self->dir, (eng::Vec2{-1.f, 0.f}));
    }
    EXPECT_GE(self->directions, 24);
    EXPECT_TRUE(ai->hasTarget);
    EXPECT_EQ(ai->rbTarget.get(), self->chest.get());
}

TEST_F(ComputerOpponent, AWanderDriftsWithinItsBoundsAroundTheBaseHeadingAndKeepsTheDrift) {
    AiFighter* self = fighter(0, {0.f, 0.f});
    fighter(1, {6.f, 0.f});
    robot::robotAiCont* ai = opponentOn(self);
    switchOn(ai);
    ai->CancelInvoke();  // the test makes the choices
    ai->randDir = true;
    ai->angleRand = -90.f;
    float widest = 0.f;
    for (int i = 0; i < 3000; ++i) {
        engine->runFixedSteps(1);
        ASSERT_LE(std::fabs(ai->dirX), 120.f);
        widest = std::max(widest, std::fabs(ai->dirX));
        const float heading = (-90.f + ai->dirX) * eng::Mathf::Deg2Rad;
        EXPECT_NEAR(self->dir.x, -std::cos(heading), 1e-5f);
        EXPECT_NEAR(self->dir.y, -std::sin(heading), 1e-5f);
    }
    EXPECT_EQ(widest, 120.f);  // it drifts as far as it may

    // A chase step leaves the drift alone; the next wander starts from it.
    const float drift = ai->dirX;
    ai->randDir = false;
    engine->runFixedSteps(3);
    EXPECT_EQ(ai->dirX, drift);
    ai->randDir = true;
    engine->runFixedSteps(1);
    EXPECT_LE(std::fabs(ai->dirX - drift), 10.f);
}

TEST_F(ComputerOpponent, PunchRequestsComeAtIntervalsSetByTheDifficulty) {
    struct Case {
        int difficulty;
        float ratio;
        float lo, hi;
    };
    for (const Case& c : {Case{0, 1.f, 7.f, 20.f}, Case{1, 1.f, 4.f, 10.f}, Case{2, 1.f, 2.f, 5.f},
                          Case{2, 0.5f, 1.f, 2.5f}, Case{7, 1.f, 2.f, 10.f}}) {
        SCOPED_TRACE(testing::Message() << "difficulty " << c.difficulty << " ratio " << c.ratio);
        state().difficultySetting = c.difficulty;
        manager->robotInMatch.clear();
        AiFighter* self = fighter(0, {0.f, 0.f});
        robot::robotAiCont* ai = opponentOn(self);
        ai->ratioPunch = c.ratio;
        ai->setEnabled(true);
        const float start = eng::Time::time();
        engine->runSeconds(40.f * c.hi, kFrame);
        ASSERT_GE(self->punchTimes.size(), 30u);
        std::vector<float> gaps{self->punchTimes[0] - start};
        for (size_t i = 1; i < self->punchTimes.size(); ++i)
            gaps.push_back(self->punchTimes[i] - self->punchTimes[i - 1]);
        const auto [lo, hi] = std::minmax_element(gaps.begin(), gaps.end());
        EXPECT_GE(*lo, c.lo - kFrame);
        EXPECT_LE(*hi, c.hi + kFrame);
        // The intervals spread over the range rather than sit at one value.
        EXPECT_LT(*lo, c.lo + (c.hi - c.lo) * 0.25f);
        EXPECT_GT(*hi, c.hi - (c.hi - c.lo) * 0.25f);
        eng::Destroy(&self->gameObject());
        engine->runFrames(1, 0.001f);
    }
}

TEST_F(ComputerOpponent, OnceItsFighterIsDeadItStopsSteeringButKeepsAskingToPunch) {
    state().difficultySetting = 2;
    AiFighter* self = fighter(0, {0.f, 0.f});
    AiFighter* other = fighter(1, {0.f, 5.f});
    robot::robotAiCont* ai = opponentOn(self);
    ai->setEnabled(true);
    engine->runSeconds(2.f, kFrame);
    self->alive = false;
    engine->runSeconds(3.1f, kFrame);  // a re-choice comes within 3 s
    EXPECT_FALSE(ai->enabled());
    EXPECT_FALSE(ai->IsInvoking("changeDir"));
    const int directions = self->directions;
    const eng::Vec2 last = self->dir;
    const size_t asked = self->punchTimes.size();
    other->pelvis->setPosition({-8.f, 0.f});
    engine->runSeconds(12.f, kFrame);
    EXPECT_EQ(self->directions, directions);
    EXPECT_EQ(self->dir, last);  // the controller keeps the last direction it got
    EXPECT_GE(self->punchTimes.size(), asked + 2);
}

TEST_F(ComputerOpponent, WithNobodyLeftToChaseItNeverSteersTowardADestroyedBody) {
    AiFighter* self = fighter(0, {0.f, 0.f});
    fighter(0, {-3.f, 0.f});  // a team-mate
    AiFighter* other = fighter(1, {0.f, 6.f});
    robot::robotAiCont* ai = opponentOn(self);
    switchOn(ai);
    ai->CancelInvoke();  // the test makes the steps
    ai->initTarget();
    do ai->changeDir();
    while (ai->randDir);
    ASSERT_EQ(ai->rbTarget.get(), other->chest.get());
    engine->runFixedSteps(1);
    EXPECT_NEAR(self->dir.y, 1.f, 1e-5f);

    // It dies and leaves the match; only the team-mate is left. Its remains are still chased.
    std::erase_if(manager->robotInMatch, [&](const auto& r) { return r.get() == other; });
    do ai->changeDir();
    while (ai->randDir);
    EXPECT_EQ(ai->rbTarget.get(), other->chest.get());
    engine->runFixedSteps(1);
    EXPECT_NEAR(self->dir.y, 1.f, 1e-5f);

    // Its chest is destroyed: no more chasing, the stick rests at the no-target heading.
    eng::Destroy(&other->chest->gameObject());
    engine->runFixedSteps(2);  // gone after the step's destroy flush
    EXPECT_EQ(self->dir, (eng::Vec2{-1.f, 0.f}));
    do ai->changeDir();
    while (ai->randDir);
    engine->runFixedSteps(1);
    EXPECT_EQ(ai->rbTarget.get(), nullptr);  // the team-mate is never taken in its place
    EXPECT_EQ(self->dir, (eng::Vec2{-1.f, 0.f}));
}

}  // namespace
